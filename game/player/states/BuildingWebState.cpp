/*
 * Runs two timed actions as coroutines that advance once per frame, and holds the slider helpers
 * that PlayerState offers them. SetArgs has to come before Execute, which reads the stored zone,
 * or the duration and action. While weaving, the zone keeps the time and the state only mirrors
 * its progress; the long action counts its own time and calls a function at the end. In both,
 * input or a found target requests another state, and EndExit cleans up.
 */
#include "game/player/states/BuildingWebState.h"

#include "engine/math/Quaternion.h"
#include "game/nest/FillingZone.h"
#include "game/player/components/IKLegsAnimator.h"
#include "game/player/data/PlayerModel.h"
#include "game/ui/components/RadialSlider.h"
#include "game/ui/screens/BaseScreen.h"
#include "game/ui/screens/ScreenManager.h"

#include <cstring>

namespace Player::StateMachine::States
{

using Parameter = Data::Upgrades::PlayerUpgrade::Parameter;

namespace
{

const int REPAIR_FLAG = engine::Animator::StringToHash("Repair");
constexpr float SLIDER_ALPHA = 0.3f;

} // namespace

// The slider is fetched through its handle on each call, so without one the three helpers do
// nothing.
void PlayerState::ShowSlider() const
{
    if (UI::Components::RadialSlider* slider = ctx.actionProgress.Get()) slider->Show(SLIDER_ALPHA);
}

void PlayerState::HideSlider() const
{
    if (UI::Components::RadialSlider* slider = ctx.actionProgress.Get()) slider->Hide();
}

void PlayerState::SetSlider(float value) const
{
    if (UI::Components::RadialSlider* slider = ctx.actionProgress.Get()) slider->SetValue(value);
}

// ---- weaving ----

void BuildingWebState::SetArgs(const ::StateMachine::StateArgs& args)
{
    // Unsuitable arguments leave the handle unchanged. After EndExit it is null, and Execute then
    // requests IdleState on its first pass.
    if (args.size() != 1) return;
    if (Nest::FillingZone* const* zone = args[0].Get<Nest::FillingZone*>(); zone && *zone)
        _fillingZone = *zone;
}

void BuildingWebState::EndExit()
{
    if (Components::IKLegsAnimator* legs = ctx.ikLegsAnimator.Get()) legs->SetActiveIK(true);
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetBool(REPAIR_FLAG, false);
    // The timer is stopped before the handle is cleared, since the handle is this state's only way
    // to the zone.
    if (Nest::FillingZone* zone = _fillingZone.Get()) zone->StopTimer();
    _fillingZone = nullptr;
    // A death or level-up that ends the weave from outside must not leave the slider up.
    HideSlider();
}

engine::Routine BuildingWebState::Execute()
{
    if (Components::IKLegsAnimator* legs = ctx.ikLegsAnimator.Get()) legs->SetActiveIK(false);
    Nest::FillingZone* zone = _fillingZone.Get();
    engine::Transform* body = ctx.body.Get();
    engine::Transform* root = ctx.root.Get();
    if (zone && body && root)
    {
        // Dropping the height makes the body turn about the vertical only. Within about 1e-6 units
        // of the zone's centre there is no usable direction, so the rotation is kept.
        engine::Vector3 direction = zone->GetTransform().Position() - root->Position();
        direction.y = 0.0f;
        if (direction.SqrMagnitude() > 1e-12f)
            body->SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::Up));
    }
    ShowSlider();
    // The parameter counts tenths: 25 starts the timer with 2.5, and a missing model starts it
    // with 0.
    if (zone)
        zone->StartTimer(
            static_cast<float>(ctx.model ? ctx.model->GetParameterValue(Parameter::Weaving_time) : 0) /
            10.0f);
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetBool(REPAIR_FLAG, true);
    for (;;)
    {
        // Fetched again after every yield, because the zone may be destroyed between frames; a
        // lost zone ends the weave just as a filled one does.
        zone = _fillingZone.Get();
        if (!zone || zone->IsFilled())
        {
            HideSlider();
            RequestExit<IdleState>();
            co_return;
        }
        SetSlider(zone->ProgressValue());
        if (HasInput())
        {
            HideSlider();
            RequestExit<MovementState>();
        }
        if (IHealth* enemy = FindTarget())
        {
            HideSlider();
            RequestExit<AttackState>(enemy);
        }
        co_yield engine::WaitNextFrame{};
    }
}

// ---- long action ----

void LongActionState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (args.size() != 2) return;
    const float* duration = args[0].Get<float>();
    const auto* action = args[1].Get<std::function<void()>>();
    // Both arguments are checked before either is stored, so a new duration is never paired with
    // an old action.
    if (!duration || !action) return;
    _cooldown = *duration;
    _action = *action;
}

void LongActionState::EndExit()
{
    HideSlider();
}

engine::Routine LongActionState::Execute()
{
    ShowSlider();
    double elapsed = 0.0;
    // A duration of 0 or less skips the loop, and the action runs without waiting a frame.
    while (elapsed < _cooldown)
    {
        SetSlider(_cooldown > 0.0f ? static_cast<float>(elapsed / _cooldown) : 1.0f);
        if (HasInput())
        {
            HideSlider();
            RequestExit<MovementState>();
        }
        const UI::Screens::BaseScreen* screen =
            ctx.screenManager ? ctx.screenManager->CurrentScreen() : nullptr;
        // Leaving by break reaches the same ending as the elapsed time, so the action still runs.
        if (screen && std::strcmp(screen->TypeName(), OVIPOSITOR_SCREEN) == 0) break;
        if (IHealth* enemy = FindTarget())
        {
            HideSlider();
            RequestExit<AttackState>(enemy);
        }
        elapsed += DeltaTime();
        co_yield engine::WaitNextFrame{};
    }
    HideSlider();
    // Calling an empty std::function would throw, hence the test.
    if (_action) _action();
    RequestExit<IdleState>();
}

} // namespace Player::StateMachine::States
