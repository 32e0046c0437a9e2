/*
 * Taps a MultiTap5Button at chosen intervals and counts the host's showZqDebugDialog calls. Ten
 * taps with no gap over half a second perform the click, after which the count returns to zero; a
 * longer gap starts the row again. Gaps are made with AdvanceReal, so they also pass while the
 * game is paused.
 */
#include "game/services/sdk/MultiTap5Button.h"

#include "tests/game/services/sdk/SdkTestSupport.h"

#include <string>
#include <vector>

namespace
{

class MultiTap5ButtonTest : public silk::test::SdkFixture
{
protected:
    MultiTap5ButtonTest() { button = tw.Add<MultiTap5Button>("DebugButton"); }

    int Dialogs() { return Host().CallCount("showZqDebugDialog"); }

    // Taps once after `gap` real seconds; returns whether the click was performed.
    bool TapAfter(double gap)
    {
        // A gap of 0 taps without moving the clock.
        if (gap > 0) tw.AdvanceReal(gap);
        return button->Tap();
    }

    MultiTap5Button* button = nullptr;
};

TEST_F(MultiTap5ButtonTest, TenQuickTapsOpenTheDebugDialogOnceAndStartOver)
{
    tw.AdvanceReal(1.0);
    for (int i = 1; i <= 9; ++i)
    {
        EXPECT_FALSE(TapAfter(0.1)) << "tap " << i;
        EXPECT_EQ(button->TapCount(), i);
    }
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_TRUE(TapAfter(0.1));
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(button->TapCount(), 0);
    EXPECT_FALSE(TapAfter(0.1)) << "the eleventh tap starts a new row";
    EXPECT_EQ(Dialogs(), 1);
}

TEST_F(MultiTap5ButtonTest, AGapLongerThanHalfASecondStartsTheRowAgain)
{
    struct Case
    {
        double gap;
        int tapsAfterGapToFire;
    };
    // A gap after the fourth tap: over half a second needs ten more taps from the gap's tap on.
    const Case cases[] = {{0.6, 10}, {0.45, 6}, {0.1, 6}};
    // Four taps come before the gap. After 0.45 or 0.1 seconds they still count, so six more make
    // ten; after 0.6 they are dropped and the tap ending the gap is the first of a new ten.
    for (const Case& c : cases)
    {
        SCOPED_TRACE("gap " + std::to_string(c.gap));
        // Two seconds is over the limit, so no tap from the previous row counts towards this one.
        tw.AdvanceReal(2.0);
        const int before = Dialogs();
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(TapAfter(i == 0 ? 0 : 0.1));
        // Holds the number of the tap that fired, which also ends the loop; 0 means that none of
        // the ten did.
        int fired = 0;
        for (int i = 1; i <= 10 && !fired; ++i)
            if (TapAfter(i == 1 ? c.gap : 0.1)) fired = i;
        EXPECT_EQ(fired, c.tapsAfterGapToFire);
        EXPECT_EQ(Dialogs(), before + 1);
    }
}

TEST_F(MultiTap5ButtonTest, UnscaledTimeCountsWhileTheGameIsPaused)
{
    tw.AdvanceReal(1.0);
    tw->GetTime().SetTimeScale(0);
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(TapAfter(0.2));
    EXPECT_TRUE(TapAfter(0.2));
    EXPECT_EQ(Dialogs(), 1);
}

TEST_F(MultiTap5ButtonTest, ATenthTapOnAButtonThatMayNotBeUsedOpensNothing)
{
    tw.AdvanceReal(1.0);
    button->SetInteractable(false);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(TapAfter(0.1));
    EXPECT_EQ(Dialogs(), 0);
    // Nothing is left over from the refused taps that could open the dialog once the button is
    // enabled again.
    EXPECT_EQ(button->TapCount(), 0);
}

} // namespace
