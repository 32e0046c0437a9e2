/*
 * Loads scenes, prefabs and assets from JSON files in a temporary content folder and checks the
 * objects, references and errors that come out. ContentFixture writes the files, a TestWorld is
 * opened on that folder, and the Linker component and TuningAsset defined here give the files
 * something to fill in. Later tests follow handles, copies and scene changes over frames, since
 * destroying and loading take effect in a frame unless LoadSceneNow is used. The last groups cover
 * malformed content and parts marked for developers only, which a world builds or leaves out by
 * its SetDeveloperContent setting.
 */
#include "engine/scene/Scene.h"
#include "Recorder.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetStore.h"
#include "engine/fields/ContentError.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
using silk::test::TestWorld;

namespace silk::test
{

// The asset type that Tuning.json names in its "type" key. Its default speed of 1 differs from the
// 7.5 in the file, so a load that skipped the field would show.
class TuningAsset : public SettingsAsset
{
    SILK_TYPE(TuningAsset)
    float speed = 1;
    template <class V>
    void Fields(V& v)
    {
        // The string is the key looked up in the file's "fields" object, so renaming it breaks the
        // JSON texts below.
        v("speed", speed);
    }
};
SILK_REGISTER_ASSET(TuningAsset);

// A component with every kind of reference a scene can hold.
class Linker : public Component
{
    // The default speed of 2 differs from the 5 given in the main scene, so a value that was not
    // read cannot pass for one that was.
    SILK_TYPE(Linker)
    float speed = 2;
    // Written in a file as a path from a root, such as "/Nest/Egg", and looked up among the
    // objects of that same file.
    Handle<Transform> target;
    // Refers to the prefab's template, not to an instance of it.
    Handle<GameObject> prefab;
    // Needs both a path and a component type in the file, because it points at a component and not
    // at an object.
    Handle<Linker> peer;
    // Not owned: this is the shared instance that the asset store also returns for the same path.
    TuningAsset* tuning = nullptr;
    std::vector<int> costs;

    // One visitor template names the fields together with their keys. These keys also appear in
    // the expected error paths, as in "fields.speed".
    template <class V>
    void Fields(V& v)
    {
        v("speed", speed);
        v("target", target);
        v("prefab", prefab);
        v("peer", peer);
        v("tuning", tuning);
        v("costs", costs);
    }
};
SILK_REGISTER_COMPONENT(Linker);
SILK_REGISTER_COMPONENT(Recorder);

} // namespace silk::test

namespace
{
using silk::test::Linker;
using silk::test::TuningAsset;

// Nest refers forward to Other, which comes later in the list, and down to its own child, so
// references can be resolved only once all the objects exist. Egg is inactive to show that a
// reference may point at an inactive object.
const char* MAIN_SCENE = R"({"objects": [
    {"name": "Nest", "position": [1, 2, 3], "tag": "Barn", "layer": 8,
     "components": [{"type": "Linker", "fields": {"speed": 5, "target": "/Nest/Egg", "peer": {"path": "/Other", "component": "Linker"},
                                              "prefab": {"prefab": "Spiderling"}, "tuning": "Data/Settings/Tuning", "costs": [1, 2]}}],
     "children": [{"name": "Egg", "active": false}]},
    {"name": "Other", "components": [{"type": "Linker"}]}
]})";

// Paths inside a prefab start at the prefab's own root, hence "/Spiderling/Leg".
const char* SPIDERLING = R"({"name": "Spiderling", "components": [{"type": "Linker", "fields": {"target": "/Spiderling/Leg"}}],
    "children": [{"name": "Leg"}]})";

