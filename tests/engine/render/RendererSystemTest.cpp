#include "engine/render/Renderer.h"
#include "engine/render/RendererSystem.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using silk::test::TestWorld;

bool Listed(engine::World& world, const engine::Renderer* renderer)
{
    const auto& list = engine::RendererSystem::Of(world).Renderers();
    return std::find(list.begin(), list.end(), renderer) != list.end();
}

// What the window draws: exactly the renderers that are active and enabled, whatever order they come and go.
TEST(RendererSystem, ListsExactlyTheRenderersThatAreActiveAndEnabled)
{
    TestWorld tw;
    auto* a = tw.Add<engine::MeshRenderer>("A");
    auto* b = tw.Add<engine::SpriteRenderer>("B");
    auto* c = tw.Add<engine::SkinnedMeshRenderer>("C");
    auto* d = tw.Add<engine::MeshRenderer>("D");
    EXPECT_EQ(engine::RendererSystem::Of(tw.World()).Renderers().size(), 4u);

    a->SetEnabled(false); // the first leaves: the last moves into its place
    EXPECT_FALSE(Listed(tw.World(), a));
    EXPECT_TRUE(Listed(tw.World(), b) && Listed(tw.World(), c) && Listed(tw.World(), d));
    b->GetGameObject().SetActive(false);
    EXPECT_FALSE(Listed(tw.World(), b));
    a->SetEnabled(true);
    b->GetGameObject().SetActive(true);
    b->GetGameObject().SetActive(true); // twice: listed once
    EXPECT_EQ(engine::RendererSystem::Of(tw.World()).Renderers().size(), 4u);

    tw->Destroy(&c->GetGameObject());
    tw.Frame();
    EXPECT_EQ(engine::RendererSystem::Of(tw.World()).Renderers().size(), 3u);
    EXPECT_FALSE(Listed(tw.World(), c));
    for (engine::Renderer* r : engine::RendererSystem::Of(tw.World()).Renderers())
        EXPECT_TRUE(r->IsActiveAndEnabled());
}

} // namespace
