/*
 * Follows CoreManager::Instance() through making, finding, keeping and replacing its facade,
 * across scene loads, destroys, quitting, a reload and world teardown. The scripted host answers
 * getChannel with "desktop", so an initialised facade can be told from one that was only found in
 * a scene, whose channel is empty. Creation is counted through the "Instance Name" log line,
 * because comparing pointers alone cannot show how many facades were made.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/services/sdk/CoreManager.h"
#include "tests/game/services/sdk/SdkTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using engine::LogLevel;
using Oru::CoreManager;

class FacadeLifetime : public silk::test::SdkFixture
{
protected:
    FacadeLifetime()
    {
        host->Returns("getChannel", engine::HostValue("desktop"));
        // The answer is not the return value, which is empty. It is posted as a message addressed
        // to "CoreManager" by name, so it can only arrive if a facade on an object of that name is
        // there to receive it. The "0" reaches the InitGameConfig callback as true, as the reload
        // test expects.
        host->On("initGameConfig",
                 [this](const engine::HostArgs&)
                 {
                     host->Post({"CoreManager", "GetGameConfigCallBack", "0"});
                     return engine::HostValue();
                 });
    }

    // Compares whole lines, so a longer line that merely includes the text is not counted.
    int Count(const std::string& text)
    {
        int count = 0;
        for (const engine::LogLine& line : tw.Log().Lines())
            count += line.text == text ? 1 : 0;
        return count;
    }
};

TEST_F(FacadeLifetime, IsMadeOnFirstUseOnAnObjectNamedAfterItsTypeAndKept)
{
    tw.LoadSceneText("Loading", R"({"objects": []})");
    CoreManager* core = CoreManager::Instance();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Name(), "CoreManager");
    EXPECT_EQ(CoreManager::mTag(), "Core");
    EXPECT_TRUE(tw.Log().Contains("Instance Name: CoreManager", LogLevel::Log));
    EXPECT_EQ(CoreManager::Instance(), core);
    EXPECT_EQ(core->GetChannel(), "desktop") << "init made the phone implementation";

    // The new scene is empty, so a facade found after it loads was either carried over or made
    // anew; the log count below tells which.
    tw.LoadSceneText("Main", R"({"objects": []})");
    tw.Frame();
    EXPECT_EQ(CoreManager::Instance(), core) << "kept across scene changes";
    EXPECT_EQ(Count("Instance Name: CoreManager"), 1);
}

TEST_F(FacadeLifetime, AnObjectOfThatNameAlreadyThereGetsTheFacade)
{
    engine::GameObject* object = tw.Create("CoreManager");
    CoreManager* core = CoreManager::Instance();
    ASSERT_NE(core, nullptr);
    // The component joins the existing object instead of bringing a second object with the same
    // name.
    EXPECT_EQ(&core->GetGameObject(), object);
}

TEST_F(FacadeLifetime, TwoPlacedInTheSceneGiveMoreThanOneAndTheFirstIsUsedAsItIs)
{
    CoreManager* first = tw.Add<CoreManager>("CoreManager");
    tw.Add<CoreManager>("CoreManager");
    // Both components are in place before the first Instance() call, so the lookup has two to
    // choose from: it returns the earlier one and logs the error instead of failing.
    EXPECT_EQ(CoreManager::Instance(), first);
    EXPECT_TRUE(tw.Log().Contains("More than 1!", LogLevel::Error));
    // mTag() is called on the class, not on an object, so this would also fail if a "Core" tag set
    // by an earlier test in the same run were still there.
    EXPECT_EQ(CoreManager::mTag(), "") << "no tag for a facade found in the scene";
    EXPECT_EQ(first->GetChannel(), "") << "no init: the interface's defaults answer";
    EXPECT_EQ(Host().CallCount("getChannel"), 0);
}

TEST_F(FacadeLifetime, ADestroyedFacadeIsMadeAgainByTheNextUse)
{
    CoreManager* first = CoreManager::Instance();
    ASSERT_NE(first, nullptr);
    tw->Destroy(&first->GetGameObject());
    tw.Frame();
    EXPECT_TRUE(tw.Log().Contains("OnDestroy~~~~~~~", LogLevel::Log));
    // ExistingInstance() only looks. Instance() in its place would make a new facade and hide
    // whether the old one was forgotten.
    EXPECT_EQ(CoreManager::ExistingInstance(), nullptr);

    CoreManager* second = CoreManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "CoreManager");
    EXPECT_EQ(second->GetChannel(), "desktop");
    // One creation line for each facade: the first, and the one made after the destroy.
    EXPECT_EQ(Count("Instance Name: CoreManager"), 2);
}

TEST_F(FacadeLifetime, AFacadeWhoseDestroyIsRequestedIsNotHandedOut)
{
    CoreManager* first = CoreManager::Instance();
    tw->Destroy(&first->GetGameObject());
    // No frame has run since Destroy(), so the first object is still waiting to be removed while
    // the second facade is made.
    CoreManager* second = CoreManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Carries out the pending destroy of the first facade while the second is already current. If
    // that cleanup cleared the current facade without checking whose it was, the next Instance()
    // would make a third one.
    tw.Frame();
    EXPECT_EQ(CoreManager::Instance(), second) << "the old one's destroy does not forget the new one";
}

TEST_F(FacadeLifetime, OnlyTheQuitNoticeStopsInstance)
{
    // A facade exists before the quit, so the null answer afterwards comes from quitting and not
    // from there never having been one.
    ASSERT_NE(CoreManager::Instance(), nullptr);
    tw->Quit();
    EXPECT_EQ(CoreManager::Instance(), nullptr);
    EXPECT_TRUE(CoreManager::ApplicationIsQuitting());
}

// The loading screen's start: reads the channel and asks for the online parameters.
class LoadingProbe : public engine::Component
{
    SILK_TYPE(LoadingProbe)

    std::vector<std::string>* channels = nullptr;
    // Both lists belong to the test body and outlive the probe, which only borrows them.
    std::vector<bool>* configs = nullptr;

    void Start() override
    {
        CoreManager* core = CoreManager::Instance();
        channels->push_back(core->GetChannel());
        // Captures the list pointer and not the probe, so an answer that arrives after the probe
        // is gone still has a valid place to go.
        core->InitGameConfig(1, [list = configs](bool ok) { list->push_back(ok); });
    }
};

TEST_F(FacadeLifetime, TheFacadesComeBackAfterAReload)
{
    std::vector<std::string> channels;
    std::vector<bool> configs;
    // Sets the probe's lists before the caller runs a frame, because Start() uses both pointers
    // without checking them.
    auto startLoading = [&]
    {
        tw.LoadSceneText("Loading", R"({"objects": [{"name": "Loading Screen"}]})");
        auto* probe = tw->Find("Loading Screen")->AddComponent<LoadingProbe>();
        probe->channels = &channels;
        probe->configs = &configs;
    };
    startLoading();
    // Start() has to run and the posted answer has to be delivered before configs is filled, hence
    // several frames.
    tw.Frames(3);
    ASSERT_EQ(channels, std::vector<std::string>{"desktop"});
    ASSERT_EQ(configs, std::vector<bool>{true});

    // The reset: every kept root goes, then the first scene loads again.
    std::vector<engine::GameObject*> roots;
    // The roots are gathered first and destroyed after the walk, so the object list is not changed
    // while it is being visited. Children go with their roots, so they are left out.
    tw->ForEachObject(
        [&](engine::GameObject& object)
        {
            if (!object.GetTransform().Parent()) roots.push_back(&object);
        });
    for (engine::GameObject* root : roots)
        tw->Destroy(root);
    tw.Frame();
    // Looks the object up by name, since asking Instance() would create the very thing that must
    // be absent.
    EXPECT_EQ(tw->Find("CoreManager"), nullptr);

    startLoading();
    tw.Frames(3);
    EXPECT_EQ(channels, (std::vector<std::string>{"desktop", "desktop"})) << "the channel is read again";
    EXPECT_EQ(configs, (std::vector<bool>{true, true})) << "the new facade got the host's answer";
    // One request per load: the new facade has to ask the host again and cannot rely on what the
    // old one received.
    EXPECT_EQ(Host().CallCount("initGameConfig"), 2);
    EXPECT_NE(tw->Find("CoreManager"), nullptr);
    EXPECT_EQ(tw.Log().Count(LogLevel::Warning), 0) << "no answer was lost to a dead facade";
}

} // namespace

namespace
{

// Asks for the core facade while the world is being torn down.
class LateCaller : public engine::Component
{
    SILK_TYPE(LateCaller)

    void OnDestroy() override
    {
        // Instance() can answer null, as it does after a quit, so the result is tested before use.
        if (Oru::CoreManager* core = Oru::CoreManager::Instance())
            core->GetChannel();
    }
};

// There is no check after the last step: the test passes if the world's destructor at the end of
// each round gets through. Round 0 adds the late caller before the facade and round 1 after it, so
// teardown meets both orders of creation.
TEST(FacadeTeardown, AFacadeAskedForWhileTheWorldIsTornDownIsHarmless)
{
    for (int order = 0; order < 2; ++order)
    {
        silk::test::TestWorld tw;
        // This test has no fixture to supply a host, so it installs one itself, before Instance()
        // makes a facade that calls it.
        engine::HostService::Of(tw.World())
            .Install(std::make_unique<engine::ScriptedHost>(std::vector<std::string>{Oru::AndroidBridge::BRIDGE_CLASS}));
        if (order == 0)
            tw.Add<LateCaller>("Late");
        ASSERT_NE(Oru::CoreManager::Instance(), nullptr);
        if (order == 1)
            tw.Add<LateCaller>("Late");
    }
}

} // namespace
