#pragma once

#include "engine/event/Connection.h"
#include "game/player/states/PlayerStates.h"

#include <cstdint>

namespace Nest::Purchaseable
{
class IPurchasingArea;
}
namespace UI::Dialogs
{
class BaseDialog;
}
namespace UI::Screens
{
class BaseScreen;
}

namespace Player::StateMachine::States
{

/// Pays a purchasing area in small chunks of meat and mutagen that fly from the spider to the area. Each
/// currency's remainder is paid within about 3 s; with both currencies the chunks take turns. Leaving the
/// collection screen or closing the upgrades dialog ends the purchase; what was paid stays paid.
class PurchasingState : public PlayerState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(PurchasingState)
public:
    /// Seconds a paid meat piece flies.
    static constexpr float MEAT_JUMP_DURATION = 0.6f;
    /// Seconds a paid mutagen piece flies.
    static constexpr float MUTAGEN_JUMP_DURATION = 1.0f;
    /// Seconds within which one currency's remainder is paid.
    static constexpr float MAX_DURATION = 3.0f;
    /// Seconds between two chunks of one currency.
    static constexpr float STEP = 0.1f;
    /// The collection screen's class name: leaving it ends the purchase.
    static constexpr const char* COLLECTION_SCREEN = "ArachnariumScreen";
    /// The upgrades dialog's class name: its closing ends the purchase.
    static constexpr const char* UPGRADES_DIALOG = "UpgradesDialog";

    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// One argument that is a purchasing area.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    /// Drops the screen and dialog subscriptions.
    void EndExit() override;

    /// The chunk one currency pays for a remainder: 1, or remainder / 30 once paying 1 a step would take
    /// longer than MAX_DURATION.
    static int32_t Chunk(int32_t remainder);
    /// The area being paid, or null.
    Nest::Purchaseable::IPurchasingArea* Area() const;

private:
    /// One currency's payment.
    struct Payment
    {
        bool meat = true;
        int32_t chunk = 1;
        bool ended = false;
    };

    /// One step of a payment; true when it waits a step, false when it has ended.
    bool Step(Payment& payment);
    int32_t Resource(bool meat) const;
    int32_t Remainder(bool meat) const;
    void Spend(bool meat, int32_t amount);
    void JumpItem(bool meat);
    void ScreenChanged(UI::Screens::BaseScreen* previous);
    void DialogOpened(UI::Dialogs::BaseDialog* dialog);
    void DialogClosed(UI::Dialogs::BaseDialog* dialog);
    void Break();

    Nest::Purchaseable::IPurchasingArea* _area = nullptr;
    engine::Handle<engine::Component> areaOwner;
    engine::ConnectionSet subscriptions;
    bool _shouldBreak = false;
};

} // namespace Player::StateMachine::States