// A world whose content folder is a temporary directory holding the given files.
struct ContentFixture
{
    // The tests declare the fixture before the world, so the folder is removed only after the
    // world that reads from it is gone.
    silk::test::TempDir dir;
    // Creates the folders on the way and replaces a file that already exists, which is how tests
    // swap in their own Main.json. The stream is a temporary, so the text is flushed and the file
    // closed before the function returns.
    void Write(const std::string& relative, const std::string& text)
    {
        const auto path = dir.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    ContentFixture()
    {
        // The position in this list is the build index: Loading is 0 and Main is 1.
        Write("build.json", R"({"scenes": ["Loading", "Main"]})");
        Write("scenes/Loading.json", R"({"objects": [{"name": "Splash"}]})");
        Write("scenes/Main.json", MAIN_SCENE);
        Write("prefabs/Spiderling.json", SPIDERLING);
        Write("assets/Data/Settings/Tuning.json", R"({"type": "TuningAsset", "fields": {"speed": 7.5}})");
    }
};

TEST(Scenes, ASceneFileBuildsObjectsWithResolvedReferences)
{
    ContentFixture content;
    TestWorld tw({content.dir.Path()});
    tw->Scenes().LoadSceneNow("Main");
    GameObject* nest = tw->Find("Nest");
    ASSERT_NE(nest, nullptr);
    EXPECT_EQ(nest->Tag(), "Barn");
    EXPECT_EQ(nest->Layer(), 8);
    EXPECT_FLOAT_EQ(nest->GetTransform().Position().y, 2);
    auto* linker = nest->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_FLOAT_EQ(linker->speed, 5);
    ASSERT_TRUE(linker->target);
    EXPECT_EQ(linker->target->GetGameObject().Name(), "Egg");
    EXPECT_FALSE(linker->target->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(linker->peer);
    EXPECT_EQ(linker->peer->GetGameObject().Name(), "Other");
    ASSERT_TRUE(linker->prefab);
    EXPECT_EQ(linker->prefab->Name(), "Spiderling");
    ASSERT_NE(linker->tuning, nullptr);
    EXPECT_FLOAT_EQ(linker->tuning->speed, 7.5f);
    EXPECT_EQ(linker->tuning, tw->Assets().Load<TuningAsset>("Data/Settings/Tuning")); // shared
    EXPECT_EQ(linker->costs, (std::vector<int>{1, 2}));
    EXPECT_EQ(tw->Scenes().GetActiveScene()->Name(), "Main");
    EXPECT_EQ(tw->Scenes().GetActiveScene()->BuildIndex(), 1);
}

TEST(Scenes, ACopyPointsInsideItselfAndKeepsOutsideReferences)
{
    ContentFixture content;
    TestWorld tw({content.dir.Path()});
    tw->Scenes().LoadSceneNow("Main");
    // The template that instances are copied from. It reads as inactive in the hierarchy, while
    // the copy made from it below is active.
    GameObject* templateRoot = tw->Prefabs().Get("Spiderling");
    ASSERT_NE(templateRoot, nullptr);
    EXPECT_FALSE(templateRoot->ActiveInHierarchy());
    GameObject* copy = tw->Instantiate(*templateRoot);
    auto* linker = copy->GetComponent<Linker>();
    ASSERT_TRUE(linker->target);
    // The reference pointed at the template's Leg. In the copy it must be redirected to the copy's
    // own Leg, or the two would share one child.
    EXPECT_EQ(&linker->target->GetGameObject(), &copy->GetTransform().GetChild(0)->GetGameObject());
    EXPECT_NE(&linker->target->GetGameObject(), &templateRoot->GetTransform().GetChild(0)->GetGameObject());
    EXPECT_TRUE(copy->ActiveInHierarchy());

    // Copying a scene object: the reference to the scene's other object stays on it.
    GameObject* nest = tw->Find("Nest");
    GameObject* nestCopy = tw->Instantiate(*nest);
    auto* copied = nestCopy->GetComponent<Linker>();
    // The peer lies outside the copied subtree, so it stays on the original object, while the
    // target inside the subtree moves over to the copy.
    EXPECT_EQ(copied->peer.Get(), nest->GetComponent<Linker>()->peer.Get());
    EXPECT_EQ(&copied->target->GetGameObject(), &nestCopy->GetTransform().GetChild(0)->GetGameObject());
    // The prefab handle still names the same template; copying an object does not clone the prefab
    // it refers to.
    EXPECT_EQ(copied->prefab.Get(), templateRoot);
    EXPECT_EQ(copied->costs, (std::vector<int>{1, 2}));
}

TEST(Scenes, HandlesReadEmptyAfterDestroyAndAcrossASceneChange)
{
    ContentFixture content;
    TestWorld tw({content.dir.Path()});
    tw->Scenes().LoadSceneNow("Main");
    Handle<GameObject> nest(tw->Find("Nest"));
    Handle<Linker> other(tw->Find("Other")->GetComponent<Linker>());
    TuningAsset* asset = tw->Assets().Load<TuningAsset>("Data/Settings/Tuning");
    // Both must be set beforehand, or the empty reads further down would prove nothing.
    ASSERT_TRUE(nest && other);

    tw->Destroy(nest.Get());
    EXPECT_TRUE(nest); // the destroy takes effect at the end of the frame
    tw.Frame();
    EXPECT_FALSE(nest);
    EXPECT_EQ(nest.Get(), nullptr);
    GameObject* fresh = tw.Create("fresh"); // may reuse the slot; the old handle still reads empty
    EXPECT_FALSE(nest);
    EXPECT_NE(Handle<GameObject>(fresh), nest);

    // Only asks for the change. The old scene's objects are still there until the next frame, as
    // the following check shows.
    tw->Scenes().LoadScene("Loading");
    EXPECT_TRUE(other);
    tw.Frame();
    EXPECT_FALSE(other);
    EXPECT_EQ(tw->Find("Splash")->GetScene()->Name(), "Loading");
    EXPECT_EQ(tw->Assets().Load<TuningAsset>("Data/Settings/Tuning"), asset); // assets outlive scenes
}

TEST(Scenes, KeptObjectsSurviveASingleLoadAndOthersGetTheirHandlers)
{
    // Declared ahead of the world so that it outlives the recorders that write to it.
    silk::test::CallLog log;
    ContentFixture content;
    TestWorld tw({content.dir.Path()});
    tw->Scenes().LoadSceneNow("Loading");
    auto* kept = tw.Add<silk::test::Recorder>("kept");
    kept->log = &log;
    kept->label = "K";
    // Moves the object out of the scene being replaced and into the kept scene, which is checked
    // at the end.
    tw->DontDestroyOnLoad(&kept->GetGameObject());
    auto* gone = tw.Add<silk::test::Recorder>("gone");
    gone->log = &log;
    gone->label = "G";
    std::vector<std::string> unloaded;
    tw->Scenes().SceneUnloaded.Add([&](const std::string& name) { unloaded.push_back(name); });
    // Lets both recorders go through their first frame, so that after the clear the log holds only
    // what the scene change causes.
    tw.Frame();
    log.clear();
    tw->Scenes().LoadScene("Main");
    tw.Frame();
    // One notice, for the replaced scene only; the kept scene raises none.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Loading"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "G.OnDestroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "K.OnDestroy"), log.end());
    EXPECT_TRUE(Handle<silk::test::Recorder>(kept));
    EXPECT_TRUE(kept->GetGameObject().GetScene()->IsKeptScene());
    EXPECT_NE(tw->Find("Nest"), nullptr);
}

TEST(Scenes, HeldActivationCreatesNothingUntilAllowedAndDoneFollowsLater)
{
    ContentFixture content;
    TestWorld tw({content.dir.Path()});
    tw->Scenes().LoadSceneNow("Loading");
    auto op = tw->Scenes().LoadSceneAsync("Main", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // While activation is held, progress stops at 0.9 and the operation is not done, however many
    // frames pass.
    op->SetAllowSceneActivation(false);
    tw.Frames(5);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(tw->Find("Nest"), nullptr);
    op->SetAllowSceneActivation(true);
    // Activation takes two frames to show in full: the objects exist after the first, and IsDone
    // turns true only in the second.
    tw.Frame();
    EXPECT_NE(tw->Find("Nest"), nullptr);
    EXPECT_FALSE(op->IsDone());
    tw.Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(tw->Scenes().SceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(tw->Scenes().GetActiveScene()->Name(), "Loading");
}

TEST(Scenes, UnloadRaisesTheNoticeAfterTheObjectsAreGone)
{
    ContentFixture content;
    TestWorld tw({content.dir.Path()});
    tw->Scenes().LoadSceneNow("Loading");
    tw->Scenes().LoadSceneAsync("Main", LoadSceneMode::Additive);
    // Gives the additive load time to finish, so that Loading is not the last scene and may be
    // unloaded.
    tw.Frames(3);
    std::vector<std::string> unloaded;
    bool splashGoneAtNotice = false;
    tw->Scenes().SceneUnloaded.Add(
        [&](const std::string& name)
        {
            unloaded.push_back(name);
            // Looked up inside the handler, because a check after the frame could not tell whether
            // the object went before or after the notice.
            splashGoneAtNotice = tw->Find("Splash") == nullptr;
        });
    auto op = tw->Scenes().UnloadSceneAsync("Loading");
    ASSERT_NE(op, nullptr);
    tw.Frame();
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Loading"}));
    EXPECT_TRUE(splashGoneAtNotice);
    // The active scene was the one unloaded, so the remaining scene takes over the role.
    EXPECT_EQ(tw->Scenes().GetActiveScene()->Name(), "Main");
    tw.Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(tw->Scenes().UnloadSceneAsync("Main"), nullptr); // the last scene stays
}

struct BadContentCase
{
    const char* name;
    const char* scene;
    // The full text of the error, or null where only the leading file name is checked.
    const char* expectedMessage;
    // Whether the world builds developer-only content.
    bool developerContent = true;
};

void PrintTo(const BadContentCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadContent : public ::testing::TestWithParam<BadContentCase>
{
};

// Replaces the main scene with the row's text, loads it and expects a ContentError. An exception
// of another type is not caught here and fails the test. The object count at the end shows that a
// load failing halfway leaves no objects in the world.
TEST_P(BadContent, LoadFailsNamingTheFileAndFieldAndLeavesNothingBehind)
{
    const BadContentCase& c = GetParam();
    ContentFixture content;
    content.Write("scenes/Main.json", c.scene);
    // Used by the last row alone. The flag sits on the prefab's own root, which is refused.
    content.Write("prefabs/Marked.json", R"({"name": "Marked", "developerOnly": true})");
    TestWorld tw({content.dir.Path()});
    tw->Scenes().SetDeveloperContent(c.developerContent);
    const size_t before = tw->ObjectCount();
    try
    {
        tw->Scenes().LoadSceneNow("Main");
        // Reached only when the load did not throw. FAIL returns from the test, so the count below
        // is then not compared.
        FAIL() << "no error";
    }
    catch (const ContentError& e)
    {
        if (c.expectedMessage)
            EXPECT_EQ(std::string(e.what()), c.expectedMessage);
        else
            EXPECT_EQ(std::string(e.what()).rfind("scenes/Main.json: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(tw->ObjectCount(), before);
}

// A message gives the file, then the path to the value, with the name or type in parentheses
// behind each index. Indices count positions in the file: with the developer object left out, A is
// still objects[1]. In the prefab row the file named is the prefab's and not the scene's.
INSTANTIATE_TEST_SUITE_P(
    Scenes, BadContent,
    ::testing::Values(
        BadContentCase{"wrong field type",
                       R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"speed": "fast"}}]}]})",
                       "scenes/Main.json: objects[0](A).components[0](Linker).fields.speed: expected a number"},
        BadContentCase{"unknown component",
                       R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                       "scenes/Main.json: objects[0](A).components[0](Nope).type: unknown component type 'Nope'"},
        BadContentCase{"dangling reference",
                       R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"target": "/A/Missing"}}]}]})",
                       "scenes/Main.json: objects[0](A).components[0](Linker).fields.target: no object '/A/Missing' in this file"},
        BadContentCase{"missing asset",
                       R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"tuning": "Data/Nope"}}]}]})",
                       "scenes/Main.json: objects[0](A).components[0](Linker).fields.tuning: no asset 'Data/Nope'"},
        BadContentCase{"unknown node key", R"({"objects": [{"name": "A", "colour": 1}]})",
                       "scenes/Main.json: objects[0](A).colour: unknown key"},
        BadContentCase{"malformed json", R"({"objects": [)", nullptr},
        // A mistyped developer flag fails in every build, not only in the one that would have left it out.
        BadContentCase{"developer flag not a boolean", R"({"objects": [{"name": "A", "developerOnly": "yes"}]})",
                       "scenes/Main.json: objects[0](A).developerOnly: expected true or false"},
        BadContentCase{"developer flag not a boolean, player world",
                       R"({"objects": [{"name": "A", "children": [{"name": "B", "developerOnly": 1}]}]})",
                       "scenes/Main.json: objects[0](A).children[0](B).developerOnly: expected true or false", false},
        // Content every build has may not lean on a part only developers get.
        BadContentCase{"reference into a left-out developer part",
                       R"({"objects": [{"name": "Dev", "developerOnly": true},
                           {"name": "A", "components": [{"type": "Linker", "fields": {"target": "/Dev"}}]}]})",
                       "scenes/Main.json: objects[1](A).components[0](Linker).fields.target: no object '/Dev' in this file",
                       false},
        BadContentCase{"developer flag on a prefab's root", R"({"objects": [{"prefab": "Marked"}]})",
                       "prefabs/Marked.json: developerOnly: a prefab is left out by marking its instances, not its root"}));

} // namespace

