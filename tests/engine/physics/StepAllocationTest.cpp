#include "PhysicsFixture.h"
#include "engine/time/Time.h"
#include "tests/support/AllocationCounter.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using silk::test::AllocationsDuring;
using silk::test::ContactProbe;
using silk::test::TestWorld;

namespace
{

// A crowd circling where it stands, pushing and entering and leaving trigger zones: contacts begin and end
// every step, some heard and some not. Once a full turn has grown the scratch, the cells and the pair lists
// to what the crowd needs, further turns allocate nothing.
TEST(StepAllocation, ASteadyCrowdWithContactsComingAndGoingAllocatesNothing)
{
    ASSERT_GT(AllocationsDuring([] { silk::test::AllocateOnceForCheck(); }), 0);

    TestWorld tw;
    std::vector<Rigidbody*> bodies;
    std::vector<Vector3> homes;
    std::vector<float> phases;
    uint64_t random = 7;
    auto next = [&random]
    {
        random = random * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(random >> 40) / static_cast<float>(1ull << 24);
    };
    constexpr int COUNT = 200;
    const float side = std::sqrt(2.0f * COUNT);
    // Probes without a log only note the last collider they heard: no allocation of their own.
    ContactProbe* probe = nullptr;
    for (int i = 0; i < COUNT; ++i)
    {
        GameObject* object = tw.Create("body");
        const Vector3 home{next() * side, 0.4f, next() * side};
        object->GetTransform().SetPosition(home);
        if (i % 3 == 1)
            object->AddComponent<BoxCollider>()->SetSize({0.7f, 0.7f, 0.7f});
        else
            object->AddComponent<SphereCollider>()->SetRadius(0.4f);
        bodies.push_back(object->AddComponent<Rigidbody>());
        homes.push_back(home);
        phases.push_back(next() * 6.2831853f);
        if (i % 4 == 0) probe = object->AddComponent<ContactProbe>();
        if (i % 10 == 0)
        {
            GameObject* zone = tw.Create("zone");
            zone->GetTransform().SetPosition({next() * side, 0.5f, next() * side});
            auto* trigger = zone->AddComponent<SphereCollider>();
            trigger->SetRadius(i % 20 == 0 ? 5.0f : 1.5f);
            trigger->SetTrigger(true);
            zone->AddComponent<ContactProbe>();
        }
    }
    float t = 0.0f;
    auto turn = [&]
    {
        // One radian a second at the fixed step: a full turn of every body.
        const auto dt = static_cast<float>(Time::FIXED_DELTA_TIME);
        const int steps = static_cast<int>(6.2831853f / dt) + 1;
        for (int s = 0; s < steps; ++s)
        {
            t += dt;
            for (size_t i = 0; i < bodies.size(); ++i)
            {
                const float angle = t + phases[i];
                const Vector3 target = homes[i] + Vector3(std::sin(angle), 0.0f, 1.0f - std::cos(angle));
                const Vector3 off = target - bodies[i]->GetTransform().Position();
                bodies[i]->SetVelocity(Vector3(std::cos(angle), 0.0f, std::sin(angle)) +
                                       Vector3(off.x, 0.0f, off.z) * 2.0f);
            }
            tw.FixedSteps(1);
        }
    };
    turn();
    turn();
    probe->lastOther = {};
    const long allocations = AllocationsDuring(turn);
    EXPECT_EQ(allocations, 0);
    EXPECT_NE(probe->lastOther.Get(), nullptr);
    EXPECT_GT(tw->Service<PhysicsWorld>().PairCount(), 100u);
}

} // namespace
