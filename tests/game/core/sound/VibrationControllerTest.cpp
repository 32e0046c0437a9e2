// The vibration switch and its pulse.

#include "game/core/sound/VibrationController.h"
#include "engine/assets/AssetStore.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using Scriptable::VibrationController;

// Exercises the vibration switch end to end, checking both the integer it leaves in the
// preferences and the number of pulses the haptics service has counted. Saving writes 0 or 1 under
// the controller's key, and a pulse is let through only while that key is missing or holds 1. Each
// test builds its own world, so stored values and counts start fresh.
TEST(VibrationController, TheSwitchGatesTheDefaultPulse)
{
    silk::test::TestWorld tw;
    VibrationController vibration;
    engine::Haptics& haptics = tw->Service<engine::Haptics>();

    EXPECT_TRUE(vibration.IsOn()) << "missing counts as on";
    vibration.Vibrate();
    ASSERT_EQ(haptics.Count(), 1);
    EXPECT_DOUBLE_EQ(haptics.Last()->duration, engine::Haptics::DEFAULT_DURATION);
    EXPECT_FLOAT_EQ(haptics.Last()->amplitude, engine::Haptics::DEFAULT_AMPLITUDE);

    vibration.SaveValue(false);
    // The fallback of -1 differs from both stored states, so a key that was never written cannot
    // pass for off.
    EXPECT_EQ(tw->Prefs().GetInt("vibration-value", -1), 0);
    EXPECT_FALSE(vibration.IsOn());
    vibration.Vibrate();
    EXPECT_EQ(haptics.Count(), 1);

    vibration.SaveValue(true);
    EXPECT_EQ(tw->Prefs().GetInt("vibration-value", -1), 1);
    vibration.Vibrate();
    EXPECT_EQ(haptics.Count(), 2);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 0) << "the switch is not flushed";
}

TEST(VibrationController, OnlyAStoredOneCountsAsOn)
{
    silk::test::TestWorld tw;
    VibrationController vibration;
    tw->Prefs().SetInt("vibration-value", 2);
    // A plain non-zero test would read 2 as on; this holds the comparison to exactly 1.
    EXPECT_FALSE(vibration.IsOn());
    vibration.Vibrate();
    EXPECT_EQ(tw->Service<engine::Haptics>().Count(), 0);
}

TEST(VibrationController, TheContentAssetUsesTheGamesKey)
{
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    auto* vibration = tw->Assets().Load<VibrationController>("Data/Settings/VibrationController");
    ASSERT_NE(vibration, nullptr);
    // The key is data in the asset, so a different one there would leave an earlier saved choice
    // unread.
    EXPECT_EQ(vibration->saveKey, "vibration-value");
}

} // namespace
