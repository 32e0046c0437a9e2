/*
 * Runs the white hand in one of two ways. In creative mode Start centres the widget and Update
 * moves it with the pointer each frame; otherwise Update does nothing and the hand image stays
 * inactive until ShowHand. ShowHand and HideHand animate the image's own transform, while the
 * widget carries position and rotation, so the swing runs along the widget's turned axis. Each of
 * the two kills the other's tweens before starting its own.
 */
#include "game/ui/components/WhiteHand.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

SILK_REGISTER_COMPONENT(WhiteHand);

namespace
{
// Where the hand image sits in creative mode.
const engine::Vector3 CREATIVE_HAND_POSITION(0.0f, -60.0f, 0.0f);
} // namespace

void WhiteHand::Start()
{
    engine::Image* hand = _hand.Get();
    if (!isCreative)
    {
        if (hand) hand->GetGameObject().SetActive(false);
        // Returning here leaves the widget's anchors, pivot and rotation as authored.
        return;
    }
    CentreWidget();
    if (!hand) return;
    hand->GetTransform().SetLocalScale(engine::Vector3::One);
    hand->GetTransform().SetLocalPosition(CREATIVE_HAND_POSITION);
}

void WhiteHand::Update()
{
    if (!isCreative) return;
    FollowPointer();
    const engine::Input& input = GetWorld().GetInput();
    if (engine::Image* hand = _hand.Get()) hand->SetSprite(input.GetMouseButton(0) ? handDown : handUp);
    if (input.GetMouseButtonDown(0)) PlayPressSound();
}

void WhiteHand::ShowHand(const engine::Vector2& position, float zRotation)
{
    // The widget can be shown before its Awake has run, so the parts are taken here if needed.
    EnsureParts();
    engine::Vector3 angles = GetTransform().LocalEulerAngles();
    angles.z = zRotation;
    GetTransform().SetLocalEulerAngles(angles);
    if (engine::RectTransform* rect = _transform.Get()) rect->SetAnchoredPosition(position);
    engine::Image* hand = _hand.Get();
    if (!hand) return;
    // A second show starts over instead of running two swings at once.
    KillTweens();
    engine::Transform& handTransform = hand->GetTransform();
    hand->GetGameObject().SetActive(true);
    handTransform.SetLocalPosition(engine::Vector3(0.0f, SHOWN_Y, 0.0f));
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // The scale grows from whatever it is now, which is 0 after a completed HideHand.
    tweens.Scale(handTransform, SHOWN_SCALE, SCALE_DURATION).SetEase(engine::Ease::OutBack);
    // The swing waits out the 0.3 seconds of growing, then moves from -350 to -200 in one second
    // and back in the next, repeating until KillTweens.
    tweens.LocalMoveY(handTransform, SWING_Y, SWING_DURATION)
        .SetDelay(SCALE_DURATION)
        .SetEase(engine::Ease::InSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void WhiteHand::HideHand()
{
    EnsureParts();
    // The swing has no end of its own, and a growing tween still running would work against the
    // shrinking one.
    KillTweens();
    engine::Image* hand = _hand.Get();
    if (!hand) return;
    // The image's object may be destroyed before the shrink completes, so the callback resolves a
    // handle.
    engine::Handle<engine::GameObject> object(&hand->GetGameObject());
    engine::TweenManager::Of(GetWorld())
        .Scale(hand->GetTransform(), 0.0f, SCALE_DURATION)
        .OnComplete(
            [object]
            {
                if (engine::GameObject* o = object.Get()) o->SetActive(false);
            });
}
