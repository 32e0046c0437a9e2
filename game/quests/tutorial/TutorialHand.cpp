/*
 * Pops up, bobs and shrinks a hand picture by moving a parent rectangle and tweening the picture
 * inside it. Both ShowHand overloads end in Show, which places the parent, puts the picture back
 * at its start position plus handOffset and starts the tweens. The tweens and the delayed hide
 * share the picture's transform as their target, so a kill by that target clears the earlier
 * request before a new one begins. The start position must be read before the first show moves the
 * picture.
 */
#include "game/quests/tutorial/TutorialHand.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventsManager.h"

#include <cmath>

namespace QuestSystem
{

SILK_REGISTER_COMPONENT(TutorialHand);

namespace
{
// An Euler angle as a positive number of degrees below 360.
float Positive(float degrees)
{
    // fmod keeps the sign of its input, so a negative angle needs one more turn: -30 stays -30 and
    // becomes 330, while 725 becomes 5.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
} // namespace

void TutorialHand::Start()
{
    // Show may already have run this. A second pass would read a position shifted by handOffset
    // and subscribe again.
    if (started) return;
    if (engine::Image* picture = hand.Get())
        if (engine::RectTransform* rect = picture->GetRectTransform()) _startPosition = rect->AnchoredPosition();
    started = true;
    if (eventsManager)
    {
        // The handle turns null once the hand is gone, and the lambda picks the position overload
        // of ShowHand.
        engine::Handle<TutorialHand> self(this);
        showConnection = eventsManager->OnShowTutorialHand.Add(this,
                                                               [self](engine::Vector3 position)
                                                               {
                                                                   if (TutorialHand* owner = self.Get())
                                                                       owner->ShowHand(position);
                                                               });
        hideConnection = eventsManager->OnHideTutorialHand.Add(this, &TutorialHand::Hide);
    }
}

void TutorialHand::OnDestroy()
{
    // The bob loops without end and a delayed hide may still be waiting, so neither can be left to
    // finish alone.
    KillTweens();
    showConnection.Disconnect();
    hideConnection.Disconnect();
}

void TutorialHand::KillTweens()
{
    if (engine::Image* picture = hand.Get())
        engine::TweenManager::Of(GetWorld()).KillByTarget(&picture->GetTransform());
}

engine::Vector3 TutorialHand::Position() const
{
    const engine::RectTransform* parent = rectParent.Get();
    return parent ? parent->GetTransform().Position() : engine::Vector3();
}

void TutorialHand::ShowHand(QuestType questType, float zRotation)
{
    // Other quest kinds leave this null; the hand then appears wherever its parent already stands.
    engine::RectTransform* place = nullptr;
    switch (questType)
    {
    case QuestType::PlantEgg:
        place = chooseSpiderDialog.Get();
        break;
    case QuestType::UnlockKnight:
        place = mutagenButton.Get();
        break;
    case QuestType::UpgradeYourself:
        place = meatButton.Get();
        break;
    default:
        break;
    }
    // Passing false ties the animation to scaled game time, unlike the position overload.
    Show(place, nullptr, zRotation, false);
}

void TutorialHand::ShowHand(const engine::Vector3& position)
{
    Show(nullptr, &position, DEFAULT_Z_ROTATION, true);
}

void TutorialHand::Show(engine::RectTransform* place, const engine::Vector3* position, float zRotation, bool unscaled)
{
    engine::Image* picture = hand.Get();
    engine::RectTransform* parent = rectParent.Get();
    if (!picture || !parent) return;
    // A show before the start would take the shown place as the start position.
    if (!started) Start();
    IsVisible = true;
    engine::Transform& parentTransform = parent->GetTransform();
    // The x and y angles come from the picture; only z is replaced by the requested turn.
    const engine::Vector3 euler = picture->GetTransform().EulerAngles();
    parentTransform.SetEulerAngles(engine::Vector3(Positive(euler.x), Positive(euler.y), zRotation));
    if (place)
        parentTransform.SetPosition(place->GetTransform().Position());
    else if (position)
        parentTransform.SetPosition(*position);
    engine::RectTransform* rect = picture->GetRectTransform();
    // Built from the stored start, not the current position, because an interrupted bob can leave
    // the picture up to BOB_DEPTH lower and repeated shows would drift.
    if (rect) rect->SetAnchoredPosition(_startPosition + handOffset);
    picture->GetGameObject().SetActive(true);

    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Transform& handTransform = picture->GetTransform();
    // Must come before the new tweens, which have the same target and would be killed with the old
    // ones.
    tweens.KillByTarget(&handTransform);
    tweens.Scale(handTransform, 1.0f, SCALE_DURATION).SetEase(engine::Ease::OutBack).SetUnscaled(unscaled);
    if (!rect) return;
    engine::Handle<engine::RectTransform> bobbing(rect);
    // With a start y of 0 and an offset of -30, the bob runs between -30 and -90. Its delay equals
    // the pop-up time, so the two follow each other.
    const float top = rect->AnchoredPosition().y;
    tweens
        .Value<float>(top, top - BOB_DEPTH, BOB_DURATION,
                      [bobbing](float y)
                      {
                          if (engine::RectTransform* r = bobbing.Get()) r->SetAnchoredPositionY(y);
                      })
        .SetTarget(&handTransform)
        .SetDelay(SCALE_DURATION)
        .SetEase(engine::Ease::OutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUnscaled(unscaled);
}

void TutorialHand::HideHand(float delay)
{
    engine::Image* picture = hand.Get();
    if (!picture) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Handle<TutorialHand> self(this);
    // The wait is a tween of the hand itself, so a show that comes before it ends cancels it.
    tweens
        .DelayedCall(delay,
                     [self]
                     {
                         TutorialHand* owner = self.Get();
                         engine::Image* image = owner ? owner->hand.Get() : nullptr;
                         if (!image) return;
                         engine::TweenManager& all = engine::TweenManager::Of(owner->GetWorld());
                         engine::Transform& handTransform = image->GetTransform();
                         // Clears the bob before the shrink is created; in the other order the
                         // shrink would be killed too.
                         owner->KillTweens();
                         owner->IsVisible = false;
                         engine::Handle<engine::GameObject> object(&image->GetGameObject());
                         all.Scale(handTransform, 0.0f, SCALE_DURATION)
                             .SetUnscaled(true)
                             .OnComplete(
                                 [object]
                                 {
                                     if (engine::GameObject* o = object.Get()) o->SetActive(false);
                                 });
                     },
                     true)
        .SetTarget(&picture->GetTransform());
}

void TutorialHand::Hide()
{
    // IsVisible stays true while a delayed hide waits, so this can still overtake a longer delay.
    if (IsVisible) HideHand(0.0f);
}

} // namespace QuestSystem
