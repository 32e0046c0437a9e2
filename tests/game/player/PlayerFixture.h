/*
 * Boots the real game and gives player tests one way to reach the spider, its state machine and
 * its data. BootToIdle must run first, or BootToGame where the earlier states matter, because the
 * accessors dereference the spider unchecked. They look it up in the world at each call, so they
 * follow a replaced player.
 */
#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/player/Player.h"
#include "game/player/components/PlayerExperience.h"
#include "game/player/components/PlayerHealth.h"
#include "game/player/components/PlayerStack.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/world/units/UnitsManager.h"
#include "tests/game/flow/GlobalManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace silk::test
{

/// The game booted from its own content until the player's spider is idle in the game scene.
class PlayerFixture : public StartupFixture
{
protected:
    void BootToIdle()
    {
        BootToGame();
        ASSERT_TRUE(FramesUntil([this] { return Spider() && StateName() == "IdleState"; }))
            << "the spider never became idle";
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    ::Player::Player* Spider() { return tw->FindObjectOfType<::Player::Player>(); }
    ::Player::StateMachine::PlayerStateMachine& Machine() { return *Spider()->Machine(); }
    // Gives an empty name when there is no spider or no state, so it can be polled during a boot
    // or reset.
    std::string StateName()
    {
        ::StateMachine::IState* state = Spider() ? Spider()->CurrentState() : nullptr;
        return state ? state->TypeName() : "";
    }
    std::string SlotName()
    {
        auto* slot = Machine().AttackSlot();
        return slot ? slot->TypeName() : "";
    }
    UnitsManager& Units() { return *GameManager::Instance()->unitsManager.Get(); }
    ::Player::Data::Mutations::PlayerMutations& Mutations() { return *Spider()->mutations; }
    ::Player::Data::Upgrades::PlayerUpgrades& Upgrades() { return *Spider()->playerUpgrades; }
    engine::Rigidbody& Body() { return *Spider()->rigidBody.Get(); }
    void Stick(float x, float y) { tw.Input().SetStick({x, y}, tw->GetTime().UnscaledTime()); }
    /// Every state entered from now on, by class name.
    std::vector<std::string>& RecordStates()
    {
        entered.clear();
        // Each call adds another handler, so call it once per machine; a second would record every
        // state twice.
        Machine().OnStateChanged.Add([this](::StateMachine::IState& s) { entered.push_back(s.TypeName()); });
        return entered;
    }

    std::vector<std::string> entered;
};

} // namespace silk::test
