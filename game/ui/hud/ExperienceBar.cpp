/*
 * Shows the player's level and progress as read from an IExperienceView. UpdateExperienceBar
 * writes the level, the slider's range and its value at once; SetExperience leaves level and range
 * alone and lets the Fill routine move the slider over several frames. Both stop the running
 * routines first, so an older fill can't write over newer numbers. The bar that claims the
 * instance slot in Awake is also provided as the IExperienceTarget.
 */
#include "game/ui/hud/ExperienceBar.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/IExperienceView.h"

SILK_REGISTER_COMPONENT(ExperienceBar);

ExperienceBar* ExperienceBar::Instance()
{
    return engine::SingleInstances::Current().Get<ExperienceBar>();
}

void ExperienceBar::Awake()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    isInstance = instances.ClaimFirst(*this);
    if (isInstance) instances.Provide<IExperienceTarget>(*this);
}

void ExperienceBar::OnDestroy()
{
    // A bar that did not get the slot leaves both registrations to their holder.
    if (!isInstance) return;
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    instances.Release<IExperienceTarget>(*this);
    instances.Release(*this);
}

void ExperienceBar::SetCounter(const IExperienceView& exp)
{
    engine::Text* text = counter.Get();
    if (!text) return;
    // Both numbers count from the level's start: for a level from 100 to 250 and an experience of
    // 130 they are 30 and 150.
    const int start = exp.MinLevelExperience();
    text->SetText(UIManager::ConvertFloat(static_cast<float>(exp.CurrentExperience() - start)) + "/" +
                  UIManager::ConvertFloat(static_cast<float>(exp.MaxLevelExperience() - start)));
}

void ExperienceBar::UpdateExperienceBar(const IExperienceView& exp)
{
    StopAllRoutines();
    if (engine::Text* header = experienceHeader.Get()) header->SetText(std::to_string(exp.ExperienceLevel()));
    if (engine::Slider* slider = experienceBar.Get())
    {
        // The range goes first, because the slider keeps its value within it.
        slider->SetMinValue(static_cast<float>(exp.MinLevelExperience()));
        slider->SetMaxValue(static_cast<float>(exp.MaxLevelExperience()));
        slider->SetValue(static_cast<float>(exp.CurrentExperience()));
    }
    SetCounter(exp);
}

void ExperienceBar::SetExperience(const IExperienceView& exp)
{
    StopAllRoutines();
    const float target = static_cast<float>(exp.CurrentExperience());
    // The view is passed a second time as a component handle, through which Fill notices that it
    // is gone; a view that is no component gives an empty handle.
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(
            Fill(&exp, dynamic_cast<engine::Component*>(const_cast<IExperienceView*>(&exp)), target));
    else
    {
        if (engine::Slider* slider = experienceBar.Get()) slider->SetValue(target);
        SetCounter(exp);
    }
    engine::RectTransform* icon = experienceIcon.Get();
    if (!icon) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Transform& t = icon->GetTransform();
    // Ending the old pop and resetting the scale keeps quick gains from adding up. The second
    // tween's delay equals the first one's length, so growing and shrinking follow each other.
    tweens.KillByTarget(&t);
    t.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    tweens.Scale(t, 1.1f, 0.1f).SetEase(engine::Ease::OutSine);
    tweens.Scale(t, 1.0f, 0.1f).SetEase(engine::Ease::InSine).SetDelay(0.1f);
}

engine::Routine ExperienceBar::Fill(const IExperienceView* exp, engine::Handle<engine::Component> owner,
                                    float target)
{
    SetCounter(*exp);
    // The experience is read every frame: the fill ends if its component goes.
    const bool owned = owner.Get() != nullptr;
    engine::Slider* slider = experienceBar.Get();
    // The counter shows the final numbers at once; only the slider moves. A target above the slider's
    // maximum keeps the routine writing the same value until the next update stops it.
    while (slider && slider->Value() < target && !exp->IsPlayerDead())
    {
        const float dt = static_cast<float>(GetWorld().GetTime().DeltaTime());
        // The step is a share of the remaining distance plus 1: with 60 left and a frame of 0.02 s
        // it is 1.22. Without the extra 1 the slider would only creep toward the target; with it,
        // the last step may pass the target slightly.
        slider->SetValue(slider->Value() + dt * (target - slider->Value() + 1.0f));
        co_yield engine::WaitNextFrame{};
        // The view may have gone during the wait, so this test must come before the loop condition
        // reads exp again. The slider is fetched anew for the same reason.
        if (owned && !owner) co_return;
        slider = experienceBar.Get();
    }
}

void ExperienceBar::SetIcon(const std::string& sprite)
{
    if (engine::Image* image = spiderIcon.Get()) image->SetSprite(sprite);
}

engine::Vector3 ExperienceBar::GetProgressWorldPosition() const
{
    const engine::RectTransform* icon = experienceIcon.Get();
    const UIManager* ui = _uiManager.Get();
    // Without an icon or a manager the caller gets a default vector.
    if (!icon || !ui) return {};
    const engine::Vector3 p = icon->GetTransform().Position();
    return ui->GetInverseCanvasToWorld(engine::Vector2(p.x, p.y));
}
