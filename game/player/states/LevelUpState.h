#pragma once

#include "game/player/states/PlayerStates.h"

#include <vector>

namespace Player::StateMachine::States
{

/// The level-up: the camera zooms in, the body shakes, the spider shrinks and regrows in its new skin with
/// its health rescaled, and the camera zooms back. A level-up left early (a death) puts the camera, the
/// game screen and the effect back as the end of the level-up would.
class LevelUpState : public PlayerState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(LevelUpState)
public:
    /// The camera's field of view during the level-up and at rest, in degrees.
    static constexpr float ZOOM_FOV = 30.0f;
    static constexpr float DEFAULT_FOV = 60.0f;
    /// Seconds of each zoom and of the shake.
    static constexpr float ZOOM_DURATION = 1.0f;
    /// Seconds of the shrink and of the regrowth.
    static constexpr float SHRINK_DURATION = 0.3f;
    /// The shrunk scale, as a share of the scale before.
    static constexpr float SHRINK_SCALE = 0.075f;

    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// One bool: show the level-up text and raise the model's level-up; any other list keeps the value.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    /// Stops the root's tweens; left before its end, the view goes back as at the end.
    void EndExit() override;
    bool ShowLevelUpText() const { return _showLevelUpText; }

    /// The health that keeps the ratio health / maximum at a new maximum (the new maximum when the old
    /// maximum is 0 or less).
    static int RescaledHealth(int health, int maxHealth, int newMaxHealth);

private:
    void OnShrinkEnd();
    /// What the new level sets: the shape (once), the health maximum with the ratio kept, the skin, and for a
    /// level gained the model's level-up, which the quests count.
    void ApplyLevel();
    void RestoreView();
    void SetFieldOfView(float degrees, float duration);

    bool _showLevelUpText = false;
    bool viewRestored = true;
    bool shapesUpgraded = true;
    bool levelApplied = true;
};

} // namespace Player::StateMachine::States
