/*
 * Offers a set of branches on pulsing buttons and reports the one that is tapped. Init matches
 * buttons to offers by index, wires each tap to Choose and starts one pulse routine per offered
 * button. Choose drops the tap actions, raises the event and hides the screen. The authored scales
 * are shared by Init, Pulse and OnDisable, so that each pulse has the same rest size.
 */
#include "game/ui/screens/ChooseBranchScreen.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/World.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/ui/transitions/FadeTransition.h"

#include <algorithm>
#include <memory>

namespace UI::Screens
{

SILK_REGISTER_COMPONENT(ChooseBranchScreen);

void ChooseBranchScreen::ChooseButton::Init(const std::string& sprite, const std::string& text,
                                            std::function<void()> action)
{
    if (engine::Image* i = icon.Get()) i->SetSprite(sprite);
    if (engine::Text* t = title.Get()) t->SetText(text);
    if (engine::Button* b = button.Get()) b->AddListener(std::move(action));
}

void ChooseBranchScreen::ChooseButton::ClearListeners()
{
    if (engine::Button* b = button.Get()) b->RemoveAllListeners();
}

void ChooseBranchScreen::Start()
{
    SetTransition(std::make_shared<Transitions::FadeTransition>(canvasGroup, transitionDuration));
    if (screenManager) screenManager->RegisterScreen(this, false);
}

void ChooseBranchScreen::TakeAuthoredScales()
{
    // Equal sizes mean that the scales were already taken; taking them again could record a button
    // in the middle of a pulse.
    if (authoredScales.size() == buttons.size()) return;
    authoredScales.clear();
    for (const ChooseButton& entry : buttons)
    {
        const engine::Button* b = entry.button.Get();
        // A missing button still gets an entry, which keeps the indices in step with `buttons`.
        authoredScales.push_back(b ? b->GetTransform().LocalScale() : engine::Vector3(1, 1, 1));
    }
}

void ChooseBranchScreen::Init(const Data& data)
{
    TakeAuthoredScales();
    // Old pulses are stopped before new ones start, or two routines would set the scale of one
    // button.
    for (const engine::RoutineHandle& pulse : pulses)
        StopRoutine(pulse);
    pulses.clear();
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        ChooseButton& entry = buttons[i];
        entry.ClearListeners();
        // With three buttons and two offers, indices 0 and 1 are filled and button 2 is switched
        // off. Offers beyond the last button are not shown.
        const bool offered = i < data.Mutations.size();
        if (engine::Button* b = entry.button.Get())
        {
            b->GetTransform().SetLocalScale(authoredScales[i]);
            b->GetGameObject().SetActive(offered);
        }
        if (!offered) continue;
        const Data::MutationData& mutation = data.Mutations[i];
        const int32_t branchId = mutation.BranchId;
        entry.Init(mutation.Icon, mutation.BranchName, [this, branchId] { Choose(branchId); });
        pulses.push_back(StartRoutine(Pulse(i, PULSE_DURATION, PULSE_SCALE)));
    }
}

void ChooseBranchScreen::Choose(int32_t branchId)
{
    // One choice per offer: a second tap before the hide has cleared the buttons changes nothing.
    for (ChooseButton& entry : buttons)
        entry.ClearListeners();
    // The id was passed by value, so it does not depend on the listener that was just dropped.
    OnMutationChoose.Raise(branchId);
    Hide(nullptr);
}

void ChooseBranchScreen::Hide(Action onHide)
{
    BaseScreen::Hide(std::move(onHide));
    for (ChooseButton& entry : buttons)
        entry.ClearListeners();
}

void ChooseBranchScreen::OnDisable()
{
    // Both sizes are tested because the screen can be disabled before Init has taken any scales.
    for (size_t i = 0; i < buttons.size() && i < authoredScales.size(); ++i)
        if (engine::Button* b = buttons[i].button.Get()) b->GetTransform().SetLocalScale(authoredScales[i]);
}

void ChooseBranchScreen::OnDestroy()
{
    for (ChooseButton& entry : buttons)
        entry.ClearListeners();
}

engine::Routine ChooseBranchScreen::Timer(float duration, std::function<void(float)> progress)
{
    double t = 0.0;
    while (t <= duration)
    {
        // A zero duration would divide by zero, so it reports 1 at once. With a duration of 0.7
        // and frames of 0.25 seconds the calls are 0, about 0.36, about 0.71 and then the closing
        // 1.
        progress(duration > 0.0f ? static_cast<float>(t / duration) : 1.0f);
        co_yield engine::WaitNextFrame{};
        t += GetWorld().GetTime().UnscaledDeltaTime();
    }
    progress(1.0f);
}

engine::Routine ChooseBranchScreen::Pulse(size_t index, float duration, float scaleFactor)
{
    const engine::Vector3 rest = index < authoredScales.size() ? authoredScales[index] : engine::Vector3(1, 1, 1);
    const engine::Vector3 grown = rest * scaleFactor;
    engine::Handle<engine::Button> button = index < buttons.size() ? buttons[index].button : engine::Handle<engine::Button>();
    auto blend = [button](const engine::Vector3& from, const engine::Vector3& to)
    {
        return [button, from, to](float p)
        {
            if (engine::Button* b = button.Get())
                b->GetTransform().SetLocalScale(engine::Vector3::Lerp(from, to, std::clamp(p, 0.0f, 1.0f)));
        };
    };
    // Each turn grows the button from its rest size to 1.2 times that and back, about 0.7 seconds
    // each way. The button is held by handle, so a destroyed one is skipped.
    while (GetGameObject().ActiveInHierarchy())
    {
        co_yield Timer(duration, blend(rest, grown));
        co_yield Timer(duration, blend(grown, rest));
    }
}

} // namespace UI::Screens
