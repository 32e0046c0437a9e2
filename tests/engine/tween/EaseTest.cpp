#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

namespace
{

const Ease ALL_EASES[] = {Ease::Linear,    Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                          Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                          Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
                          Ease::InOutBack, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce};

// Tweens land exactly on their end values only if every curve is pinned at both ends, also for progress
// that overshoots the clock (a long last frame) or is not a number.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne)
{
    for (Ease ease : ALL_EASES)
    {
        SCOPED_TRACE(EaseName(ease));
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, 7.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, std::nanf("")), 0.0f);
        // Inside the range every curve stays finite and near [0, 1].
        for (int i = 1; i < 100; ++i)
        {
            const float v = EaseValue(ease, static_cast<float>(i) / 100.0f);
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_GT(v, -0.5f);
            EXPECT_LT(v, 1.5f);
        }
    }
}

TEST(Ease, TheDefaultIsOutQuad)
{
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
    EXPECT_FLOAT_EQ(DEFAULT_OVERSHOOT, 1.70158f);
    EXPECT_STREQ(EaseName(DEFAULT_EASE), "OutQuad");
}

float Peak(Ease ease, float overshoot)
{
    float peak = 0.0f;
    for (int i = 1; i < 1000; ++i)
        peak = std::max(peak, EaseValue(ease, static_cast<float>(i) / 1000.0f, overshoot));
    return peak;
}

float Dip(Ease ease, float overshoot)
{
    float dip = 0.0f;
    for (int i = 1; i < 1000; ++i)
        dip = std::min(dip, EaseValue(ease, static_cast<float>(i) / 1000.0f, overshoot));
    return dip;
}

// The back curves overshoot by the amount asked (the hide transition uses 3.5); nothing else does.
TEST(Ease, BackCurvesOvershootByTheAmountGiven)
{
    EXPECT_GT(Peak(Ease::OutBack, DEFAULT_OVERSHOOT), 1.05f);
    EXPECT_GT(Peak(Ease::OutBack, 3.5f), Peak(Ease::OutBack, DEFAULT_OVERSHOOT) + 0.05f);
    EXPECT_LT(Dip(Ease::InBack, DEFAULT_OVERSHOOT), -0.05f);
    EXPECT_LT(Dip(Ease::InBack, 3.5f), Dip(Ease::InBack, DEFAULT_OVERSHOOT) - 0.05f);
    EXPECT_LE(Peak(Ease::OutBack, 0.0f), 1.0f);
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutCubic, Ease::OutSine, Ease::OutBounce})
    {
        SCOPED_TRACE(EaseName(ease));
        EXPECT_LE(Peak(ease, 3.5f), 1.0f);
        EXPECT_GE(Dip(ease, 3.5f), 0.0f);
    }
}

} // namespace
