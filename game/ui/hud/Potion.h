#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/Timer.h"

#include <vector>

namespace UI::Potions
{

/// The kinds of potion.
enum class PotionType : int
{
    Heal = 0,
};

/// A potion button of the game screen: its count badge, a cooldown shown by a filler, a shake every
/// `shakeInterval` seconds and a pulse while the potion is wanted.
class Potion : public engine::Component
{
    SILK_TYPE(Potion)

    /// The kind.
    PotionType Type = PotionType::Heal;
    /// Seconds of one half of a pulse.
    float _animationDuration = 0.3f;
    /// The pulse's top scale, times the base scale.
    float _pulseScale = 1.2f;
    /// The button.
    engine::Handle<engine::Button> button;
    /// The count badge.
    engine::Handle<engine::GameObject> counter;
    /// The count.
    engine::Handle<engine::Text> text;
    /// The cooldown filler (0 just used, 1 ready).
    engine::Handle<engine::Image> filler;
    /// The potion's icon.
    engine::Handle<engine::Image> icon;
    /// Seconds between two uses.
    float cooldown = 0.0f;
    /// Seconds between two shakes.
    float shakeInterval = 30.0f;
    /// Potions left.
    int count = 0;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("_animationDuration", _animationDuration);
        v("_pulseScale", _pulseScale);
        v("button", button);
        v("counter", counter);
        v("text", text);
        v("filler", filler);
        v("icon", icon);
        v("cooldown", cooldown);
        v("shakeInterval", shakeInterval);
        v("count", count);
        v("_shakeTimer", _shakeTimer);
    }

    /// Whether the potion can be used now: potions left and the cooldown over.
    virtual bool IsAvailable() const;
    /// The button's action.
    virtual void OnPotionUsed();
    /// Shows a new count; a count above 0 with no cooldown running makes the potion ready at once.
    void UpdateCount(int newCount, bool isAnimated);
    /// Rocks the button.
    void Shake();
    /// Starts the endless pulse unless it runs.
    void AnimateBounce();
    /// Ends the pulse and eases back to the base scale.
    void StopBounce(bool animated = true);
    /// Whether the pulse runs.
    bool IsBouncing() const { return _bounceSequence.IsActive(); }
    /// The cooldown.
    const Timer& CooldownTimer() const { return _timer; }
    /// Shake sequence running.
    bool IsShaking() const { return _shakeSequence.IsActive(); }

    /// Runs Init.
    void Awake() override;
    /// The shake countdown and the cooldown.
    void Update() override;
    /// Ends the animations.
    void OnDestroy() override;

protected:
    /// Set-up at creation.
    virtual void Init();
    /// Sets the filler's share.
    void SetFill(float value);

    Timer _timer;
    engine::Vector3 _baseScale{1.0f, 1.0f, 1.0f};
    engine::Sequence _shakeSequence;
    engine::Sequence _bounceSequence;
    engine::TweenHandle _countTween;
    float _shakeTimer = 0.0f;
    engine::ScopedConnection _clickConnection;
};

} // namespace UI::Potions
