/*
 * Turns a finger or the device's virtual stick into a direction of length 0 to 1 and moves the
 * knob to match. Update decides each frame who steers: it ends the hold off the game screen, lets
 * the virtual stick steer while no finger is down, and otherwise starts, follows or ends a touch.
 * _isTouched and _byStick record who holds the stick, and _touchPosition keeps the origin in
 * screen pixels. SetDirection and EndTouch write the direction that HasInput reads.
 */
#include "game/ui/hud/CustomJoystick.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/util/TweenExtensions.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"

#include <cmath>

SILK_REGISTER_COMPONENT(CustomJoystick);

namespace
{

engine::Vector2 ToVector(const engine::InputVector2& v)
{
    return {v.x, v.y};
}

} // namespace

CustomJoystick* CustomJoystick::Instance()
{
    return engine::SingleInstances::Current().Get<CustomJoystick>();
}

void CustomJoystick::Awake()
{
    engine::SingleInstances::Of(GetWorld()).ClaimLast(*this);
    _rect = GetComponent<engine::RectTransform>();
    // The parent's rectangle is the plane PlaceAt projects into; without a parent it stays empty
    // and PlaceAt moves nothing.
    if (engine::Transform* parent = GetTransform().Parent())
        _canvasRect = parent->GetGameObject().GetComponent<engine::RectTransform>();
}

void CustomJoystick::OnDestroy()
{
    engine::SingleInstances::Of(GetWorld()).Release(*this);
}

bool CustomJoystick::HasInput() const
{
    const float x = _direction.x;
    const float y = _direction.y;
    // The squared length is compared, so 1e-10 stands for a length of 1e-5; anything shorter
    // counts as no input.
    return _isTouched && x * x + y * y >= 1e-10f;
}

void CustomJoystick::Update()
{
    engine::World& world = GetWorld();
    UI::Screens::BaseScreen* current = screenManager ? screenManager->CurrentScreen() : nullptr;
    // The cast of a null screen is null too, so a missing manager or screen ends the hold like any
    // other screen.
    if (!dynamic_cast<UI::Screens::GameScreen*>(current))
    {
        if (_isTouched) EndTouch();
        return;
    }

    const engine::Input& input = world.GetInput();
    const bool fingerDown = input.TouchCount() > 0 || input.GetMouseButton(0);
    const engine::Vector2 pointer =
        input.TouchCount() > 0 ? ToVector(input.GetTouch(0).position) : ToVector(input.MousePosition());

    if (!fingerDown)
    {
        // No finger: the device's virtual stick steers while it is off centre.
        const engine::Vector2 axis = ToVector(input.StickAxis());
        // The finite test matters for an infinite axis: it would pass the length test, and scaling
        // it by its own length would give NaN.
        if (std::isfinite(axis.x) && std::isfinite(axis.y) && axis.x * axis.x + axis.y * axis.y >= 1e-10f)
        {
            if (!_isTouched) ShowJoy();
            _isTouched = true;
            _byStick = true;
            const float length = axis.Magnitude();
            // A longer axis is cut to the rim: (3, 4) has length 5, so it is multiplied by 36 and
            // becomes (108, 144), of length 180.
            SetDirection(length > 1.0f ? axis * (RADIUS / length) : axis * RADIUS);
            return;
        }
    }
    // The virtual stick held until now and has centred, or a finger came down. Its hold must end
    // first: with _isTouched still set, StartTouch would be skipped and the finger measured from
    // an old origin.
    if (_byStick)
    {
        EndTouch();
        if (!fingerDown) return;
    }

    // The interface is tested only before a touch starts, so a running touch keeps steering when
    // it slides over a button.
    if (!_isTouched && fingerDown && !engine::EventSystem::Of(world).IsTouchOverInterface(0))
        StartTouch(pointer);
    if (!_isTouched) return;
    if (!fingerDown)
    {
        EndTouch();
        return;
    }

    const float screenWidth = static_cast<float>(engine::Screen::Of(world).Width());
    _directionInPixels = pointer - _touchPosition;
    // Pixels become reference units: on a screen 768 pixels wide, an offset of 45 pixels becomes
    // 90 units.
    engine::Vector2 direction = _directionInPixels * (REFERENCE_WIDTH / screenWidth);
    const double length = std::hypot(static_cast<double>(direction.x), static_cast<double>(direction.y));
    // A screen width of zero also ends here, because it makes the scale factor infinite.
    if (!std::isfinite(length))
    {
        engine::Log::Info("[CustomJoystick] A touch position that is not a number is read as the centre");
        SetDirection({0.0f, 0.0f});
        return;
    }
    if (length > RADIUS)
    {
        const engine::Vector2 unit(static_cast<float>(direction.x / length),
                                   static_cast<float>(direction.y / length));
        if (touchPointModeMode == TouchPointMode::Dynamic)
        {
            // The overshoot is in reference units: back to pixels before it moves the pixel origin.
            const engine::Vector2 overshoot = direction - unit * RADIUS;
            // With 200 units to the right on a 768-pixel screen, the overshoot is 20 units, so the
            // origin moves 10 pixels right and the finger is again exactly 180 units away.
            _touchPosition = _touchPosition + overshoot * (screenWidth / REFERENCE_WIDTH);
            PlaceAt(_touchPosition);
        }
        direction = unit * RADIUS;
    }
    SetDirection(direction);
}

// Expects reference units no longer than RADIUS, as Update clamps them; (0, 180) is stored as (0,
// 1).
void CustomJoystick::SetDirection(engine::Vector2 direction)
{
    if (engine::RectTransform* knob = middle.Get()) knob->SetAnchoredPosition(direction);
    _direction = direction / RADIUS;
    _directionMagnitude = _direction.Magnitude();
}

void CustomJoystick::StartTouch(const engine::Vector2& screenPoint)
{
    ShowJoy();
    _isTouched = true;
    _byStick = false;
    _touchPosition = screenPoint;
    PlaceAt(screenPoint);
}

void CustomJoystick::PlaceAt(const engine::Vector2& screenPoint)
{
    engine::RectTransform* rect = _rect.Get();
    engine::RectTransform* canvas = _canvasRect.Get();
    if (!rect || !canvas) return;
    // Placed by the point in the canvas's plane, so the stick sits under the finger whatever its anchors.
    engine::Vector3 world;
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*canvas, screenPoint, nullptr,
                                                                         world))
        rect->GetTransform().SetPosition(world);
}

// The direction is cleared at once, so HasInput turns false while the images are still fading.
void CustomJoystick::EndTouch()
{
    HideJoy();
    _isTouched = false;
    _byStick = false;
    _direction = {0.0f, 0.0f};
    _directionMagnitude = 0.0f;
    if (engine::RectTransform* knob = middle.Get()) knob->SetAnchoredPosition({0.0f, 0.0f});
}

void CustomJoystick::Fade(float alpha)
{
    for (engine::Image* image : {backImage.Get(), middleImage.Get()})
    {
        if (!image) continue;
        image->GetGameObject().SetActive(true);
        // The tint returns to white but the present alpha stays, so a fade reversed halfway goes
        // on from where it was.
        image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, image->Alpha()));
        Extensions::TweenExtensions::AlphaTo(*image, alpha, FADE_DURATION);
    }
}

void CustomJoystick::ShowJoy()
{
    Fade(SHOWN_ALPHA);
}

void CustomJoystick::HideJoy()
{
    Fade(0.0f);
}
