/*
 * Checks PayManager against a scripted host: store operations become host calls, and the yes/no
 * questions return the host's answer. ShowExitPanel combines the two. It asks isSupportExit first,
 * then either calls openExitGame or activates the game's own objects named "ExitPanel" under
 * canvases, never both.
 */
#include "game/services/sdk/PayManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "tests/game/services/sdk/SdkTestSupport.h"

#include <functional>

namespace
{

using engine::HostArgs;
using engine::HostValue;
using Oru::PayManager;

class PayManagerTest : public silk::test::SdkFixture
{
protected:
    // Instance() makes the facade on its own object, so this pointer is borrowed and not deleted
    // here.
    PayManagerTest() { pay = PayManager::Instance(); }
    PayManager* pay = nullptr;
};

TEST_F(PayManagerTest, EachStoreOperationIsOneHostCallByName)
{
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->GetGameObject().Name(), "PayManager");
    EXPECT_EQ(PayManager::mTag(), "Pay");
    struct Case
    {
        const char* name;
        std::function<void(PayManager&)> run;
        const char* method;
        HostArgs args;
    };
    // Arguments are compared as a whole list, so an empty one means that the call must pass
    // nothing. OpenMarket is the row that hands a value through.
    const Case cases[] = {
        {"exit dialog", [](PayManager& p) { p.OpenExitGame(); }, "openExitGame", {}},
        {"more games", [](PayManager& p) { p.OpenMoreGame(); }, "openMoreGame", {}},
        {"market", [](PayManager& p) { p.OpenMarket("silk.pkg"); }, "openMarket", {HostValue("silk.pkg")}},
        {"appraise", [](PayManager& p) { p.OpenAppraise(); }, "openAppraise", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.run(*pay);
        EXPECT_EQ(LastArgs(c.method), c.args);
    }
}

TEST_F(PayManagerTest, TheQuestionsAnswerWhatTheHostSays)
{
    bool supportExit = true;
    bool moreGame = false;
    // The handlers capture the two flags by reference, so flipping them later changes the host's
    // answers. The second round would fail if the manager kept its first answers, and as the flags
    // always differ, mixing up the two questions would fail as well.
    host->On("isSupportExit", [&](const HostArgs&) { return HostValue(supportExit); });
    host->On("isMoreGameBtn", [&](const HostArgs&) { return HostValue(moreGame); });
    EXPECT_TRUE(pay->IsSupportExit());
    EXPECT_FALSE(pay->IsMoreGameBtn());
    supportExit = false;
    moreGame = true;
    EXPECT_FALSE(pay->IsSupportExit());
    EXPECT_TRUE(pay->IsMoreGameBtn());
}

TEST_F(PayManagerTest, TheExitPanelIsThePlatformsDialogWhenItHasOne)
{
    host->On("isSupportExit", [](const HostArgs&) { return HostValue(true); });
    engine::GameObject* root = tw.World().CreateGameObject("Canvas");
    root->AddComponent<engine::Canvas>();
    engine::GameObject* panel = tw.World().CreateGameObject("ExitPanel");
    // The panel is put under a canvas, where the search would find it, so its staying hidden is
    // due to the host's answer and not to its place.
    panel->GetTransform().SetParent(&root->GetTransform());
    panel->SetActive(false);
    pay->ShowExitPanel();
    EXPECT_EQ(Host().CallCount("openExitGame"), 1);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(PayManagerTest, WithoutThePlatformsDialogEveryExitPanelUnderACanvasIsShown)
{
    host->On("isSupportExit", [](const HostArgs&) { return HostValue(false); });
    // Builds a root with a Canvas and sets its active state last, so one of the canvases can be
    // inactive.
    auto makeCanvas = [&](const char* name, bool active)
    {
        engine::GameObject* root = tw.World().CreateGameObject(name);
        root->AddComponent<engine::Canvas>();
        root->SetActive(active);
        return root;
    };
    // Three panels with the same name, all starting inactive: one directly under an active canvas,
    // one two levels below an inactive canvas, and one with no canvas above it. The first two must
    // be shown and the third left alone.
    engine::GameObject* first = makeCanvas("HUD", true);
    engine::GameObject* hidden = makeCanvas("Menus", false);
    engine::GameObject* holder = tw.World().CreateGameObject("Holder");
    holder->GetTransform().SetParent(&hidden->GetTransform());
    engine::GameObject* deep = tw.World().CreateGameObject("ExitPanel");
    deep->GetTransform().SetParent(&holder->GetTransform());
    deep->SetActive(false);
    engine::GameObject* direct = tw.World().CreateGameObject("ExitPanel");
    direct->GetTransform().SetParent(&first->GetTransform());
    direct->SetActive(false);
    engine::GameObject* loose = tw.World().CreateGameObject("ExitPanel");
    loose->SetActive(false);

    pay->ShowExitPanel();
    EXPECT_EQ(Host().CallCount("openExitGame"), 0);
    EXPECT_TRUE(direct->ActiveSelf());
    // Reads the panel's own flag. Its canvas is still inactive, so the panel would not count as
    // active in the hierarchy.
    EXPECT_TRUE(deep->ActiveSelf()) << "inactive canvases are searched too, below their children";
    EXPECT_FALSE(loose->ActiveSelf()) << "only panels under a canvas";
}

} // namespace
