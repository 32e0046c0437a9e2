/*
 * Tests how Input turns the raw state of a source into per-frame answers. Step samples the source
 * once; Input compares the new frame with the previous one to find presses and releases, so a test
 * sets the state, steps and then asks. The fake source hands out the same state again until the
 * test changes it, which means that a key stays held over several steps unless it is cleared.
 */
#include "engine/input/Input.h"

#include "tests/support/QuietLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Input;
using engine::InputFrame;
using engine::KeyCode;

namespace
{

/// Reports whatever frame the test put in next.
struct FakeSource : engine::IInputSource
{
    InputFrame next;
    double lastTime = -1;
    void Fill(InputFrame& frame, double unscaledTime) override
    {
        // Replaces the whole frame, so whatever the caller had in it is gone. The time is kept so
        // that a test can check what Input passed on.
        frame = next;
        lastTime = unscaledTime;
    }
};

class InputTest : public ::testing::Test
{
protected:
    // Input gets only a pointer to the source. The source is declared first and is therefore
    // destroyed last, so the pointer stays valid for the whole life of Input.
    InputTest() { input.SetSource(&source); }
    void Step(double time = 0) { input.Sample(time); }

    FakeSource source;
    Input input;
};

} // namespace

TEST_F(InputTest, DownAndUpAreEdgesSeenInExactlyOneFrame)
{
    // The key's held state per frame, and what each frame must report.
    struct FrameCase
    {
        bool held;
        bool down;
        bool up;
    };
    // Covers a long hold, then a press and a release in neighbouring frames, then a new press
    // straight after. Down is true only where held changes from false to true, and up only where
    // it changes back.
    const std::vector<FrameCase> frames = {
        {false, false, false}, {true, true, false},  {true, false, false},
        {true, false, false},  {false, false, true}, {false, false, false},
        {true, true, false},   {false, false, true}, {true, true, false},
    };
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        source.next.SetKey(KeyCode::Space, frames[i].held);
        Step(static_cast<double>(i));
        EXPECT_EQ(input.GetKey(KeyCode::Space), frames[i].held) << "frame " << i;
        EXPECT_EQ(input.GetKeyDown(KeyCode::Space), frames[i].down) << "frame " << i;
        EXPECT_EQ(input.GetKeyUp(KeyCode::Space), frames[i].up) << "frame " << i;
        EXPECT_FALSE(input.GetKey(KeyCode::Return)) << "frame " << i;
        EXPECT_FALSE(input.GetKeyDown(KeyCode::Return)) << "frame " << i;
    }
    // Nine frames were sampled at times 0 to 8, so the last time the source saw must be 8.
    EXPECT_EQ(source.lastTime, static_cast<double>(frames.size() - 1));
}

TEST_F(InputTest, KeysAreIndependent)
{
    source.next.SetKey(KeyCode::A, true);
    Step();
    source.next.SetKey(KeyCode::B, true);
    Step();
    // A is still held in the source but was already down in the previous frame, so only B has an
    // edge here.
    EXPECT_FALSE(input.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::B));
    EXPECT_TRUE(input.GetKey(KeyCode::A));
    EXPECT_TRUE(input.AnyKey());
    EXPECT_TRUE(input.AnyKeyDown());
    // None can never be held, even when a source claims it.
    source.next.keysHeld.set(0);
    Step();
    EXPECT_FALSE(input.GetKey(KeyCode::None));
    EXPECT_FALSE(input.AnyKeyDown());
}

TEST_F(InputTest, PrimaryPointerButtonIsAlsoMouse0)
{
    source.next.pointerHeld = true;
    source.next.pointerPosition = {120, 45};
    Step();
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0));
    EXPECT_EQ(input.MousePosition(), (engine::InputVector2{120, 45}));
    EXPECT_FALSE(input.GetMouseButton(1));

    // A source may report the button as a key instead; the answer is the same.
    source.next.pointerHeld = false;
    // The button passes from the pointer flag to the key without a gap. The two forms have to be
    // merged before edges are computed, or this step would report a second press of button 0.
    // Button 1 is new and does report one.
    source.next.SetKey(KeyCode::Mouse0, true);
    source.next.SetKey(KeyCode::Mouse1, true);
    Step();
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.Frame().pointerHeld);
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    // A button nobody reported and a negative index both answer false.
    EXPECT_FALSE(input.GetMouseButton(2));
    EXPECT_FALSE(input.GetMouseButton(-1));

    source.next = {};
    Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.GetMouseButtonUp(1));
}

TEST_F(InputTest, LosingTheSourceReleasesEverything)
{
    source.next.SetKey(KeyCode::LeftShift, true);
    source.next.stick = {0.5f, -0.5f};
    Step();
    // With no source the next sample is empty, so the held key gets a normal release in that frame
    // and the stick returns to zero. Without this a key would stay held once its source has gone.
    // The release lasts one frame, as the last step checks.
    input.SetSource(nullptr);
    Step();
    EXPECT_FALSE(input.GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftShift));
    EXPECT_EQ(input.StickAxis(), (engine::InputVector2{0, 0}));
    Step();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::LeftShift));
}

TEST_F(InputTest, TouchesComeFromTheFrame)
{
    silk::test::QuietLog log;
    source.next.touches.push_back({3, {10, 20}, {1, 2}, engine::TouchPhase::Moved});
    source.next.touches.push_back({7, {30, 40}, {0, 0}, engine::TouchPhase::Began});
    Step();
    // Touches are addressed by their position in the frame's list, not by finger id: index 1 holds
    // finger 7.
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 7);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (engine::InputVector2{1, 2}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // An index past the end or below zero gives a default touch and logs one error each, hence
    // two. QuietLog lets the test count them.
    EXPECT_EQ(input.GetTouch(2).fingerId, 0);
    EXPECT_EQ(input.GetTouch(-1).fingerId, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(InputTest, StickIsClampedToTheUnitRange)
{
    // 3 is limited to 1, and NaN becomes 0, because it would otherwise spread through any movement
    // computed from the stick. The second pair shows that a value within range is left alone and
    // that the lower limit is -1.
    source.next.stick = {3.0f, NAN};
    Step();
    EXPECT_EQ(input.StickAxis(), (engine::InputVector2{1, 0}));
    source.next.stick = {-0.25f, -7.0f};
    Step();
    EXPECT_EQ(input.StickAxis(), (engine::InputVector2{-0.25f, -1}));
}

TEST(InputKeyboard, PresentByDefaultOnlyInDeveloperBuilds)
{
    // The default depends on a build flag, so the expected value is chosen by the same flag. An
    // explicit setting must win in both kinds of build.
    Input input;
#ifdef SILK_DEVELOPER_BUILD
    EXPECT_TRUE(input.KeyboardPresent());
#else
    EXPECT_FALSE(input.KeyboardPresent());
#endif
    input.SetKeyboardPresent(false);
    EXPECT_FALSE(input.KeyboardPresent());
    input.SetKeyboardPresent(true);
    EXPECT_TRUE(input.KeyboardPresent());
}
