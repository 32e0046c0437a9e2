/*
 * Runs the level-up as timed steps in Execute, with the gameplay change itself kept in ApplyLevel.
 * Three flags record how far a run has got: shapesUpgraded, levelApplied and viewRestored. EndExit
 * reads them to finish whatever an interrupted run left undone, so the level and the view end up
 * applied either way. Tweens on the root drive the shrink and regrowth, and tweens on the camera
 * rig drive the zoom.
 */
#include "game/player/states/LevelUpState.h"

#include "engine/random/Random.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/sound/VibrationController.h"
#include "game/player/Player.h"
#include "game/player/components/IKLegsAnimator.h"
#include "game/player/components/PlayerHealth.h"
#include "game/player/components/SkinController.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/data/mutations/Branch.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/ScreenManager.h"

#include <cmath>
#include <limits>

namespace Player::StateMachine::States
{

using Parameter = Data::Upgrades::PlayerUpgrade::Parameter;

// EndExit sets the flag back to false, so the argument holds for one run and has to be given again
// for the next.
void LevelUpState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (args.size() == 1)
        if (const bool* show = args[0].Get<bool>()) _showLevelUpText = *show;
}

// Keeps the share of health and drops the fraction: 30 of 40 at a new maximum of 100 gives 75, and
// 1 of 3 at a new maximum of 10 gives 3.
int LevelUpState::RescaledHealth(int health, int maxHealth, int newMaxHealth)
{
    // Single precision as the health bar reads it; a maximum of 0 or less keeps no ratio, so the spider
    // gets the whole new maximum.
    const float ratio = maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 1.0f;
    const float rescaled = ratio * static_cast<float>(newMaxHealth);
    // Converting a float outside the range of int is undefined, hence the two limits. The negated
    // test would also catch a NaN.
    if (!(rescaled > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    // The largest int rounds up to 2147483648 as a float, which no longer fits, so equality must
    // be caught as well.
    if (rescaled >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(rescaled);
}

void LevelUpState::SetFieldOfView(float degrees, float duration)
{
    UIManager* ui = UIManager::Instance();
    engine::CameraRig* rig = ui ? ui->FollowCamera() : nullptr;
    engine::TweenManager* tweens = Tweens();
    if (!rig || !tweens) return;
    // An earlier zoom still running would write the same field of view each frame. The new one
    // starts from the current value, so taking over midway causes no jump.
    tweens->KillByTarget(rig);
    // The tween outlives this call, so its lambdas hold a handle and cope with a rig that has been
    // destroyed.
    engine::Handle<engine::CameraRig> handle(rig);
    tweens
        ->To<float>([handle] { return handle ? handle->FieldOfView() : DEFAULT_FOV; },
                    [handle](const float& fov)
                    {
                        if (engine::CameraRig* r = handle.Get()) r->SetFieldOfView(fov);
                    },
                    degrees, duration)
        .SetEase(engine::Ease::InOutCubic)
        .SetTarget(rig);
}

void LevelUpState::RestoreView()
{
    // Tells EndExit that the view is done, so a run that reaches its end does not restore it
    // twice.
    viewRestored = true;
    if (UIManager* ui = UIManager::Instance())
        if (engine::CameraRig* rig = ui->FollowCamera())
        {
            // A zoom left running would overwrite the value set on the next line.
            if (engine::TweenManager* tweens = Tweens()) tweens->KillByTarget(rig);
            rig->SetFieldOfView(DEFAULT_FOV);
        }
    ReturnToGameScreen();
    if (engine::GameObject* fx = ctx.levelUpFX.Get()) fx->SetActive(false);
}

void LevelUpState::EndExit()
{
    // Stops a shrink or regrowth still under way. After a full run there is none: both take 0.6
    // seconds together, and Execute waits 1.3 seconds from their start.
    if (engine::Transform* root = ctx.root.Get())
        if (engine::TweenManager* tweens = Tweens()) tweens->KillByTarget(root);
    // Cut short (a death) before the new shape showed, the level still takes hold as the end would leave
    // it, without the show: before, a spider killed during its level-up kept its old health maximum, and
    // the level quests never heard of the level it had reached.
    if (!levelApplied) ApplyLevel();
    // Cleared only after ApplyLevel, which reads it to decide whether the model raises its
    // level-up.
    _showLevelUpText = false;
    // Left before its end (a death): the HUD, the camera and the effect as the end would leave them.
    if (!viewRestored) RestoreView();
}

void LevelUpState::ApplyLevel()
{
    levelApplied = true;
    // The shape may advance once per run. Execute usually does it before the shrink; this covers a
    // run cut short during the zoom or the shake.
    if (!shapesUpgraded && ctx.model) ctx.model->UpgradeShapesValue();
    shapesUpgraded = true;
    if (Components::PlayerHealth* health = ctx.health.Get(); health && ctx.model)
    {
        // Both old values are read before the maximum changes, because the ratio needs them.
        const int before = health->Health();
        const int maxBefore = health->MaxHealth();
        health->SetMaxHealth(ctx.model->GetParameterValue(Parameter::Health));
        health->SetHealth(RescaledHealth(before, maxBefore, health->MaxHealth()));
    }
    const Data::Mutations::Branch* branch = ctx.mutations ? ctx.mutations->CurrentBranch() : nullptr;
    if (Components::SkinController* skins = ctx.skinController.Get(); skins && ctx.model)
        skins->SetSkin(branch ? branch->Id : 0, ctx.model->Level());
    if (_showLevelUpText && ctx.model) ctx.model->RaiseLevelUp();
}

void LevelUpState::OnShrinkEnd()
{
    ApplyLevel();
    // The effect starts while the spider is at its smallest, as the skin changes.
    if (engine::GameObject* fx = ctx.levelUpFX.Get()) fx->SetActive(true);
    if (_showLevelUpText)
    {
        if (UIManager* ui = UIManager::Instance(); ui && ctx.body)
            ui->ShowLevelUpText(ctx.body->Position());
        // A level gained replaces the rescaled health with a full reset; without the text the
        // rescaled value stands.
        if (Components::PlayerHealth* health = ctx.health.Get()) health->ResetHealth();
    }
    if (ctx.vibrationController) ctx.vibrationController->Vibrate();
}

engine::Routine LevelUpState::Execute()
{
    // False marks a run in progress. The fields start as true, so EndExit has nothing to make up
    // for if Execute never ran.
    viewRestored = false;
    shapesUpgraded = false;
    levelApplied = false;
    // 1: the game screen makes way and the camera closes in.
    if (UI::Screens::ScreenManager* screens = ctx.screenManager)
        if (UI::Screens::BaseScreen* current = screens->CurrentScreen()) current->Hide(nullptr);
    SetFieldOfView(ZOOM_FOV, ZOOM_DURATION);
    co_yield engine::WaitSeconds{ZOOM_DURATION};
    if (Leaving()) co_return;

    // 2: the body shakes.
    engine::TweenManager* tweens = Tweens();
    if (engine::Transform* body = ctx.body.Get(); body && tweens)
    {
        // One random value serves all three axes, so the punch is equally strong on each.
        const float r = engine::Random::Shared().Range(5.0f, 10.0f);
        tweens->PunchRotation(*body, engine::Vector3(r, r, r), 1.0f, 10, 1.0f);
    }
    co_yield engine::WaitSeconds{1.0};
    if (Leaving()) co_return;

    // 3: the spider shrinks into its new shape and grows back.
    if (ctx.model) ctx.model->UpgradeShapesValue();
    // Recorded at once, so that ApplyLevel does not advance the shape again, whether it comes from
    // the shrink's end or from EndExit.
    shapesUpgraded = true;
    const Data::Mutations::Branch* branch = ctx.mutations ? ctx.mutations->CurrentBranch() : nullptr;
    if (Components::IKLegsAnimator* legs = ctx.ikLegsAnimator.Get(); legs && branch && branch->Id > 0)
        legs->SetStartOffset(branch->IKMultiplier);
    // Fetched again because the pointer from before the wait may no longer hold.
    tweens = Tweens();
    if (engine::Transform* root = ctx.root.Get(); root && tweens)
    {
        engine::Handle<::Player::Player> player = ctx.player;
        // The target is relative to the present scale: a root at 2 shrinks to 0.15.
        tweens->Scale(*root, root->LocalScale() * SHRINK_SCALE, SHRINK_DURATION)
            .SetEase(engine::Ease::InBack)
            .OnComplete(
                [this, player]
                {
                    if (player) OnShrinkEnd();
                });
        PlayAtRoot(Sounds::SoundDataObject::SoundFxType::PlayerLevelUp);
        // Has to be read after UpgradeShapesValue, so that the spider grows to the new shape's
        // size.
        const engine::Vector3 grown = ctx.model ? ctx.model->GrowScale : root->LocalScale();
        // The delay equals the shrink's length, so the regrowth runs from 0.3 to 0.6 seconds,
        // while the camera is already zooming back.
        tweens->Scale(*root, grown, SHRINK_DURATION).SetDelay(SHRINK_DURATION).SetEase(engine::Ease::OutBack);
    }
    else
        OnShrinkEnd();
    co_yield engine::WaitSeconds{SHRINK_DURATION};
    if (Leaving()) co_return;

    // 5: the camera goes back.
    SetFieldOfView(DEFAULT_FOV, ZOOM_DURATION);
    co_yield engine::WaitSeconds{ZOOM_DURATION};
    if (Leaving()) co_return;

    // 6: back to the game screen.
    RestoreView();
    RequestExit<IdleState>();
}

} // namespace Player::StateMachine::States
