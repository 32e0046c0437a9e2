#pragma once

namespace engine
{

/// The timing curves a tween can follow. Every curve starts at 0 and ends at 1; the back curves overshoot
/// (by the tween's overshoot amount) and the bounce curves rebound.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The curve a tween follows when none is set.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
/// How far the back curves overshoot when no amount is given.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// The eased progress for a linear progress t: exactly 0 at t <= 0 and exactly 1 at t >= 1.
float EaseValue(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

/// The curve's name as written in code ("OutBack").
const char* EaseName(Ease ease);

} // namespace engine
