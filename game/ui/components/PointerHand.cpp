/*
 * Supplies what the hand widgets build on: cached parts, centring, pointer following, the press
 * sound and tween clean-up. EnsureParts fills three handles that the other methods resolve anew at
 * each call, so a part that is missing is skipped. Awake normally runs it, and a method that may
 * be called earlier has to call it first.
 */
#include "game/ui/components/PointerHand.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ui/UIManager.h"

void PointerHand::Awake()
{
    EnsureParts();
}

void PointerHand::EnsureParts()
{
    // The rectangle's handle stands for all three parts: once it is set, later calls cost nothing
    // and leave the hand and sound handles alone.
    if (_transform) return;
    _transform = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
    engine::Image* hand = nullptr;
    // The search starts at the children, so an image on the widget itself is not taken for the
    // hand; with no image below, the handle stays empty.
    for (engine::Transform* child : GetTransform().Children())
        if ((hand = child->GetGameObject().GetComponentInChildren<engine::Image>(true))) break;
    _hand = engine::Handle<engine::Image>(hand);
    _audio = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

void PointerHand::CentreWidget()
{
    engine::RectTransform* rect = _transform.Get();
    if (!rect) return;
    const engine::Vector2 centre(0.5f, 0.5f);
    rect->SetAnchors(centre, centre);
    rect->SetPivot(centre);
    rect->GetTransform().SetLocalEulerAngles(engine::Vector3::Zero);
}

void PointerHand::FollowPointer()
{
    engine::RectTransform* rect = _transform.Get();
    UIManager* ui = UIManager::Instance();
    engine::RectTransform* canvas = ui ? ui->Canvas() : nullptr;
    if (!rect || !canvas) return;
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *canvas, GetWorld().GetInput().MousePosition(), nullptr, local))
        rect->SetAnchoredPosition(local);
}

void PointerHand::PlayPressSound()
{
    engine::AudioSource* audio = _audio.Get();
    if (audio && !audio->IsPlaying()) audio->Play();
}

void PointerHand::KillTweens()
{
    engine::TweenManager* tweens = GetWorld().FindService<engine::TweenManager>();
    if (!tweens) return;
    // A tween may be registered under the transform or under the rectangle, so both are cleared
    // for each object.
    tweens->KillByTarget(&GetTransform());
    if (engine::RectTransform* rect = _transform.Get()) tweens->KillByTarget(rect);
    if (engine::Image* hand = _hand.Get())
    {
        tweens->KillByTarget(&hand->GetTransform());
        if (engine::RectTransform* rect = hand->GetRectTransform()) tweens->KillByTarget(rect);
    }
}
