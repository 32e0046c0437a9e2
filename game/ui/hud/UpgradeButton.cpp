/*
 * Shows and hides HUD buttons and runs the arrow that bounces over them. ToggleVisibility scales a
 * button in and may then call Bounce, which starts a routine that queues tween sequences on the
 * arrow until ResetBounce ends it. The flag `bouncing` records that a bounce is wanted, while
 * `bounceHandle` follows the routine itself. The two derived buttons wrap these steps, one with a
 * background change and the other with a badge driven by level-ups.
 */
#include "game/ui/hud/UpgradeButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/world/army/ArmyController.h"

namespace UI::Components::HUD
{

SILK_REGISTER_COMPONENT(UpgradeButton);
SILK_REGISTER_COMPONENT(PlayerUpgradeButton);
SILK_REGISTER_COMPONENT(ArachnariumButton);

namespace
{
constexpr float APPEAR = 0.3f;
constexpr float ARROW_IN = 0.2f;
constexpr float CYCLE_STEP = 0.4f;
constexpr float LIFT = 10.0f;
} // namespace

bool UpgradeButton::IsActive() const
{
    return GetGameObject().ActiveSelf();
}

void UpgradeButton::Start()
{
    // Both the lift and the return in ResetBounce measure from this point, so a derived Start has
    // to call this one before any bounce.
    if (engine::RectTransform* a = arrow.Get()) arrowStartPoint = a->AnchoredPosition();
}

void UpgradeButton::OnEnable()
{
    // A bounce stops with the object; it goes on from the start when the button is back.
    if (bouncing && !bounceHandle.IsRunning()) bounceHandle = StartRoutine(BounceRoutine());
}

void UpgradeButton::OnDestroy()
{
    if (engine::Button* b = button.Get()) b->RemoveAllListeners();
}

void UpgradeButton::AddListener(std::function<void()> action)
{
    if (engine::Button* b = button.Get()) b->AddListener(this, std::move(action));
}

void UpgradeButton::ToggleVisibility(bool value, bool withAnimation)
{
    if (!value)
    {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    engine::Transform& t = GetTransform();
    t.SetLocalScale(engine::Vector3(0, 0, 0));
    // The button may be destroyed during the scale-in, so the completion holds a handle and tests
    // it instead of keeping `this`.
    engine::Handle<UpgradeButton> self(this);
    engine::TweenManager::Of(GetWorld())
        .Scale(t, 1.0f, APPEAR)
        .SetEase(engine::Ease::InQuad)
        .OnComplete(
            [self, withAnimation]
            {
                // Bounce is virtual, so a derived button adds its own change here too. It also
                // tests the hierarchy, so a button hidden during the scale-in starts nothing.
                if (UpgradeButton* b = self.Get(); b && withAnimation) b->Bounce();
            });
}

void UpgradeButton::Bounce()
{
    if (bouncing || !GetGameObject().ActiveInHierarchy()) return;
    // The flag stays set when the object is switched off, and that is how OnEnable knows to start
    // the routine again. Only ResetBounce clears it.
    bouncing = true;
    bounceHandle = StartRoutine(BounceRoutine());
}

engine::Routine UpgradeButton::BounceRoutine()
{
    engine::RectTransform* a = arrow.Get();
    if (!a) co_return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    a->GetGameObject().SetActive(true);
    a->GetTransform().SetLocalScale(engine::Vector3(0, 0, 0));
    tweens.Scale(a->GetTransform(), 1.0f, ARROW_IN).SetEase(engine::Ease::OutSine);
    co_yield engine::WaitSeconds{ARROW_IN};
    for (;;)
    {
        // The arrow is fetched again after each wait, because it may have been destroyed
        // meanwhile.
        a = arrow.Get();
        if (!a) co_return;
        engine::Sequence scale = tweens.CreateSequence();
        scale.Append(tweens.Scale(a->GetTransform(), 1.1f, CYCLE_STEP).SetEase(engine::Ease::OutSine))
            .AppendInterval(CYCLE_STEP)
            .Append(tweens.Scale(a->GetTransform(), 1.0f, CYCLE_STEP).SetEase(engine::Ease::InSine))
            .SetTarget(a);
        // The lift starts from the recorded resting place and not from where the arrow is now, so
        // turns do not add up: with a resting y of 50 the arrow goes to 60 and back to 50.
        const float startY = arrowStartPoint.y;
        engine::Handle<engine::RectTransform> handle(a);
        auto getY = [handle] { return handle ? handle->AnchoredPosition().y : 0.0f; };
        auto setY = [handle](const float& y)
        {
            if (engine::RectTransform* r = handle.Get())
                r->SetAnchoredPosition(engine::Vector2(r->AnchoredPosition().x, y));
        };
        engine::Sequence move = tweens.CreateSequence();
        move.Append(tweens.To<float>(getY, setY, startY + LIFT, CYCLE_STEP).SetEase(engine::Ease::OutSine))
            .AppendInterval(CYCLE_STEP)
            .Append(tweens.To<float>(getY, setY, startY, CYCLE_STEP).SetEase(engine::Ease::InSine))
            .SetTarget(a);
        // The request is read once per turn, so after it is set up to 0.8 seconds can pass before
        // it is seen. ResetBounce is virtual, which lets a derived button restore its look as
        // well, and its KillByTarget reaches the two sequences made just above through their
        // target.
        if (BounceChecker)
        {
            ResetBounce();
            co_return;
        }
        co_yield engine::WaitSeconds{2 * CYCLE_STEP};
    }
}

void UpgradeButton::ResetBounce()
{
    // The routine is stopped first so that it queues no more sequences, and the flag is cleared so
    // that OnEnable does not revive the bounce.
    if (bounceHandle.IsRunning()) StopRoutine(bounceHandle);
    bounceHandle = engine::RoutineHandle{};
    bouncing = false;
    engine::RectTransform* a = arrow.Get();
    if (!a) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // This must come before the return move below, which carries the same target and would be
    // killed with the rest.
    tweens.KillByTarget(a);
    engine::Handle<engine::RectTransform> handle(a);
    const engine::Vector2 start = arrowStartPoint;
    tweens
        .To<engine::Vector2>([handle] { return handle ? handle->AnchoredPosition() : engine::Vector2(); },
                             [handle](const engine::Vector2& at)
                             {
                                 if (engine::RectTransform* r = handle.Get()) r->SetAnchoredPosition(at);
                             },
                             start, ARROW_IN)
        .SetTarget(a);
    tweens.Scale(a->GetTransform(), 0.0f, ARROW_IN)
        .OnComplete(
            [handle]
            {
                // The arrow is switched off only after it has shrunk to nothing, so it does not
                // vanish at full size.
                if (engine::RectTransform* r = handle.Get()) r->GetGameObject().SetActive(false);
            });
}

void PlayerUpgradeButton::Bounce()
{
    if (IsBouncing()) return;
    if (engine::Image* image = background.Get()) image->SetSprite(upgradeBackgroundSprite);
    UpgradeButton::Bounce();
}

void PlayerUpgradeButton::ResetBounce()
{
    if (engine::Image* image = background.Get()) image->SetSprite(backgroundSprite);
    UpgradeButton::ResetBounce();
}

bool ArachnariumButton::BadgeShown() const
{
    const engine::GameObject* badge = newObject.Get();
    return badge && badge->ActiveSelf();
}

void ArachnariumButton::Start()
{
    UpgradeButton::Start();
    if (playerModel) levelUpConnection = playerModel->OnLevelUp.Add(this, [this] { CheckNewSpiders(); });
}

void ArachnariumButton::OnDestroy()
{
    levelUpConnection = {};
    UpgradeButton::OnDestroy();
}

void ArachnariumButton::AddListener(std::function<void()> action)
{
    UpgradeButton::AddListener(std::move(action));
    // The base version is named on purpose: an unqualified call would come back to this override
    // and recurse.
    UpgradeButton::AddListener(
        [this]
        {
            if (engine::GameObject* badge = newObject.Get(); badge && badge->ActiveSelf()) badge->SetActive(false);
        });
}

void ArachnariumButton::ToggleVisibility(bool value, bool withAnimation)
{
    UpgradeButton::ToggleVisibility(value, withAnimation);
    CheckNewSpiders();
}

void ArachnariumButton::CheckNewSpiders()
{
    // A badge cleared by a tap comes back at the next level-up or ToggleVisibility if something
    // can still be unlocked.
    if (!armyController || !armyController->IsAnySpidersForUnlock()) return;
    if (engine::GameObject* badge = newObject.Get()) badge->SetActive(true);
}

} // namespace UI::Components::HUD
