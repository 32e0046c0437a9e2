/*
 * Holds the scene's main canvas, camera and floating texts, and serves the other interface code
 * through Instance and two provided interfaces. Conversions fetch the canvas rectangle and camera
 * through Canvas and MainCamera, then delegate the maths to ScreenTools. Both floating texts go
 * through ShowText, which clears old tweens before starting new ones; later fades switch the
 * text's object off when they finish.
 */
#include "game/ui/UIManager.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/util/TweenExtensions.h"
#include "game/ui/ScreenTools.h"

SILK_REGISTER_COMPONENT(UIManager);

namespace
{


// The pop of a text shown over a world point.
constexpr float SHOW_SCALE_DURATION = 0.4f;
constexpr float FULL_TEXT_FADE_IN = 0.5f;
constexpr float FULL_TEXT_HIDE_DELAY = 0.8f;
constexpr float FULL_TEXT_FADE_OUT = 0.2f;
constexpr float LEVEL_UP_FADE_IN = 0.3f;
// Counted from the show, not from the end of the fade-in: the text is opaque from 0.3 s to 0.8 s,
// then rises and fades until 1.3 s.
constexpr float LEVEL_UP_HOLD = 0.8f;
constexpr float LEVEL_UP_RISE = 300.0f;
constexpr float LEVEL_UP_RISE_DURATION = 0.5f;

// Ends whatever an earlier show or hide left running on the text, so two animations never fight over it.
void KillTextTweens(engine::TweenManager& tweens, engine::Text& text)
{
    tweens.KillByTarget(&text);
    tweens.KillByTarget(&text.GetTransform());
    if (engine::RectTransform* rect = text.GetRectTransform()) tweens.KillByTarget(rect);
}

} // namespace

UIManager* UIManager::Instance()
{
    return engine::SingleInstances::Current().Get<UIManager>();
}

void UIManager::Awake()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    // Only the instance that wins the claim offers itself as the two canvases, so they and
    // Instance lead to the same manager.
    if (instances.ClaimFirst(*this))
    {
        instances.Provide<IHealthBarCanvas>(*this);
        instances.Provide<INotifyCanvas>(*this);
    }
}

void UIManager::Start()
{
    // Drops any rectangle cached by a call made before Start, then fills the cache again from the
    // current canvas.
    canvasRect.Reset();
    Canvas();
}

void UIManager::OnDestroy()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    instances.Release(*this);
    instances.Release<IHealthBarCanvas>(*this);
    instances.Release<INotifyCanvas>(*this);
}

engine::Vector2 UIManager::CanvasSize() const
{
    const engine::RectTransform* rect = Canvas();
    return rect ? rect->Size() : engine::Vector2();
}

engine::RectTransform* UIManager::Canvas() const
{
    // The cache is mutable so that const conversions can fill it; once the cached rectangle is
    // destroyed the handle reads null and the lookup runs again.
    if (engine::RectTransform* rect = canvasRect.Get()) return rect;
    engine::Canvas* main = canvas.Get();
    if (!main) return nullptr;
    canvasRect = engine::Handle<engine::RectTransform>(&main->GetRectTransform());
    return canvasRect.Get();
}

engine::Camera* UIManager::MainCamera() const
{
    if (engine::Camera* camera = mainCamera.Get()) return camera;
    // Looked up on each call and not cached, so a change of the world's main camera is picked up
    // at once.
    return engine::Camera::Main(GetWorld());
}

void UIManager::SetCanvas(engine::Canvas* value)
{
    canvas = engine::Handle<engine::Canvas>(value);
    // Without this, Canvas would go on returning the previous canvas's rectangle while that one
    // lives.
    canvasRect.Reset();
}

void UIManager::SetMainCamera(engine::Camera* value)
{
    mainCamera = engine::Handle<engine::Camera>(value);
}

void UIManager::SetTexts(engine::Text* full, engine::Text* levelUp)
{
    fullText = engine::Handle<engine::Text>(full);
    levelUpText = engine::Handle<engine::Text>(levelUp);
}

engine::Vector2 UIManager::WorldToCanvasPosition(const engine::Vector3& position) const
{
    engine::RectTransform* rect = Canvas();
    if (!rect) return engine::Vector2::Zero;
    // The camera may be null here; ScreenTools then takes the point's x and y as pixels.
    return ScreenTools::WorldToCanvasPosition(MainCamera(), position, *rect, true);
}

engine::Vector3 UIManager::CanvasToWorldPosition(const engine::Vector2& canvasPosition,
                                                 float distanceFromCamera) const
{
    engine::RectTransform* rect = Canvas();
    engine::Camera* camera = MainCamera();
    if (!rect || !camera) return engine::Vector3::Zero;
    return ScreenTools::CanvasToWorldPosition(*camera, canvasPosition, *rect, distanceFromCamera);
}

engine::Vector3 UIManager::GetInverseCanvasToWorld(const engine::Vector2& worldPosition) const
{
    engine::RectTransform* rect = Canvas();
    engine::Camera* camera = MainCamera();
    if (!rect || !camera) return engine::Vector3::Zero;
    // Three changes of space: from the element's world position to canvas-local, from there to a
    // world point at the fixed depth, and finally into the camera's local space, so the result
    // stays valid relative to the camera as it moves.
    const engine::Vector3 local =
        rect->InverseTransformPoint(engine::Vector3(worldPosition.x, worldPosition.y, 0.0f));
    const engine::Vector3 world =
        CanvasToWorldPosition(engine::Vector2(local.x, local.y), INVERSE_CANVAS_DISTANCE);
    return camera->GetTransform().InverseTransformPoint(world);
}

