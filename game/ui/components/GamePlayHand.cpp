/*
 * Drives an on-screen hand in one of two ways, chosen by the inherited isCreative. In creative
 * mode the widget is centred, then follows the pointer and scales with the mouse button. Otherwise
 * Start sets the hand image swinging, and the next Update ends the swing and deactivates the
 * object.
 */
#include "game/ui/components/GamePlayHand.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

SILK_REGISTER_COMPONENT(GamePlayHand);

namespace
{
const engine::Vector2 HINT_POSITION(-60.0f, 90.0f);
}

void GamePlayHand::Start()
{
    if (isCreative)
    {
        CentreWidget();
        return;
    }
    engine::Image* hand = _hand.Get();
    engine::RectTransform* rect = hand ? hand->GetRectTransform() : nullptr;
    // With no hand image there is nothing to swing, and the hint stays empty.
    if (!rect) return;
    engine::Handle<engine::RectTransform> handle(rect);
    // Swings back and forth between the rectangle's own position and HINT_POSITION, one second
    // each way. With -1 loops it has no end of its own, so it runs until killed. The accessors
    // check the handle each time because the rectangle may go first.
    hint = engine::TweenManager::Of(GetWorld())
               .To<engine::Vector2>([handle]
                                    { return handle ? handle->AnchoredPosition() : engine::Vector2::Zero; },
                                    [handle](const engine::Vector2& value)
                                    {
                                        if (engine::RectTransform* r = handle.Get())
                                            r->SetAnchoredPosition(value);
                                    },
                                    HINT_POSITION, HINT_DURATION)
               .SetTarget(rect)
               .SetEase(engine::Ease::InSine)
               .SetLoops(-1, engine::LoopType::Yoyo);
}

void GamePlayHand::Update()
{
    if (!isCreative)
    {
        hint.Kill();
        GetGameObject().SetActive(false);
        return;
    }
    FollowPointer();
    const engine::Input& input = GetWorld().GetInput();
    engine::Transform& transform = GetTransform();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    if (input.GetMouseButtonDown(0))
    {
        PlayPressSound();
        // Tweens left from a quick earlier press would pull at the same scale, so they go first
        // and the squeeze runs from 1 to 0.9.
        KillTweens();
        transform.SetLocalScale(engine::Vector3::One);
        tweens.Scale(transform, PRESSED_SCALE, PRESS_DURATION);
    }
    if (input.GetMouseButtonUp(0))
    {
        transform.SetLocalScale(engine::Vector3::One * PRESSED_SCALE);
        tweens.Scale(transform, 1.0f, PRESS_DURATION);
    }
}

void GamePlayHand::ChangeHand(bool isHandDown)
{
    if (engine::Image* hand = _hand.Get()) hand->SetSprite(isHandDown ? handDown : handUp);
}
