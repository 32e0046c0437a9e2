// The effect prefabs of the game's content: a crate copied into the world breaks apart on its own parts,
// and a torch's glow flickers.

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/PrefabStore.h"
#include "game/core/effects/BreakableObject.h"
#include "game/core/effects/FlameLight.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vector3;
using silk::test::TestWorld;

TEST(EffectPrefabs, ACopiedCrateBreaksIntoItsOwnPartsAndSwitchesOff)
{
    TestWorld tw({SILK_CONTENT_DIR});
    engine::GameObject* model = tw->Prefabs().Get("BreakableCrate");
    ASSERT_NE(model, nullptr);
    // The test breaks a copy and keeps the model at hand, to see later that the two do not share
    // state.
    engine::GameObject* crate = tw->Instantiate(*model, Vector3(4, 0.5f, 4), engine::Quaternion::Identity);
    auto* breakable = crate->GetComponent<BreakableObject>();
    ASSERT_NE(breakable, nullptr);
    EXPECT_FLOAT_EQ(breakable->health, 100.0f);
    EXPECT_FLOAT_EQ(breakable->damageOnHit, 20.0f);
    // The references must have been moved over to the copy's own components. If they still pointed
    // into the model, breaking this crate would act on the model's body, collider and mesh.
    ASSERT_EQ(breakable->mainRigidbody.Get(), crate->GetComponent<engine::Rigidbody>());
    ASSERT_EQ(breakable->mainCollider.Get(), crate->GetComponent<engine::Collider>());
    ASSERT_EQ(breakable->mainMesh.Get(), crate->GetComponent<engine::Renderer>());
    engine::Transform* parts = breakable->partsContainer.Get();
    ASSERT_NE(parts, nullptr);
    // Same rule for the parts: they must hang below this crate, not below the model.
    ASSERT_TRUE(parts->IsChildOf(crate->GetTransform()));
    ASSERT_NE(breakable->particle.Get(), nullptr);
    EXPECT_TRUE(breakable->particle->GetTransform().IsChildOf(crate->GetTransform()));
    EXPECT_FALSE(parts->GetGameObject().ActiveSelf());
    // The count also keeps the loops over the children below from passing on an empty container.
    EXPECT_EQ(parts->ChildCount(), 3);
    tw.Frame();

    // Health 100 at 20 per hit goes 80, 60, 40, 20, 0, so the fifth collision breaks the crate.
    // The empty Collision shows that the damage does not depend on what was hit or how hard.
    for (int i = 0; i < 5; ++i)
        breakable->OnCollisionEnter(engine::Collision{});
    // The flag turns false on breaking; the model's flag, checked below, is still true because
    // only the copy was hit.
    EXPECT_FALSE(breakable->isLeave);
    EXPECT_TRUE(parts->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(breakable->particle->IsPlaying());
    for (engine::Transform* part : parts->Children())
    {
        EXPECT_NE(part->GetGameObject().GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_NE(part->GetGameObject().GetComponent<engine::Collider>(), nullptr);
    }
    EXPECT_TRUE(model->GetComponent<BreakableObject>()->isLeave);

    // By 3.95 s of game time the parts have shrunk to exactly zero and the crate is off. It is
    // deactivated, not destroyed, so its parts can still be read.
    tw.AdvanceScaled(3.95);
    for (engine::Transform* part : parts->Children())
        EXPECT_EQ(part->LocalScale(), Vector3::Zero);
    EXPECT_FALSE(crate->ActiveSelf());
}

TEST(EffectPrefabs, ATorchGlowFlickersAroundItsAuthoredSize)
{
    TestWorld tw({SILK_CONTENT_DIR});
    engine::GameObject* torch = tw->Instantiate(*tw->Prefabs().Get("FlameTorch"));
    engine::Transform* glow = torch->GetTransform().Find("Glow");
    ASSERT_NE(glow, nullptr);
    auto* flame = glow->GetGameObject().GetComponent<FlameLight>();
    ASSERT_NE(flame, nullptr);
    tw.AdvanceScaled(2.0);
    // The start scale stays at the authored 2.5 while the local scale changes; it is the base that
    // each flicker is multiplied with.
    EXPECT_EQ(flame->startScale, Vector3(2.5f, 2.5f, 2.5f));
    const float size = glow->LocalScale().x;
    // The factor starts at 1 and eases towards targets within the range without overshooting, so
    // the size cannot leave it. With factors from 0.8 to 1.2, as in the flame's own tests, that is
    // 2.0 to 3.0.
    EXPECT_GE(size, 2.5f * FlameLight::MIN_TARGET);
    EXPECT_LE(size, 2.5f * FlameLight::MAX_TARGET);
    // Without this check a glow that never moved would pass the two bounds above.
    EXPECT_NE(size, 2.5f);
}

} // namespace