bool UIManager::IsPointOffScreen(const engine::Vector2& canvasPosition) const
{
    engine::RectTransform* rect = Canvas();
    if (!rect) return false;
    // Positions are measured from the canvas centre. On a 1080 x 1920 canvas the limits are 540
    // and 960: (540, 0) is still on screen and (541, 0) is off. Without a canvas nothing counts as
    // off screen.
    const engine::Vector2 half = rect->Size() * 0.5f;
    return canvasPosition.x < -half.x || canvasPosition.x > half.x || canvasPosition.y < -half.y ||
           canvasPosition.y > half.y;
}

void UIManager::ShowText(engine::Text& text, const engine::Vector3& position, const engine::Vector2& offset,
                         float fadeDuration)
{
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // Must come before the placement below, or a rise left from an earlier show would keep moving
    // the text away from its new position.
    KillTextTweens(tweens, text);
    engine::Transform& transform = text.GetTransform();
    if (engine::RectTransform* rect = text.GetRectTransform())
        rect->SetAnchoredPosition(WorldToCanvasPosition(position) + offset);
    // Starts from zero on each show; OutBack overshoots the full size and settles back, which
    // makes the pop.
    transform.SetLocalScale(engine::Vector3::Zero);
    tweens.Scale(transform, engine::Vector3(1.0f, 1.0f, 0.0f), SHOW_SCALE_DURATION)
        .SetEase(engine::Ease::OutBack);
    text.GetGameObject().SetActive(true);
    // An earlier show may have left the alpha at any value, so the fade-in is given a fixed start.
    text.SetAlpha(0.0f);
    Extensions::TweenExtensions::AlphaTo(text, 1.0f, fadeDuration);
}

void UIManager::ShowFullText(const engine::Vector3& position)
{
    if (fullTextIsActive) return;
    engine::Text* text = fullText.Get();
    if (!text) return;
    // Set only once the text is known to exist, so without one FullTextIsActive stays false.
    fullTextIsActive = true;
    ShowText(*text, position, engine::Vector2(0.0f, FULL_TEXT_OFFSET), FULL_TEXT_FADE_IN);
}

void UIManager::HideFullText()
{
    if (!fullTextIsActive) return;
    // Cleared before the fade has run, so a ShowFullText call during the delay is accepted and
    // restarts the text instead of being ignored.
    fullTextIsActive = false;
    engine::Text* text = fullText.Get();
    if (!text) return;
    engine::Handle<engine::GameObject> object(&text->GetGameObject());
    Extensions::TweenExtensions::AlphaTo(*text, 0.0f, FULL_TEXT_FADE_OUT)
        .SetDelay(FULL_TEXT_HIDE_DELAY)
        .SetEase(engine::Ease::InSine)
        .OnComplete(
            [object]
            {
                if (engine::GameObject* o = object.Get()) o->SetActive(false);
            });
}

// Has no active flag, unlike the stack-full text: a second call while the text shows restarts it
// at the new point.
void UIManager::ShowLevelUpText(const engine::Vector3& position)
{
    engine::Text* text = levelUpText.Get();
    if (!text) return;
    ShowText(*text, position, engine::Vector2(0.0f, LEVEL_UP_TEXT_OFFSET), LEVEL_UP_FADE_IN);
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Handle<engine::GameObject> object(&text->GetGameObject());
    auto hide = [object]
    {
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    };
    auto fade = Extensions::TweenExtensions::AlphaTo(*text, 0.0f, LEVEL_UP_RISE_DURATION)
                    .SetDelay(LEVEL_UP_HOLD)
                    .SetEase(engine::Ease::InSine);
    engine::RectTransform* rect = text->GetRectTransform();
    if (!rect)
    {
        // With no rectangle there is no rise, so the fade has to switch the object off. Otherwise
        // the rise does it, and both end at the same moment.
        fade.OnComplete(hide);
        return;
    }
    engine::Handle<engine::RectTransform> handle(rect);
    tweens
        .To<float>([handle] { return handle ? handle->AnchoredPosition().y : 0.0f; },
                   [handle](const float& y)
                   {
                       if (engine::RectTransform* r = handle.Get()) r->SetAnchoredPositionY(y);
                   },
                   LEVEL_UP_RISE, LEVEL_UP_RISE_DURATION)
        .SetRelative()
        .SetTarget(rect)
        .SetDelay(LEVEL_UP_HOLD)
        .SetEase(engine::Ease::InSine)
        .OnComplete(hide);
}

std::string UIManager::ConvertFloat(float value)
{
    return Format(engine::ConvertFloat(static_cast<double>(value)));
}

std::string UIManager::Format(std::string_view text)
{
    // Replaces each comma, not just the first: "1,5K" becomes "1.5K" and "1,234,5" becomes
    // "1.234.5".
    return engine::Replace(text, ",", ".");
}
