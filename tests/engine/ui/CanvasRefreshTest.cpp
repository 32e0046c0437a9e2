// The canvas refresh visits only elements whose Transform was moved from outside; everything else placed
// itself when it changed. An idle interface of any size costs nothing per element.

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasSystem.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using engine::Vector2;
using engine::Vector3;
using silk::test::UiFixture;

class CanvasRefreshTest : public UiFixture
{
protected:
    engine::CanvasSystem& System() { return engine::CanvasSystem::Of(tw.World()); }
};

TEST_F(CanvasRefreshTest, OnlyOutsideMovesWaitForTheRefresh)
{
    std::vector<engine::RectTransform*> bars;
    engine::GameObject* hidden = tw.Create("Hidden", Root());
    hidden->AddComponent<engine::RectTransform>();
    for (int i = 0; i < 50; ++i)
        bars.push_back(Element("bar", i % 2 == 0 ? nullptr : hidden, {60, 8}, {static_cast<float>(i), 0}));
    hidden->SetActive(false);
    tw.Frame();
    EXPECT_EQ(System().MovedCount(), 0u);
    tw.Frames(3);
    EXPECT_EQ(System().MovedCount(), 0u) << "idle frames queue nothing";

    // Placement through the element, a turn or a scale of the Transform: nothing to take in later.
    bars[0]->SetAnchoredPosition({5, 5});
    bars[2]->GetTransform().SetLocalScale({2, 2, 2});
    bars[4]->SetLocalRotationZ(30.0f);
    EXPECT_EQ(System().MovedCount(), 0u);

    // A tween or game code moves the Transforms of a shown and a hidden bar.
    bars[6]->GetTransform().SetLocalPosition({100, 200, 0});
    bars[7]->GetTransform().SetLocalPosition({-10, 20, 0});
    bars[7]->GetTransform().SetLocalPosition({-20, 40, 0}); // once queued is enough
    EXPECT_EQ(System().MovedCount(), 2u);
    tw.Frame();
    EXPECT_EQ(System().MovedCount(), 0u);
    EXPECT_EQ(bars[6]->AnchoredPosition(), Vector2(100, 200));
    EXPECT_EQ(bars[7]->AnchoredPosition(), Vector2(-20, 40));
    EXPECT_EQ(bars[6]->GetTransform().LocalPosition(), Vector3(100, 200, 0));

    // A bar moved and destroyed in the same frame is simply gone by the refresh.
    bars[8]->GetTransform().SetLocalPosition({1, 1, 0});
    tw->Destroy(&bars[8]->GetGameObject());
    tw.Frame();
    EXPECT_EQ(System().MovedCount(), 0u);
}

TEST_F(CanvasRefreshTest, AMovedStretchedElementPlacesItsChildrenUnderItsNewParent)
{
    engine::RectTransform* narrow = Element("Narrow", nullptr, {100, 100}, {-300, 0});
    engine::RectTransform* wide = Element("Wide", nullptr, {500, 100}, {200, 0});
    // A band that stretches across its parent, with an item at its right edge.
    engine::RectTransform* band = Element("Band", &narrow->GetGameObject(), {0, 20}, {0, 0}, {0, 0.5f}, {1, 0.5f});
    engine::RectTransform* item = Element("Item", &band->GetGameObject(), {10, 10}, {0, 0}, {1, 0.5f}, {1, 0.5f});
    EXPECT_NEAR(item->GetTransform().LocalPosition().x, 50.0f, 1e-3f);
    band->GetTransform().SetParent(&wide->GetTransform(), false);
    tw.Frame();
    // Read from the Transforms, as the front-end draws them, without asking the elements first.
    EXPECT_NEAR(item->GetTransform().LocalPosition().x, 250.0f, 1e-3f);
    EXPECT_NEAR(item->GetTransform().Position().x, Pixel(450, 0).x, 1e-3f);
}

} // namespace
