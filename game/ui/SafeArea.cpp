/*
 * Fits a panel into the device's safe area once, from whichever comes first: Awake or a SetActive
 * call. Initialize caches the handles that the other methods read, then lets the virtual
 * ApplySafeArea set the anchors.
 */
#include "game/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace UI
{

SILK_REGISTER_COMPONENT(SafeArea);

bool SafeArea::Active() const
{
    // The handle is empty until Initialize has run, so the owner is asked directly before then.
    engine::GameObject* object = _gameObject.Get();
    return object ? object->ActiveSelf() : GetGameObject().ActiveSelf();
}

void SafeArea::Awake()
{
    Initialize();
}

void SafeArea::Initialize()
{
    if (_isInitialized) return;
    // Set before the work below, so an ApplySafeArea override that calls SetActive does not start
    // it again.
    _isInitialized = true;
    _panel = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
    _gameObject = engine::Handle<engine::GameObject>(&GetGameObject());
    const engine::Rect area = engine::Screen::Of(GetWorld()).SafeArea();
    if (engine::SafeArea::ShouldApply(area)) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(const engine::Rect& safeAreRect)
{
    engine::RectTransform* panel = _panel.Get();
    if (!panel) return;
    const engine::Screen& screen = engine::Screen::Of(GetWorld());
    engine::SafeArea::Apply(*panel, safeAreRect, static_cast<float>(screen.Width()),
                            static_cast<float>(screen.Height()));
}

void SafeArea::SetActive(bool value)
{
    Initialize();
    if (engine::GameObject* object = _gameObject.Get()) object->SetActive(value);
}

} // namespace UI
