/*
 * Checks how a provider splits a queued amount into pieces and spaces them over frames, without a
 * pool. AddItem raises the queue and may change the batch size; as the world steps, the provider
 * calls GenerateItem, which a recording subclass overrides to note each piece's size and frame.
 * The fixture steps the world until the queue is empty, and the tests compare the record with the
 * expected split.
 */
#include "game/world/pickups/Provider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using PickupObjects::Providers::Provider;

/// A provider that records the pieces it throws instead of taking them from a pool.
class RecordingProvider : public Provider
{
    SILK_TYPE(RecordingProvider)
public:
    std::vector<int> pieces;
    std::vector<int> frames;
    // Advanced by the tests, not by the world. It has to be raised before the world steps, so that
    // a piece is stamped with the frame it leaves in.
    int frame = 0;
    void GenerateItem(int countPerPiece) override
    {
        pieces.push_back(countPerPiece);
        frames.push_back(frame);
    }
};

class ProviderTest : public ::testing::Test
{
protected:
    silk::test::TestWorld tw;
    RecordingProvider* provider = tw.Add<RecordingProvider>("Provider");

    void RunUntilEmpty(double dt = silk::test::TestWorld::FRAME)
    {
        // The guard ends the loop if the queue never drains, so the test fails on its checks
        // instead of hanging.
        for (int guard = 0; guard < 100000 && provider->ItemsToAdd() > 0; ++guard)
        {
            ++provider->frame;
            tw.Frame(dt);
        }
    }
};

struct BatchCase
{
    int queued;
    size_t pieces;
    int countPerPiece;
};

class ProviderBatchTest : public ProviderTest, public ::testing::WithParamInterface<BatchCase>
{
};

// The size is the amount divided by 40, rounded down, and at least 1. For 85 that is 2, and 43
// pieces of 2 carry 86, one more than was queued; 41 still goes out as 41 single pieces.
TEST_P(ProviderBatchTest, AnAmountLeavesInAtMostAboutFortyPiecesOfOneSize)
{
    const BatchCase c = GetParam();
    tw.Frame();
    provider->AddItem(c.queued);
    RunUntilEmpty();
    ASSERT_EQ(provider->pieces.size(), c.pieces);
    for (int count : provider->pieces)
        EXPECT_EQ(count, c.countPerPiece) << "the last piece carries the full batch too";
    EXPECT_EQ(provider->ItemsToAdd(), 0);
    EXPECT_EQ(provider->CountPerPiece(), 1) << "an emptied queue starts again with single pieces";
}

INSTANTIATE_TEST_SUITE_P(Amounts, ProviderBatchTest,
                         ::testing::Values(BatchCase{1, 1, 1}, BatchCase{40, 40, 1}, BatchCase{41, 41, 1},
                                           BatchCase{80, 40, 2}, BatchCase{85, 43, 2},
                                           BatchCase{120, 40, 3}));

TEST_F(ProviderTest, AtMostOnePieceLeavesAFrameEvenWhenFramesAreLong)
{
    tw.Frame();
    provider->AddItem(5);
    // A frame of 0.25 s spans a dozen intervals of 0.02 s, yet may release just one piece.
    RunUntilEmpty(0.25);
    ASSERT_EQ(provider->pieces.size(), 5u);
    for (size_t i = 1; i < provider->frames.size(); ++i)
        EXPECT_GT(provider->frames[i], provider->frames[i - 1]);
}

TEST_F(ProviderTest, PiecesFollowEachOtherEveryFiftiethOfASecond)
{
    tw.Frame();
    provider->AddItem(3);
    // 0.05 s is three test frames of 1/60 s.
    for (int i = 0; i < 3; ++i)
    {
        ++provider->frame;
        tw.Frame();
    }
    // An interval of 0.02 s is longer than one frame, so the first piece needs two frames and the
    // second is not yet due in the third.
    EXPECT_EQ(provider->pieces.size(), 1u);
    RunUntilEmpty();
    EXPECT_EQ(provider->pieces.size(), 3u);
}

TEST_F(ProviderTest, AddingDuringAnEmissionResizesOnlyAQueueAboveForty)
{
    tw.Frame();
    provider->AddItem(30);
    for (int i = 0; i < 30 && provider->pieces.size() < 5; ++i)
        tw.Frame();
    ASSERT_EQ(provider->pieces.size(), 5u);
    // 30 queued less 5 thrown plus 10 makes 35, which is not above 40.
    provider->AddItem(10);
    EXPECT_EQ(provider->CountPerPiece(), 1) << "35 queued: the running size stays";
    // 35 + 85 = 120, and 120 / 40 = 3. The new 85 alone would have given 2.
    provider->AddItem(85);
    EXPECT_EQ(provider->CountPerPiece(), 3) << "120 queued: the size is taken from the whole queue";
}

TEST_F(ProviderTest, NothingOrANegativeAmountQueuesNothing)
{
    provider->AddItem(0);
    provider->AddItem(-5);
    EXPECT_EQ(provider->ItemsToAdd(), 0);
    tw.Frames(10);
    EXPECT_TRUE(provider->pieces.empty());
}

} // namespace
