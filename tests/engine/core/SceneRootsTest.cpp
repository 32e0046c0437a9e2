// A scene's root list when many roots come and go at once: order kept, indices right, nothing left behind.

#include "engine/scene/Scene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using silk::test::TestWorld;

namespace
{

// Lists the roots of the active scene in their stored order, which is the order that sibling
// indices refer to.
std::vector<std::string> RootNames(TestWorld& tw)
{
    std::vector<std::string> names;
    for (const GameObject* root : tw->Scenes().GetActiveScene()->RootObjects())
        names.push_back(root->Name());
    return names;
}

} // namespace

TEST(SceneRoots, RootsRemovedTogetherLeaveTheOthersInOrder)
{
    TestWorld tw;
    std::vector<GameObject*> roots;
    for (int i = 0; i < 10; ++i)
        roots.push_back(tw.Create("r" + std::to_string(i)));
    // Takes out two neighbours, a single one from the middle and the last, so r0, r3, r4, r6, r7
    // and r8 remain.
    for (int i : {1, 2, 5, 9})
        tw->Destroy(roots[static_cast<size_t>(i)]);
    GameObject* child = tw.Create("child", roots[3]);
    child->GetTransform().SetParent(nullptr); // becomes a root after the removals, at the end
    tw->MoveToScene(roots[0], *tw->Scenes().GetActiveScene()); // off and on again: to the end
    tw.Frame();
    EXPECT_EQ(RootNames(tw), (std::vector<std::string>{"r3", "r4", "r6", "r7", "r8", "child", "r0"}));
    // r3 is 0, r4 is 1 and r6 is 2: the index follows the closed-up list.
    EXPECT_EQ(roots[6]->GetTransform().GetSiblingIndex(), 2);
    // Only the roots that stood ahead of r8 move back by one. The child stood behind it and keeps
    // index 5.
    roots[8]->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(RootNames(tw), (std::vector<std::string>{"r8", "r3", "r4", "r6", "r7", "child", "r0"}));
    EXPECT_EQ(child->GetTransform().GetSiblingIndex(), 5);
    tw->Destroy(roots[8]);
    tw->Destroy(roots[4]);
    tw.Frame();
    roots[7]->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(RootNames(tw), (std::vector<std::string>{"r7", "r3", "r6", "child", "r0"}));
    EXPECT_EQ(tw->Find("r6"), roots[6]);
}

TEST(SceneRoots, ThousandsSpawnedAndDestroyedInOneFrameAreAllGone)
{
    TestWorld tw;
    tw.Create("stays");
    // Taken with "stays" already present, so the count must return to exactly this value.
    const size_t before = tw->ObjectCount();
    std::vector<GameObject*> wave;
    for (int i = 0; i < 5000; ++i)
        wave.push_back(tw.Create("unit"));
    // Every second one goes first: 2500 of the 5000 are left, and with "stays" that makes 2501
    // roots.
    for (size_t i = 0; i < wave.size(); i += 2)
        tw->Destroy(wave[i]);
    tw.Frame();
    EXPECT_EQ(tw->Scenes().GetActiveScene()->RootObjects().size(), 2501u);
    for (size_t i = 1; i < wave.size(); i += 2)
        tw->Destroy(wave[i]);
    tw.Frame();
    EXPECT_EQ(RootNames(tw), std::vector<std::string>{"stays"});
    EXPECT_EQ(tw->ObjectCount(), before);
}
