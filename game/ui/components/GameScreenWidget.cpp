/*
 * Pops a widget in and out by scaling its root and switching its canvas group. Show, Hide and the
 * toggle all lead to Animate, which blocks touch and keeps the group visible while the root
 * scales. When the tween completes, touch and alpha are both set to the requested state.
 */
#include "game/ui/components/GameScreenWidget.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace UI::Widget
{

SILK_REGISTER_COMPONENT(GameScreenWidget);

void GameScreenWidget::Start()
{
    // The hiding branch is skipped when Show was called before Start, which would otherwise blank
    // a widget that is already popping in.
    if (isVisibleOnStart)
        Show();
    else if (!_isVisible)
    {
        SetInteractive(false);
        SetVisible(false);
    }
    // Goes through the virtual method, so a derived widget's override runs.
    if (engine::Button* b = button.Get()) b->AddListener(this, [this] { OnWidgetButtonPressed(); });
}

void GameScreenWidget::OnDestroy()
{
    _introOutroAnimation.Kill();
}

void GameScreenWidget::Show()
{
    Animate(true);
}

void GameScreenWidget::Hide()
{
    Animate(false);
}

void GameScreenWidget::ToggleVisibility()
{
    if (_isVisible)
        Hide();
    else
        Show();
}

void GameScreenWidget::SetInteractive(bool value)
{
    if (engine::CanvasGroup* group = canvasGroup.Get())
    {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

void GameScreenWidget::SetVisible(bool value)
{
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(value ? 1.0f : 0.0f);
}

void GameScreenWidget::Animate(bool show)
{
    SetInteractive(false);
    SetVisible(true);
    // Holds the requested state from the start of the pop, so a toggle halfway through reverses
    // it.
    _isVisible = show;
    // Killed before the new tween starts, so an opposite pop can't finish later and apply its
    // outdated state.
    _introOutroAnimation.Kill();
    engine::Transform* root = rootTransform.Get();
    if (!root) return;
    // Each pop runs its full range: hiding halfway through a show jumps to scale 1 and shrinks
    // from there.
    root->SetLocalScale(show ? engine::Vector3(0, 0, 0) : engine::Vector3(1, 1, 1));
    engine::Handle<GameScreenWidget> self(this);
    _introOutroAnimation = engine::TweenManager::Of(GetWorld())
                               .Scale(*root, show ? 1.0f : 0.0f, ANIMATION_SECONDS)
                               .SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack)
                               .OnComplete(
                                   [self, show]
                                   {
                                       GameScreenWidget* widget = self.Get();
                                       if (!widget) return;
                                       widget->SetInteractive(show);
                                       widget->SetVisible(show);
                                   });
}

} // namespace UI::Widget
