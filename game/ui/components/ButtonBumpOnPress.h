#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

/// The press bump of a button: pressing shrinks the rectangle, releasing or clicking springs it back to the
/// scale it had the first time it was pressed. Runs on real time, so it also works while the game is paused.
class ButtonBumpOnPress : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler
{
    SILK_TYPE(ButtonBumpOnPress)

    /// Seconds the shrink on press takes.
    static constexpr float PRESS_DURATION = 0.2f;

    /// Shrinks the rectangle to bumpPercentage of its remembered scale.
    void OnPointerDown(engine::PointerEventData& data) override;
    /// Springs the rectangle back.
    void OnPointerUp(engine::PointerEventData& data) override;
    /// Springs the rectangle back.
    void OnPointerClick(engine::PointerEventData& data) override;
    /// Ends the running bump.
    void OnDestroy() override;

    /// The animated rectangle.
    engine::RectTransform* AnimatedRect() const { return animatedRect.Get(); }
    /// Sets the animated rectangle.
    void SetAnimatedRect(engine::RectTransform* value)
    {
        animatedRect = engine::Handle<engine::RectTransform>(value);
    }
    /// The share of its scale the rectangle shrinks to.
    float BumpPercentage() const { return bumpPercentage; }
    /// Seconds the spring back takes.
    float BumpDuration() const { return bumpDuration; }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("bumpPercentage", bumpPercentage);
        v("bumpDuration", bumpDuration);
        v("animatedRect", animatedRect);
    }

private:
    void BumpBack();

    float bumpPercentage = 0.8f;
    float bumpDuration = 0.2f;
    engine::Handle<engine::RectTransform> animatedRect;
    engine::Tweener<engine::Vector3> _bumpAnimation;
    bool _bumpingBack = false;
    bool _initialized = false;
    engine::Vector3 _initialSize;
};
