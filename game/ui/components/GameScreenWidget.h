#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Widget
{

/// The base of the HUD widgets that pop in and out: a scale tween of the root, and a canvas group that is
/// touchable only while the widget is fully shown.
class GameScreenWidget : public engine::Component
{
    SILK_TYPE(GameScreenWidget)

    /// Seconds of the pop.
    static constexpr float ANIMATION_SECONDS = 0.2f;

    /// What scales.
    engine::Handle<engine::Transform> rootTransform;
    /// The widget's button.
    engine::Handle<engine::Button> button;
    /// Its touch and visibility.
    engine::Handle<engine::CanvasGroup> canvasGroup;
    /// Shown when it starts.
    bool isVisibleOnStart = false;

    template <class V> void Fields(V& v)
    {
        v("rootTransform", rootTransform);
        v("button", button);
        v("canvasGroup", canvasGroup);
        v("isVisibleOnStart", isVisibleOnStart);
    }

    /// Shows it, or (unless shown already) makes it untouchable and invisible; the button runs
    /// OnWidgetButtonPressed.
    void Start() override;
    /// Kills the running pop.
    void OnDestroy() override;

    /// The button's action (nothing here).
    virtual void OnWidgetButtonPressed() {}
    /// Pops in from zero scale; touchable at the end.
    virtual void Show();
    /// Pops out to zero scale; untouchable and invisible at the end.
    virtual void Hide();
    /// Hide when shown, else Show.
    virtual void ToggleVisibility();
    /// The canvas group's interactable and touch-blocking flags.
    virtual void SetInteractive(bool value);
    /// The canvas group's alpha, 1 or 0.
    virtual void SetVisible(bool value);

    /// Whether it was last asked to show.
    bool IsVisible() const { return _isVisible; }

private:
    void Animate(bool show);

    engine::TweenHandle _introOutroAnimation;
    bool _isVisible = false;
};

} // namespace UI::Widget
