/*
 * Runs a counted potion button with a cooldown shown as a fill. Init ties the click to the virtual
 * OnPotionUsed, so a derived potion decides what a click does; Update advances the cooldown, and
 * UpdateCount brings in new counts. The scale effects return to _baseScale, which Init reads, so
 * Init must run before them.
 */
#include "game/ui/hud/Potion.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/UIManager.h"

namespace UI::Potions
{

SILK_REGISTER_COMPONENT(Potion);

void Potion::Awake()
{
    Init();
}

void Potion::Init()
{
    _baseScale = GetTransform().LocalScale();
    _shakeTimer = shakeInterval;
    _timer = Timer(cooldown);
    // With no potions nothing cools down; the first positive count then makes the potion ready
    // through UpdateCount.
    if (count == 0) _timer.Stop();
    if (engine::Button* b = button.Get()) _clickConnection = b->AddListener([this] { OnPotionUsed(); });
    SetFill(0.0f);
}

void Potion::SetFill(float value)
{
    if (engine::Image* image = filler.Get()) image->SetFillAmount(value);
}

void Potion::Update()
{
    const float dt = static_cast<float>(GetWorld().GetTime().DeltaTime());
    _shakeTimer -= dt;
    // This periodic shake does not depend on the count or the cooldown.
    if (_shakeTimer <= 0.0f)
    {
        _shakeTimer = shakeInterval;
        Shake();
    }
    if (_timer.IsRunning())
    {
        _timer.Update(false, dt);
        // A potion without a cooldown is ready at once.
        SetFill(cooldown > 0.0f ? _timer.Elapsed() / cooldown : 1.0f);
    }
}

bool Potion::IsAvailable() const
{
    // A timer that is not running is not enough, as it may have been stopped early; its time must
    // have reached the cooldown too.
    return count > 0 && !_timer.IsRunning() && _timer.Elapsed() >= cooldown;
}

void Potion::OnPotionUsed()
{
    _timer.Stop();
    SetFill(0.0f);
    // After the last potion the timer stays stopped and the fill empty until UpdateCount brings
    // more.
    if (count > 0) _timer.Reset();
}

void Potion::UpdateCount(int newCount, bool isAnimated)
{
    count = newCount;
    // A running cooldown is left alone, so new potions don't shorten it. Otherwise the time is set
    // to the full cooldown, which lets IsAvailable pass at once.
    if (count > 0 && !_timer.IsRunning())
    {
        if (engine::Button* b = button.Get()) b->SetInteractable(true);
        SetFill(1.0f);
        _timer.SetTime(cooldown);
    }
    if (engine::GameObject* badge = counter.Get()) badge->SetActive(count > 0);
    if (engine::Text* label = text.Get()) label->SetText(UIManager::ConvertFloat(static_cast<float>(count)));
    if (!isAnimated) return;

    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Transform& self = GetTransform();
    tweens.KillByTarget(&self);
    tweens.Scale(self, _baseScale * 1.1f, 0.1f).SetEase(engine::Ease::OutSine).SetUnscaled();
    tweens.Scale(self, _baseScale, 0.15f).SetEase(engine::Ease::Linear).SetDelay(0.1f).SetUnscaled();
}

void Potion::Shake()
{
    // The old shake ends first, so two never turn the same transform. The swings get smaller and
    // shorter and finish at angle 0 after 0.39 s.
    _shakeSequence.Kill();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Transform& self = GetTransform();
    _shakeSequence = tweens.CreateSequence();
    const float angles[] = {-12.0f, 10.0f, -8.0f, 6.0f, 0.0f};
    const float durations[] = {0.1f, 0.09f, 0.08f, 0.07f, 0.05f};
    for (int i = 0; i < 5; ++i)
        _shakeSequence.Append(tweens.LocalRotate(self, engine::Vector3(0.0f, 0.0f, angles[i]), durations[i]));
    _shakeSequence.SetUnscaled();
}

void Potion::AnimateBounce()
{
    // PulseTest may ask again on each health change; a running bounce keeps its rhythm instead of
    // starting over. It loops without end until it is killed.
    if (_bounceSequence.IsActive()) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Transform& self = GetTransform();
    _bounceSequence = tweens.CreateSequence();
    _bounceSequence.Append(tweens.Scale(self, _baseScale * _pulseScale, _animationDuration).SetEase(engine::Ease::InSine));
    _bounceSequence.Append(tweens.Scale(self, _baseScale, _animationDuration).SetEase(engine::Ease::Linear));
    _bounceSequence.SetLoops(-1);
}

void Potion::StopBounce(bool animated)
{
    // Health changes on every regeneration step: a potion already resting at its size needs no tween back.
    const bool pulsing = _bounceSequence.IsActive();
    // The state is read before this kill, which would hide it. A pulse cut off midway leaves the
    // scale between sizes, so it still has to return to _baseScale.
    _bounceSequence.Kill();
    if (!pulsing && GetTransform().LocalScale() == _baseScale) return;
    if (animated)
        engine::TweenManager::Of(GetWorld()).Scale(GetTransform(), _baseScale, _animationDuration);
    else
        GetTransform().SetLocalScale(_baseScale);
}

void Potion::OnDestroy()
{
    // The bounce has no end of its own, so it must be killed before its transform goes.
    _shakeSequence.Kill();
    _bounceSequence.Kill();
}

} // namespace UI::Potions