namespace
{

// A game object tree with developer-only parts: a page under a menu, a whole root, a prefab instance, and a
// place for a component type no build registers, which only a developer world ever looks for. The menu's
// peer lives outside its subtree, in the part every build has.
const char* SCENE_WITH_DEVELOPER_PARTS = R"({"objects": [
    {"name": "Canvas", "children": [
        {"name": "Hud", "children": [{"name": "Probe", "components": [{"type": "Linker"}]}]},
        {"name": "Cheats", "developerOnly": true,
         "components": [{"type": "Linker", "fields": {"target": "/Canvas/Cheats/Page", "peer": {"path": "/Canvas/Hud/Probe", "component": "Linker"}}}],
         "children": [{"name": "Page", "components": [%EXTRA%]}]},
        {"name": "Plain", "developerOnly": false}]},
    {"name": "DeveloperRoot", "developerOnly": true, "children": [{"name": "Inside"}]},
    {"prefab": "Spiderling", "name": "DeveloperSpider", "developerOnly": true}
]})";

// Fills the place in Page's component list. An empty string leaves an empty list there. The 7 is
// the length of the marker, and if the marker were gone from the text, find would give npos and
// replace would throw std::out_of_range.
std::string SceneWithDeveloperParts(const std::string& extraComponents)
{
    std::string text = SCENE_WITH_DEVELOPER_PARTS;
    text.replace(text.find("%EXTRA%"), 7, extraComponents);
    return text;
}

