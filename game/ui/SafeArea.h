#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI
{

/// The base of every interface panel: at creation it fits the panel's anchors into the device's safe area
/// (the part of the screen that notches and rounded corners leave free), unless the safe area's bottom lies
/// at most 40 pixels above the screen's bottom, in which case the authored anchors stay.
class SafeArea : public engine::Component
{
    SILK_TYPE(SafeArea)

    /// Whether the panel's object is switched on (its own flag).
    bool Active() const;
    /// The panel's own rectangle (null before the creation handler or on an object without one).
    engine::RectTransform* Panel() const { return _panel.Get(); }

    /// Remembers the panel and fits it into the safe area; runs once.
    void Initialize();
    /// Sets the panel's anchors to the safe area as fractions of the screen. Panels that lay out more
    /// extend it.
    virtual void ApplySafeArea(const engine::Rect& safeAreRect);
    /// Initialize, then switches the panel's object on or off.
    void SetActive(bool value);

    /// Fits the panel.
    void Awake() override;

private:
    engine::Handle<engine::RectTransform> _panel;
    engine::Handle<engine::GameObject> _gameObject;
    bool _isInitialized = false;
};

} // namespace UI
