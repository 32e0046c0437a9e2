#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "game/player/data/upgrades/PlayerUpgrade.h"
#include "game/world/units/Stack.h"

namespace Analytics
{
class AnalyticsWrapper;
}
namespace Player::Data::Upgrades
{
class PlayerUpgrades;
}

namespace Player::Components
{

/// The cocoons on the player's back: its slots follow the capacity parameter and upgrades, and it unloads
/// into the barn or the hole.
class PlayerStack : public Stack
{
    SILK_TYPE(PlayerStack)

    /// Where the unloading went (no operation reads it).
    enum class UnloadType : int
    {
        Barn = 0,
        Hole = 1,
    };

    /// The upgrades.
    ::Player::Data::Upgrades::PlayerUpgrades* playerUpgrades = nullptr;
    /// Unload events.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// Raised after every cocoon put on the stack.
    engine::Event<> OnCocoonAdded;

    template <class V> void Fields(V& v)
    {
        Stack::Fields(v);
        v("playerUpgrades", playerUpgrades);
        v("analyticsWrapper", analyticsWrapper);
        v("_level", _level);
    }

    /// Slots open.
    int Level() const { return _level; }
    /// Opens `count` more slots.
    void SetStackCount(int count);
    /// Opens one more slot while there are cocoon models left.
    void UpgradeStack();
    /// Handler of bought upgrades: capacity opens one slot.
    void StackLevelUp(::Player::Data::Upgrades::PlayerUpgrade::Parameter parameter, int increaseValue);
    /// The base add, then OnCocoonAdded.
    bool Add(engine::Transform& origin) override;
    /// Into the barn (nothing while unloading or empty), with its analytics event and sound.
    void UnloadToBarn() override;
    /// Into the hole, one cocoon every three frames.
    void UnloadToHole();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine HoleRoutine();

    int _level = 0;
    engine::ScopedConnection upgradeConnection;
};

} // namespace Player::Components
