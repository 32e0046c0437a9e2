#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/core/INotifyCanvas.h"

/// The edge icon of something worth a look that lies off screen: it sits on the canvas edge nearest to its
/// target and its arrow turns toward it.
class IconNotify : public engine::Component, public IEdgeIcon
{
    SILK_TYPE(IconNotify)

    /// The icon's scale while shown.
    static constexpr float SHOWN_SCALE = 0.7f;
    /// Seconds the icon takes to appear.
    static constexpr float SHOW_DURATION = 0.2f;
    /// Seconds the icon takes to go.
    static constexpr float HIDE_DURATION = 0.1f;
    /// How far from the centre the icon may go, as a share of the screen size on each axis.
    static constexpr float EDGE = 0.44f;

    /// Activates the icon and pops it to its shown scale.
    void ShowIcon() override;
    /// Shrinks the icon away, then deactivates it.
    void HideIcon() override;
    /// Places the icon at the target clamped inside the screen edges and turns the arrow toward the target.
    void UpdatePosition(const engine::Vector2& screenSize, const engine::Vector2& objectPosition) override;

    /// The arrow.
    engine::RectTransform* Background() const { return background.Get(); }
    /// Sets the arrow.
    void SetBackground(engine::RectTransform* value)
    {
        background = engine::Handle<engine::RectTransform>(value);
    }

    /// Ends the icon's animation and deactivates it.
    void OnDestroy() override;

    /// Authored fields.
    template <class V> void Fields(V& v) { v("background", background); }

private:
    void KillTweens();

    engine::Handle<engine::RectTransform> background;
};
