#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TestWorld.h"

#include <string>

namespace silk::test
{

/// A knight's set-up: a base layer with idle, walk, a short attack, death and a one-frame stumble, and an
/// upper layer that panics on an int. Triggers "Attack" and "Death", bools "IsMove" and "Fidget".
inline const char* KNIGHT_CONTROLLER = R"({"type": "AnimatorController", "fields": {
  "parameters": [
    {"name": "IsMove", "type": "Bool"},
    {"name": "Fidget", "type": "Bool"},
    {"name": "Attack", "type": "Trigger"},
    {"name": "Death", "type": "Trigger"},
    {"name": "PanicType", "type": "Int", "defaultInt": 0},
    {"name": "Blend", "type": "Float", "defaultFloat": 1.5}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "states": [{"name": "Walk", "length": 1, "loop": true},
                {"name": "Idle", "length": 1, "loop": true},
                {"name": "Attack", "length": 0.5},
                {"name": "Death", "length": 1},
                {"name": "Look", "length": 2}],
     "transitions": [
       {"to": "Death", "conditions": [{"parameter": "Death", "mode": "If"}]},
       {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsMove", "mode": "If"}]},
       {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsMove", "mode": "IfNot"}]},
       {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
       {"from": "Walk", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}], "duration": 0.1},
       {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
       {"from": "Idle", "to": "Look", "hasExitTime": true, "exitTime": 0.5,
        "conditions": [{"parameter": "Fidget", "mode": "If"}]}
     ]},
    {"name": "Upper", "defaultWeight": 0, "states": [{"name": "Calm"}, {"name": "Panic"}],
     "transitions": [{"from": "Calm", "to": "Panic",
                      "conditions": [{"parameter": "PanicType", "mode": "Greater", "threshold": 0}]},
                     {"from": "Panic", "to": "Calm",
                      "conditions": [{"parameter": "PanicType", "mode": "Equals", "threshold": 0}]}]}
  ]}})";

/// A world with the knight's controller loaded as "Data/Anim/Knight" and one animator using it.
struct AnimatorWorld
{
    TestWorld tw;
    engine::AnimatorController* controller = nullptr;
    engine::GameObject* knight = nullptr;
    engine::Animator* animator = nullptr;

    AnimatorWorld()
    {
        controller = dynamic_cast<engine::AnimatorController*>(
            tw->Assets().AddFromText("Data/Anim/Knight", KNIGHT_CONTROLLER));
        knight = tw.Create("Knight");
        animator = knight->AddComponent<engine::Animator>();
        animator->SetController(controller);
    }

    /// The base layer's current state.
    const std::string& State(int layer = 0) const { return animator->GetCurrentStateName(layer); }
};

} // namespace silk::test
