#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI::Screens
{
class ScreenManager;
}

/// The floating touch stick of the game screen: a touch that starts away from the interface places the
/// stick under the finger, and the finger's offset from there (in reference units of a 1536-wide screen,
/// at most 180) is the direction. In Dynamic mode the origin follows a finger that goes past the rim. The
/// device's virtual stick (scripts, a gamepad) steers it too while no finger does.
class CustomJoystick : public engine::Component
{
    SILK_TYPE(CustomJoystick)

    /// Where the touch origin stays.
    enum class TouchPointMode : int
    {
        /// The origin stays where the touch began.
        Static = 0,
        /// The origin follows a finger that goes past the rim.
        Dynamic = 1,
    };

    /// The width of the reference screen in interface units.
    static constexpr float REFERENCE_WIDTH = 1536.0f;
    /// The stick's radius in reference units.
    static constexpr float RADIUS = 180.0f;
    /// Seconds the stick takes to fade in or out.
    static constexpr float FADE_DURATION = 0.2f;
    /// The alpha of the shown stick.
    static constexpr float SHOWN_ALPHA = 0.3f;

    /// The live stick (the last one made), or null.
    static CustomJoystick* Instance();

    /// The ring.
    engine::Handle<engine::Image> backImage;
    /// The knob.
    engine::Handle<engine::Image> middleImage;
    /// The knob's rectangle.
    engine::Handle<engine::RectTransform> middle;
    /// Where the origin stays.
    TouchPointMode touchPointModeMode = TouchPointMode::Dynamic;
    /// The screen registry (the stick works only on the game screen).
    UI::Screens::ScreenManager* screenManager = nullptr;

    template <class V> void Fields(V& v)
    {
        v("backImage", backImage);
        v("middleImage", middleImage);
        v("middle", middle);
        v("touchPointModeMode", touchPointModeMode);
        v("screenManager", screenManager);
        v("_isTouched", _isTouched);
        v("_direction", _direction);
        v("_directionMagnitude", _directionMagnitude);
    }

    /// Touched, and the direction is not the zero vector.
    bool HasInput() const;
    /// The direction on the ground plane: (x, 0, y) of the stick, length 0 to 1.
    engine::Vector3 DirectionXZ() const { return {_direction.x, 0.0f, _direction.y}; }
    /// Whether a finger (or the virtual stick) holds the stick.
    bool IsTouched() const { return _isTouched; }
    /// The direction's length, 0 to 1.
    float DirectionMagnitude() const { return _directionMagnitude; }
    /// The touch origin in screen pixels.
    engine::Vector2 TouchPosition() const { return _touchPosition; }
    /// Fades the stick in.
    void ShowJoy();
    /// Fades the stick out.
    void HideJoy();

    /// Becomes the instance; takes its rectangles.
    void Awake() override;
    /// Follows the finger.
    void Update() override;
    /// Leaves the instance slot.
    void OnDestroy() override;

private:
    void StartTouch(const engine::Vector2& screenPoint);
    void EndTouch();
    void PlaceAt(const engine::Vector2& screenPoint);
    void SetDirection(engine::Vector2 direction);
    void Fade(float alpha);

    engine::Handle<engine::RectTransform> _rect;
    engine::Handle<engine::RectTransform> _canvasRect;
    engine::Vector2 _touchPosition;
    bool _isTouched = false;
    bool _byStick = false;
    engine::Vector2 _directionInPixels;
    engine::Vector2 _direction;
    float _directionMagnitude = 0.0f;
};
