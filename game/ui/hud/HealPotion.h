#pragma once

#include "engine/event/Connection.h"
#include "engine/routine/Routine.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/hud/Potion.h"

namespace UI::Dialogs
{
class DialogsManager;
}

namespace UI::Potions
{

class IHealPotionUser;

/// The heal potion: it heals the player's spider and the army around it, and pulses while the spider is
/// at half health or below and a potion is left.
class HealPotion : public Potion
{
    SILK_TYPE(HealPotion)

    /// The dialog stack (the offer of more potions).
    UI::Dialogs::DialogsManager* dialogsManager = nullptr;

    template <class V> void Fields(V& v)
    {
        Potion::Fields(v);
        v("dialogsManager", dialogsManager);
    }

    /// The base test, and the spider is neither dead nor coming back.
    bool IsAvailable() const override;
    /// Drinks when available, else shakes.
    void OnPotionUsed() override;
    /// Sets the spider that drinks (the start finds it through the units registry).
    void SetUser(IHealPotionUser* user);

    /// Finds the spider and follows its health.
    void Start() override;
    /// Leaves the spider's health.
    void OnDestroy() override;

private:
    engine::Routine FollowPlayer();
    void PulseTest();
    IHealPotionUser* User() const;

    engine::Handle<engine::Component> _player;
    engine::ScopedConnection _healthConnection;
    engine::ScopedConnection _deathConnection;
};

} // namespace UI::Potions