TEST(DeveloperContent, ADeveloperWorldBuildsTheMarkedObjectsWithTheirReferences)
{
    ContentFixture content;
    content.Write("scenes/Main.json", SceneWithDeveloperParts(""));
    TestWorld tw({content.dir.Path()});
    tw->Scenes().SetDeveloperContent(true);
    tw->Scenes().LoadSceneNow("Main");
    GameObject* cheats = tw->Find("Cheats");
    ASSERT_NE(cheats, nullptr);
    auto* linker = cheats->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    // References work inside the marked part and also from it into the unmarked part. The opposite
    // direction is an error in a world without developer content.
    EXPECT_EQ(linker->target.Get(), &tw->Find("Page")->GetTransform());
    EXPECT_EQ(linker->peer.Get(), tw->Find("Probe")->GetComponent<Linker>());
    // The prefab is found as "DeveloperSpider" because the name on the scene node replaces the one
    // in the prefab file.
    for (const char* name : {"Hud", "Plain", "DeveloperRoot", "Inside", "DeveloperSpider"})
        EXPECT_NE(tw->Find(name), nullptr) << name;
}

TEST(DeveloperContent, APlayerWorldLeavesOutTheMarkedObjectsWithTheirSubtrees)
{
    ContentFixture content;
    // A type this build does not know, inside the left-out part: the player world never looks for it.
    content.Write("scenes/Main.json", SceneWithDeveloperParts(R"({"type": "OnlyInDeveloperBuilds"})"));
    TestWorld tw({content.dir.Path()});
    tw->Scenes().SetDeveloperContent(false);
    // The world may hold objects before any scene is loaded, so the total below is compared with
    // this count.
    const size_t before = tw->ObjectCount();
    tw->Scenes().LoadSceneNow("Main");
    // "Leg" comes from the prefab file and not from the scene text, so its absence shows that the
    // whole marked instance was skipped.
    for (const char* name : {"Cheats", "Page", "DeveloperRoot", "Inside", "DeveloperSpider", "Leg"})
        EXPECT_EQ(tw->Find(name), nullptr) << name;
    // "Plain" carries the flag with the value false, which must count the same as having no flag.
    for (const char* name : {"Canvas", "Hud", "Probe", "Plain"})
        EXPECT_NE(tw->Find(name), nullptr) << name;
    // Canvas, Hud, Probe and Plain, and no more.
    EXPECT_EQ(tw->ObjectCount(), before + 4);

    // The same file in a developer world does look for the type, which proves the part is really built there.
    TestWorld developer({content.dir.Path()});
    // The setting belongs to each world, so two worlds on the same folder can treat one file
    // differently.
    developer->Scenes().SetDeveloperContent(true);
    EXPECT_THROW(developer->Scenes().LoadSceneNow("Main"), ContentError);
}

} // namespace
