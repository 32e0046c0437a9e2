/*
 * Checks the mutagen generator's countdown: how it prints, how time away is taken off on load,
 * what is saved, and what happens at zero on either side of its quest gate. The fixture builds one
 * generator in a test world, and the tests drive it through Load, Save and the world's clock.
 * Saved stamps its record relative to the test clock, so no result depends on the real time.
 */
#include "engine/ui/Text.h"
#include "game/core/saves/SaveData.h"
#include "game/core/saves/SaveDates.h"
#include "game/nest/MutagenGenerator.h"
#include "tests/game/nest/NestFakes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Nest::MutagenGenerator;

std::string Format(float seconds)
{
    char text[16];
    MutagenGenerator::FormatTime(seconds, text);
    return text;
}

TEST(GeneratorText, ShowsMinutesAndSecondsWithoutHoursAndNeverNegativeFields)
{
    // Parts of a second are dropped, not rounded: 299.4 becomes 299, which is 4 * 60 + 59. Whole
    // hours fall away, so 3725 leaves 125 seconds and shows 02:05.
    const struct
    {
        float seconds;
        const char* text;
    } cases[] = {{299.4f, "04:59"},  {75.4f, "01:15"},  {0.0f, "00:00"}, {3600.0f, "00:00"},
                 {3725.0f, "02:05"}, {-66.0f, "00:00"}, {-0.5f, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.seconds), c.text) << c.seconds;
}

/// A generator with its countdown text, past its quest gate unless told otherwise.
class GeneratorTest : public ::testing::Test
{
protected:
    silk::test::TestWorld tw;
    silk::test::FakeSession* session = tw.Add<silk::test::FakeSession>("Session");
    MutagenGenerator* generator = nullptr;
    engine::Text* text = nullptr;

    void SetUp() override
    {
        session->position = {3, 1};
        engine::GameObject* object = tw.Create("Generator");
        // Inactive while it is wired, so the component first becomes active with its cooldown and
        // text already set.
        object->SetActive(false);
        generator = object->AddComponent<MutagenGenerator>();
        generator->cooldown = 300.0f;
        text = tw.Add<engine::Text>("Timer", object);
        generator->timerText = text;
        object->SetActive(true);
    }

    /// A time record saved `secondsAgo` seconds before the test clock's now, with `left` on the countdown.
    Saves::TimeData Saved(double secondsAgo, float left)
    {
        Saves::TimeData data;
        data.generator = left;
        // A negative secondsAgo gives a moment in the future: -86400 stamps the record one day
        // ahead, which plays a clock set back.
        data.offline =
            Saves::SaveDates::Format(tw.Dates().UtcNow() - engine::TimeSpan::FromSeconds(secondsAgo));
        return data;
    }
};

struct OfflineCase
{
    const char* name;
    double secondsAgo;
    float saved;
    float expected;
};

class GeneratorOfflineTest : public GeneratorTest, public ::testing::WithParamInterface<OfflineCase>
{
};

TEST_P(GeneratorOfflineTest, TheCountdownRunsOnWhileTheGameIsClosed)
{
    const OfflineCase c = GetParam();
    generator->Load(Saved(c.secondsAgo, c.saved));
    EXPECT_NEAR(generator->Time(), c.expected, 0.01f) << c.name;
    EXPECT_LE(generator->Time(), c.saved) << "time away never lengthens the countdown";
}

// Time away comes off the saved countdown and stops at zero: 3600 - 1200 = 2400, while 100 - 500
// gives 0. A countdown already below zero keeps its value, so -20 is neither raised to 0 nor
// lowered to -80.
INSTANTIATE_TEST_SUITE_P(
    Gaps, GeneratorOfflineTest,
    ::testing::Values(OfflineCase{"an hour's countdown, 20 minutes away", 1200.0, 3600.0f, 2400.0f},
                      OfflineCase{"away longer than the countdown", 500.0, 100.0f, 0.0f},
                      OfflineCase{"the clock set back a day", -86400.0, 100.0f, 100.0f},
                      OfflineCase{"away for thirty years", 30.0 * 365 * 86400, 100.0f, 0.0f},
                      OfflineCase{"a countdown run below zero before the gate", 60.0, -20.0f, -20.0f}));

TEST_F(GeneratorTest, AnUnreadableSavedMomentChangesNothing)
{
    const float before = generator->Time();
    for (const char* offline : {"", "yesterday", "13/45/2026 99:00:00"})
    {
        Saves::TimeData data;
        // A half-applied record would show this 5 as the countdown. No frame runs in the loop, so
        // the comparison can be exact.
        data.generator = 5.0f;
        data.offline = offline;
        generator->Load(data);
        EXPECT_EQ(generator->Time(), before) << offline;
    }
}

TEST_F(GeneratorTest, ItSavesTheCountdownLeft)
{
    generator->Load(Saved(0.0, 42.0f));
    Saves::TimeData data;
    generator->Save(data);
    EXPECT_FLOAT_EQ(data.generator, 42.0f);
}

TEST_F(GeneratorTest, TheTextChangesOncePerWholeSecond)
{
    generator->Load(Saved(0.0, 300.0f));
    // One frame takes the countdown just under 300, hence 04:59. Another 0.5 s leaves about 299.5
    // and the same text; 0.6 s more crosses 299.
    tw.Frame();
    EXPECT_EQ(text->GetText(), "04:59");
    tw.AdvanceScaled(0.5);
    EXPECT_EQ(text->GetText(), "04:59");
    tw.AdvanceScaled(0.6);
    EXPECT_EQ(text->GetText(), "04:58");
}

TEST_F(GeneratorTest, BeforeItsGateTheCountdownRunsBelowZeroShowingZero)
{
    session->position = {3, 0};
    generator->Load(Saved(0.0, 1.0f));
    tw.AdvanceScaled(3.0);
    EXPECT_LT(generator->Time(), -1.5f);
    EXPECT_EQ(text->GetText(), "00:00");
    EXPECT_FALSE(generator->IsMutagenWaiting());
}

TEST_F(GeneratorTest, PastItsGateARunOutCountdownHidesTheTextForTheDrop)
{
    generator->Load(Saved(0.0, 0.5f));
    tw.AdvanceScaled(1.0);
    EXPECT_LE(generator->Time(), 0.0f);
    EXPECT_FALSE(text->GetGameObject().ActiveSelf());
}

} // namespace
