#include "engine/physics/Broadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace
{

using engine::Bounds;
using engine::Broadphase;
using engine::Vector3;

using PairSet = std::set<std::pair<uint32_t, uint32_t>>;

// The pairs as the broadphase reports them, each checked to come once and in order.
PairSet Reported(Broadphase& broadphase)
{
    std::vector<Broadphase::Candidate> out;
    broadphase.FindPairs(out);
    PairSet pairs;
    for (const Broadphase::Candidate& c : out)
    {
        EXPECT_LT(c.first, c.second);
        EXPECT_TRUE(pairs.emplace(c.first, c.second).second) << "reported twice: " << c.first << "-" << c.second;
    }
    return pairs;
}

struct Box
{
    Bounds bounds;
    bool mobile = false;
    bool parked = false;
    bool live = false;
};

// Every pair of live, unparked boxes that overlap or touch with at least one mobile side.
PairSet BruteForce(const std::vector<Box>& boxes)
{
    PairSet pairs;
    for (uint32_t i = 0; i < boxes.size(); ++i)
        for (uint32_t j = i + 1; j < boxes.size(); ++j)
        {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            if (!a.live || !b.live || a.parked || b.parked || (!a.mobile && !b.mobile)) continue;
            if (a.bounds.Intersects(b.bounds)) pairs.emplace(i, j);
        }
    return pairs;
}

// A box of one of the size classes a scene mixes: pebbles, bodies, attack zones, camps, floors, and a
// ground far larger than the top level.
Bounds RandomBox(std::mt19937& random, float side)
{
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    static constexpr float SIZES[] = {0.05f, 0.8f, 2.0f, 10.0f, 40.0f, 300.0f, 5.0e7f};
    std::discrete_distribution<int> pick({20, 40, 10, 15, 8, 4, 1});
    const float size = SIZES[pick(random)] * (0.5f + unit(random));
    const Vector3 centre{(unit(random) - 0.5f) * side, (unit(random) - 0.5f) * 6.0f, (unit(random) - 0.5f) * side};
    // Flat floors as well as cubes: the level goes by the longest side.
    const Vector3 extent{size, unit(random) < 0.3f ? 0.1f : size, size * (0.25f + unit(random))};
    return Bounds(centre, extent);
}

class BroadphaseWorlds : public ::testing::TestWithParam<uint32_t>
{
};

TEST_P(BroadphaseWorlds, ReportTheSamePairsAsABruteForceCheckWhileBoxesMoveGrowAndLeave)
{
    std::mt19937 random(GetParam());
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float side = 60.0f + 40.0f * static_cast<float>(GetParam() % 3);
    Broadphase broadphase;
    std::vector<Box> boxes;
    auto create = [&]
    {
        Box box;
        box.bounds = RandomBox(random, side);
        box.mobile = unit(random) < 0.6f;
        box.live = true;
        const uint32_t id = broadphase.CreateProxy(box.bounds, box.mobile);
        if (id >= boxes.size()) boxes.resize(id + 1);
        ASSERT_FALSE(boxes[id].live) << "a live id was handed out again";
        boxes[id] = box;
    };
    for (int i = 0; i < 400; ++i)
        create();

    for (int step = 0; step < 12; ++step)
    {
        ASSERT_EQ(Reported(broadphase), BruteForce(boxes)) << "step " << step;
        for (uint32_t id = 0; id < boxes.size(); ++id)
        {
            Box& box = boxes[id];
            if (!box.live) continue;
            const float roll = unit(random);
            if (roll < 0.5f && box.mobile)
            {
                // A small move (mostly within its cells) or a jump across the world.
                const float reach = unit(random) < 0.8f ? 0.3f : side;
                box.bounds.center += Vector3{(unit(random) - 0.5f) * reach, 0, (unit(random) - 0.5f) * reach};
                box.parked = false;
                broadphase.MoveProxy(id, box.bounds, box.mobile);
            }
            else if (roll < 0.55f)
            {
                // Grows or shrinks into another level.
                box.bounds = RandomBox(random, side);
                box.parked = false;
                broadphase.MoveProxy(id, box.bounds, box.mobile);
            }
            else if (roll < 0.58f)
            {
                box.parked = true;
                broadphase.ParkProxy(id);
            }
            else if (roll < 0.6f)
            {
                box.live = false;
                broadphase.DestroyProxy(id);
            }
            else if (roll < 0.62f)
            {
                box.mobile = !box.mobile;
                box.parked = false;
                broadphase.MoveProxy(id, box.bounds, box.mobile);
            }
        }
        for (int i = 0; i < 10; ++i)
            create();
        if (step == 6) broadphase.SetCellSize(0.75f); // every proxy filed again on other levels
    }
    ASSERT_EQ(Reported(broadphase), BruteForce(boxes));
}

INSTANTIATE_TEST_SUITE_P(Random, BroadphaseWorlds, ::testing::Values(1u, 2u, 3u, 17u, 99u, 2024u));

TEST(Broadphase, BoxesThatOnlyTouchOrStraddleCellEdgesMeetOnce)
{
    Broadphase broadphase;
    // Two boxes sharing a face exactly on a cell boundary, and a wide one over both of them.
    const uint32_t a = broadphase.CreateProxy(Bounds({1, 1, 1}, {2, 2, 2}), true);
    const uint32_t b = broadphase.CreateProxy(Bounds({3, 1, 1}, {2, 2, 2}), false);
    const uint32_t wide = broadphase.CreateProxy(Bounds({2, 1, 1}, {30, 1, 30}), false);
    const uint32_t statics = broadphase.CreateProxy(Bounds({2, 1, 1}, {1, 1, 1}), false);
    const PairSet pairs = Reported(broadphase);
    EXPECT_EQ(pairs, (PairSet{{std::min(a, b), std::max(a, b)},
                              {std::min(a, wide), std::max(a, wide)},
                              {std::min(a, statics), std::max(a, statics)}}));
}

TEST(Broadphase, AParkedProxyIsLeftOutUntilItMovesAgain)
{
    Broadphase broadphase;
    const uint32_t a = broadphase.CreateProxy(Bounds({0, 0, 0}, {1, 1, 1}), true);
    const uint32_t b = broadphase.CreateProxy(Bounds({0.5f, 0, 0}, {1, 1, 1}), true);
    EXPECT_EQ(Reported(broadphase).size(), 1u);
    broadphase.ParkProxy(b);
    EXPECT_TRUE(Reported(broadphase).empty());
    broadphase.MoveProxy(b, Bounds({0.5f, 0, 0}, {1, 1, 1}), true);
    EXPECT_EQ(Reported(broadphase), (PairSet{{std::min(a, b), std::max(a, b)}}));
}

// Cells are looked up in a dense block where they lie close together and by hash where they lie far apart;
// a scene moves between the two as its crowd gathers, spreads and thins out, and the pairs stay exact
// throughout.
TEST(Broadphase, PairsStayExactAsCellsLieFarApartGatherSpreadAndThinOut)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Broadphase broadphase;
    std::vector<Box> boxes;
    auto create = [&](const Vector3& centre, float size)
    {
        Box box;
        box.bounds = Bounds(centre, {size, size, size});
        box.mobile = unit(random) < 0.7f;
        box.live = true;
        const uint32_t id = broadphase.CreateProxy(box.bounds, box.mobile);
        if (id >= boxes.size()) boxes.resize(id + 1);
        boxes[id] = box;
        return id;
    };
    auto check = [&](const char* stage) { ASSERT_EQ(Reported(broadphase), BruteForce(boxes)) << stage; };

    // A few bodies and zones thousands of units apart, up and down as well: far too sparse for a block.
    std::vector<uint32_t> outposts;
    for (int i = 0; i < 12; ++i)
    {
        const Vector3 far{(unit(random) - 0.5f) * 2.0e5f, (unit(random) - 0.5f) * 2.0e3f, (unit(random) - 0.5f) * 2.0e5f};
        outposts.push_back(create(far, 0.8f));
        outposts.push_back(create(far + Vector3{0.5f, 0, 0}, 3.0f));
    }
    check("outposts");
    // A crowd gathers in one place, with its zones, and doubles and doubles again.
    for (int wave = 0; wave < 3; ++wave)
    {
        for (int i = 0; i < 150 << wave; ++i)
        {
            const Vector3 at{unit(random) * 30.0f, unit(random) * 1.0f, unit(random) * 30.0f};
            create(at, i % 10 == 0 ? 3.0f : 0.8f);
        }
        check("crowd");
    }
    // The outposts go: what is left lies close together.
    for (const uint32_t id : outposts)
    {
        broadphase.DestroyProxy(id);
        boxes[id].live = false;
    }
    check("outposts gone");
    for (int i = 0; i < 1500; ++i)
        create({unit(random) * 30.0f, unit(random) * 1.0f, unit(random) * 30.0f}, i % 10 == 0 ? 3.0f : 0.8f);
    check("crowd doubled");
    // The crowd spreads out step by step, past every block it had, and at last some of it walks off far away.
    for (int step = 0; step < 8; ++step)
    {
        for (uint32_t id = 0; id < boxes.size(); ++id)
        {
            Box& box = boxes[id];
            if (!box.live || !box.mobile) continue;
            const Vector3 out{box.bounds.center.x - 15.0f, 0.0f, box.bounds.center.z - 15.0f};
            box.bounds.center += out * 0.15f;
            if (step == 7 && unit(random) < 0.01f) box.bounds.center += Vector3{5.0e4f, 0.0f, -5.0e4f};
            broadphase.MoveProxy(id, box.bounds, box.mobile);
        }
        check("spreading");
    }
    // And thins out until one box is left, then a new crowd gathers where the old one was.
    for (uint32_t id = 0; id + 1 < boxes.size(); ++id)
    {
        if (!boxes[id].live) continue;
        broadphase.DestroyProxy(id);
        boxes[id].live = false;
        if (id % 97 == 0) check("thinning");
    }
    check("one left");
    for (int i = 0; i < 200; ++i)
        create({unit(random) * 20.0f, 0.5f, unit(random) * 20.0f}, 0.8f);
    check("a new crowd");
}

} // namespace
