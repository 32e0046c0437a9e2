// Object pools: taken by kind and exact class, grown by one when empty, filled only once the game is loaded,
// given back once (a second return does nothing) with nothing of the last life left running.

#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "game/core/pooling/CampsPoolController.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using PoolingSystem::CampsPoolController;
using PoolingSystem::PoolableObject;
using PoolingSystem::PoolController;
using PoolingSystem::PoolManager;
using PoolingSystem::PoolType;

// Counts both callbacks before passing them on to the base class. The counters let tests tell a
// first spawn from a later one, and show that a repeated return did not run OnDespawn again.
class PooledPeasant : public PoolableObject
{
    SILK_TYPE(PooledPeasant)
    int spawns = 0;
    int despawns = 0;
    void OnSpawn() override
    {
        ++spawns;
        PoolableObject::OnSpawn();
    }
    void OnDespawn() override
    {
        ++despawns;
        PoolableObject::OnDespawn();
    }
};
// The authored-pool test names this class as text inside a prefab, so it has to be registered. The
// other pooled classes here reach the world through AddComponent in code.
SILK_REGISTER_COMPONENT(PooledPeasant);

// Adds nothing but a class of its own. As it derives from PooledPeasant, a plain dynamic_cast to
// the peasant would accept it; the tests use that to prove that pools compare the exact class.
class PooledSoldier : public PooledPeasant
{
    SILK_TYPE(PooledSoldier)
};

// The values are spelled out because they are matched against the plain ints in PooledCamp: a
// template with campType 1 answers a request for Woodcutter.
enum class TestCampType : int
{
    Default = 0,
    Woodcutter = 1,
    Mine = 2,
};
enum class TestCampVariant : int
{
    Small = 0,
    Bonus = 1,
};

// Carries its type and variant as plain ints, both 0 unless a test sets them on the template
// before the pools are filled.
class PooledCamp : public PoolableObject, public PoolingSystem::ICampPoolItem
{
    SILK_TYPE(PooledCamp)
    int campType = 0;
    int campVariant = 0;
    int CampTypeValue() const override { return campType; }
    int CampVariantValue() const override { return campVariant; }
    bool IsNotifiedCamp() const override { return false; }
    template <class V> void Fields(V& v)
    {
        v("campType", campType);
        v("campVariant", campVariant);
    }
};

// Differs from PooledCamp in the notified answer alone. Because it is still a PooledCamp, a
// request for that class may hand out one of these.
class PooledNotifiedCamp : public PooledCamp
{
    SILK_TYPE(PooledNotifiedCamp)
    bool IsNotifiedCamp() const override { return true; }
};

/// Stands in for the global manager's game-loaded flag.
class LoadedFlag : public engine::Component, public PoolingSystem::IGameLoadedSource
{
    SILK_TYPE(LoadedFlag)
    bool loaded = false;
    // The flag starts clear, so a test chooses the frame from which the pools may be filled.
    bool IsGameLoaded() const override { return loaded; }
};

// Builds templates and pool controllers inside a world of its own, so no idle item or container is
// carried from one fixture to the next.
struct PoolFixture
{
    silk::test::TestWorld tw;

    // Returns the component on the template itself, so a test can set fields or add children
    // before a controller makes copies from it.
    template <class T> T* Template(const std::string& name)
    {
        return tw->Prefabs().CreateTemplate(name)->AddComponent<T>();
    }
    // The store owns the new controller and gives back a base pointer; the static_cast is valid
    // because the object was made as a C one step earlier. Nothing is filled here: that waits for
    // Init, called by the test or brought about by a PoolManager.
    template <class C = PoolController>
    C* Controller(const std::string& name, PoolType type, std::vector<std::pair<PoolableObject*, int>> pools)
    {
        auto* controller = static_cast<C*>(tw->Assets().Add("Data/Pools/" + name, std::make_unique<C>()));
        controller->SetType(type);
        // Pools are added in the order given, and that order matters: where several pools fit a
        // camp request, the first one serves it, and tests find pools by index.
        for (auto& [model, size] : pools)
        {
            controller->Pools().emplace_back();
            controller->Pools().back().SetTemplate(model);
            controller->Pools().back().SetPoolSize(size);
        }
        return controller;
    }
    int CopiesNamed(const std::string& prefix)
    {
        int count = 0;
        tw->ForEachObject(
            [&](engine::GameObject& o)
            {
                // rfind with position 0 can match at the start alone, so this is a starts-with
                // check. "Peasant(Clone) 0" counts for the prefix "Peasant(Clone)", while a
                // template named "Peasant" does not.
                if (o.Name().rfind(prefix, 0) == 0) ++count;
            });
        return count;
    }
};

// One request by class. The class is a template argument and cannot be stored as data, so each
// case wraps its GetItem call in a function.
struct ClassCase
{
    const char* name;
    std::function<PoolableObject*(PoolController&)> take;
    const std::type_info* expected; // null: nothing is handed out
};

// All three cases run against one soldier pool and one peasant pool. PoolableObject is a base of
// both, yet gets null because neither template is exactly that class.
const ClassCase CLASS_CASES[] = {
    {"the base class of a pooled class", [](PoolController& c) { return c.GetItem<PooledPeasant>(); },
     &typeid(PooledPeasant)},
    {"a subclass", [](PoolController& c) { return c.GetItem<PooledSoldier>(); }, &typeid(PooledSoldier)},
    {"a class no template is exactly", [](PoolController& c) { return c.GetItem<PoolableObject>(); },
     nullptr},
};

TEST(Pools, ItemsAreTakenByExactClass)
{
    for (const ClassCase& c : CLASS_CASES)
    {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps the single copy in each pool available, so no case
        // depends on what an earlier one took.
        PoolFixture f;
        // The soldier pool comes first: a request for its base class must still skip it.
        auto* controller = f.Controller(
            "Pool_Human", PoolType::Human,
            {{f.Template<PooledSoldier>("Soldier"), 1}, {f.Template<PooledPeasant>("Peasant"), 1}});
        controller->Init(f.tw.World());
        PoolableObject* item = c.take(*controller);
        if (!c.expected)
        {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        // Has to come before the typeid check, since typeid on a dereferenced null pointer throws.
        // The static type of item is PoolableObject, so typeid(*item) reports the real class
        // behind it.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(typeid(*item), *c.expected);
        EXPECT_TRUE(item->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(item->IsInPool());
    }
}

// Follows one pool of three through filling, emptying and growth. The two containers are checked
// first, then four items are taken from the three that were prepared.
TEST(Pools, APoolFillsUnderItsContainersAndGrowsByOneWhenEmpty)
{
    PoolFixture f;
    auto* controller =
        f.Controller("Pool_Human", PoolType::Human, {{f.Template<PooledPeasant>("Peasant"), 3}});
    controller->Init(f.tw.World());
    auto& pool = controller->Pools()[0];
    ASSERT_NE(controller->GlobalContainer(), nullptr);
    EXPECT_EQ(controller->GlobalContainer()->Name(), "Pool_Human_Container");
    ASSERT_NE(pool.Container(), nullptr);
    // The pool's container is named after the item class, the outer one after the controller's
    // asset. The pool's container hangs under the outer one.
    EXPECT_EQ(pool.Container()->Name(), "PooledPeasantPool");
    EXPECT_EQ(pool.Container()->GetTransform().Parent(), &controller->GlobalContainer()->GetTransform());
    ASSERT_EQ(pool.IdleCount(), 3u);
    // Waiting copies are switched off themselves, not merely hidden by an inactive parent, which
    // is why ActiveSelf is asked.
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(pool.IdleAt(i)->GetGameObject().ActiveSelf());
        EXPECT_EQ(pool.IdleAt(i)->GetTransform().Parent(), &pool.Container()->GetTransform());
    }

    std::vector<std::string> names;
    // Three requests empty the list and the fourth finds nothing idle, so one copy is made and
    // handed out at once. That leaves 4 copies in the world and an idle count of 0.
    for (int i = 0; i < 4; ++i)
    {
        PooledPeasant* item = controller->GetItem<PooledPeasant>();
        ASSERT_NE(item, nullptr);
        // Exactly one spawn means that filling the pool does not run OnSpawn; taking the item
        // does.
        EXPECT_EQ(item->spawns, 1);
        names.push_back(item->Name());
    }
    // Oldest first, then one new copy, numbered 0.
    EXPECT_EQ(names, (std::vector<std::string>{"Peasant(Clone) 0", "Peasant(Clone) 1", "Peasant(Clone) 2",
                                               "Peasant(Clone) 0"}));
    EXPECT_EQ(f.CopiesNamed("Peasant(Clone)"), 4);
    EXPECT_EQ(pool.IdleCount(), 0u);
}

// Returning must undo what the game did to the item, and must do so a single time. A second entry
// in the idle list would let two callers take the same object.
TEST(Pools, AReturnedItemIsIdleOnceEvenWhenGivenBackTwice)
{
    PoolFixture f;
    auto* controller =
        f.Controller("Pool_Human", PoolType::Human, {{f.Template<PooledPeasant>("Peasant"), 2}});
    controller->Init(f.tw.World());
    auto& pool = controller->Pools()[0];
    PooledPeasant* item = controller->GetItem<PooledPeasant>();
    engine::GameObject* elsewhere = f.tw.Create("Camp");
    // Moves the item under a foreign parent and away from the origin, so the checks after the
    // return can see both being put back.
    item->GetTransform().SetParent(&elsewhere->GetTransform(), false);
    item->GetTransform().SetPosition({4, 0, 9});

    controller->Return(item);
    controller->Return(item);
    EXPECT_EQ(item->despawns, 1);
    EXPECT_TRUE(item->IsInPool());
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    // Two were made and one was taken, leaving one idle. The returned item joins behind it at
    // index 1, and the second Return adds nothing.
    ASSERT_EQ(pool.IdleCount(), 2u);
    EXPECT_EQ(pool.IdleAt(1), item);
    EXPECT_EQ(item->GetTransform().Parent(), &pool.Container()->GetTransform());
    EXPECT_EQ(item->GetTransform().Position(), engine::Vector3::Zero);

    // Through the pool's own operation too: an idle item is not listed twice.
    pool.ReturnItem(*item);
    EXPECT_EQ(pool.IdleCount(), 2u);

    // Taken again it is a fresh spawn.
    controller->GetItem<PooledPeasant>();
    // The untouched copy stood first in the list and went to the request just above, so this one
    // must get the returned item. Its spawn count goes from 1 to 2.
    EXPECT_EQ(controller->GetItem<PooledPeasant>(), item);
    EXPECT_EQ(item->spawns, 2);
    EXPECT_FALSE(item->IsInPool());
}

// The exact class counts on the way back too. The stray is a soldier and the sole pool holds
// peasants, so Return leaves it as it is: no OnDespawn, still active and not marked as pooled.
TEST(Pools, AnItemWithoutAMatchingPoolStaysActive)
{
    PoolFixture f;
    auto* controller =
        f.Controller("Pool_Human", PoolType::Human, {{f.Template<PooledPeasant>("Peasant"), 1}});
    controller->Init(f.tw.World());
    // Added straight to the world, so no pool ever handed it out.
    auto* stray = f.tw.Add<PooledSoldier>("Stray");
    controller->Return(stray);
    EXPECT_EQ(stray->despawns, 0);
    EXPECT_TRUE(stray->GetGameObject().ActiveSelf());
    EXPECT_FALSE(stray->IsInPool());
}

/// A pooled object busy with a routine and a tween, on itself and on a child.
class BusyPeasant : public PooledPeasant
{
    SILK_TYPE(BusyPeasant)
    int ticks = 0;
    // Runs without end and counts each time it is resumed. A count that stands still over later
    // frames shows that the routine was really stopped and had not simply finished.
    engine::Routine Tick()
    {
        for (;;)
        {
            ++ticks;
            co_yield nullptr;
        }
    }
};

// Not a PoolableObject, so it gets no OnDespawn of its own. It shows whether returning the parent
// also stops routines on its children.
class ChildTicker : public engine::Component
{
    SILK_TYPE(ChildTicker)
    int ticks = 0;
    engine::Routine Tick()
    {
        for (;;)
        {
            ++ticks;
            co_yield nullptr;
        }
    }
};

// Starts a routine and a tween on the item and on its child, returns the item, then takes it again
// and lets frames pass to see whether anything wakes up.
TEST(Pools, AReturnedItemKeepsNothingRunningFromItsLastLife)
{
    PoolFixture f;
    // The leg is attached to the template before Init, so the pooled copy comes with a child
    // already in place.
    BusyPeasant* model = f.Template<BusyPeasant>("Busy");
    f.tw->Prefabs().CreateTemplate("Leg")->GetTransform().SetParent(&model->GetTransform(), false);
    auto* controller = f.Controller("Pool_Human", PoolType::Human, {{model, 1}});
    controller->Init(f.tw.World());
    BusyPeasant* item = controller->GetItem<BusyPeasant>();
    ASSERT_EQ(item->GetTransform().ChildCount(), 1);
    // Added to the taken copy alone; the template has no ticker.
    auto* leg = item->GetTransform().GetChild(0)->GetGameObject().AddComponent<ChildTicker>();
    item->StartRoutine(item->Tick());
    leg->StartRoutine(leg->Tick());
    auto& tweens = engine::TweenManager::Of(f.tw.World());
    tweens.Move(item->GetTransform(), {10, 0, 0}, 1.0f);
    tweens.Scale(leg->GetTransform(), 3.0f, 1.0f);
    f.tw.Frames(3);

    controller->Return(item);
    EXPECT_FALSE(tweens.IsTweening(engine::TweenTarget(&item->GetTransform())));
    EXPECT_FALSE(tweens.IsTweening(engine::TweenTarget(&leg->GetTransform())));
    // Read after the return, so any later rise in either count can come only from a routine that
    // survived it.
    const int itemTicks = item->ticks;
    const int legTicks = leg->ticks;

    // The next life starts from rest: no routine resumes and no tween moves it.
    ASSERT_EQ(controller->GetItem<BusyPeasant>(), item);
    // Sampled after the item is taken again, because returning may already have moved it. The
    // scale is compared with itself over time, not with the template's, so a scale left half way
    // by the stopped tween passes here.
    const engine::Vector3 position = item->GetTransform().Position();
    const engine::Vector3 scale = leg->GetTransform().LocalScale();
    f.tw.Frames(30);
    EXPECT_EQ(item->ticks, itemTicks);
    EXPECT_EQ(leg->ticks, legTicks);
    EXPECT_EQ(item->GetTransform().Position(), position);
    EXPECT_EQ(leg->GetTransform().LocalScale(), scale);
}

// Walks a pool through three states. Before any fill it makes copies on demand, after ClearPools
// it hands out nothing, and after Init it is full again. "Not yet filled" and "cleared" must stay
// distinct, as both have no idle items.
TEST(Pools, BeforeTheFirstFillCopiesAreMadeOnDemandAndAfterClearNothingIsHandedOut)
{
    PoolFixture f;
    auto* controller =
        f.Controller("Pool_Human", PoolType::Human, {{f.Template<PooledPeasant>("Peasant"), 3}});
    auto& pool = controller->Pools()[0];

    PooledPeasant* early = controller->GetItem<PooledPeasant>();
    ASSERT_NE(early, nullptr);
    // There is no container before Init, so the early copy stands at the root of the scene.
    EXPECT_EQ(early->GetTransform().Parent(), nullptr);
    EXPECT_EQ(f.CopiesNamed("Peasant(Clone)"), 1);

    controller->ClearPools();
    // HasList is what marks the cleared state. IdleCount can still be asked then and gives 0.
    EXPECT_FALSE(pool.HasList());
    EXPECT_EQ(controller->GetItem<PooledPeasant>(), nullptr);
    controller->Return(early);
    // An item that comes back to a cleared pool is still switched off, so it does not linger in
    // the game, but it is not listed for reuse.
    EXPECT_FALSE(early->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.IdleCount(), 0u);

    controller->Init(f.tw.World());
    // Init makes three new copies. The early item returned above is not among them, or the count
    // would be 4.
    EXPECT_EQ(pool.IdleCount(), 3u);
    EXPECT_NE(controller->GetItem<PooledPeasant>(), nullptr);
}

// Pools can also come from data: the controller's text gives the template as a prefab name, so the
// prefab text is registered first.
TEST(Pools, AnAuthoredPoolFindsItsTemplateByPrefabName)
{
    PoolFixture f;
    f.tw->Prefabs().RegisterPrefabText("Peasant",
                                       R"({"name": "Peasant", "components": [{"type": "PooledPeasant"}]})");
    auto* controller = static_cast<PoolController*>(f.tw->Assets().AddFromText(
        "Data/Pools/Authored",
        R"({"type": "PoolController", "fields": {"Type": 0, "pools": [{"template": "Peasant", "poolSize": 2}]}})"));
    ASSERT_NE(controller, nullptr);
    // The text stores the kind as a number, and 0 must read as Human.
    EXPECT_EQ(controller->Type(), PoolType::Human);
    controller->Init(f.tw.World());
    EXPECT_EQ(controller->Pools()[0].IdleCount(), 2u);
    EXPECT_NE(controller->GetItem<PooledPeasant>(), nullptr);

    auto* broken = static_cast<PoolController*>(f.tw->Assets().AddFromText(
        "Data/Pools/Broken", R"({"type": "PoolController", "fields": {"pools": [{"template": "Nobody"}]}})"));
    // Init was not called, so each request would make a copy on demand and needs the template
    // "Nobody". Both give null but one error is logged, so a missing template is reported once and
    // not on every request.
    EXPECT_EQ(broken->GetItem<PooledPeasant>(), nullptr);
    EXPECT_EQ(broken->GetItem<PooledPeasant>(), nullptr);
    EXPECT_EQ(f.tw.Log().Count(engine::LogLevel::Error), 1);
}

// One controller asset with the kind it must load with; camps tells whether it must be the camp
// controller class.
struct ContentCase
{
    const char* path;
    PoolType type;
    bool camps;
};

TEST(Pools, TheContentControllersLoadWithTheirKinds)
{
    const ContentCase cases[] = {
        {"Data/Pools/Pool_Human", PoolType::Human, false},
        {"Data/Pools/Pool_Spider", PoolType::Spider, false},
        {"Data/Pools/Pool_Camp", PoolType::Camp, true},
        {"Data/Pools/Pool_Pickup", PoolType::Pickup, false},
        {"Data/Pools/Pool_Cage", PoolType::Cage, false},
        {"Data/Pools/Pool_Scorpion", PoolType::Scorpion, false},
        {"Data/Pools/Pool_Other", PoolType::Other, false},
    };
    // Uses the game's content directory in place of assets built in code, so a changed or missing
    // pool asset shows up here.
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    for (const ContentCase& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto* controller = tw->Assets().Load<PoolController>(c.path);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->Type(), c.type);
        // Compares both ways: the camp asset must be a CampsPoolController, and the other kinds
        // must not be.
        EXPECT_EQ(dynamic_cast<CampsPoolController*>(controller) != nullptr, c.camps);
    }
}

// One camp request and the index of the pool that must serve it.
struct CampCase
{
    const char* name;
    TestCampType type;
    TestCampVariant variant;
    bool notified;
    int expectedPool; // -1: none
};

// Pool 0 is a plain woodcutter, pool 1 a notified woodcutter and pool 2 a plain mine with the
// bonus variant. Asking for a notified woodcutter passes over pool 0 and lands in 1; without the
// flag the first match, 0, is taken. A notified bonus mine finds none, since pool 2 is plain.
TEST(CampPools, CampsAreTakenByTypeVariantAndNotifiedFlag)
{
    const CampCase cases[] = {
        {"notified asked: the plain pool of the same type is skipped", TestCampType::Woodcutter,
         TestCampVariant::Small, true, 1},
        {"not asked: the first of either kind", TestCampType::Woodcutter, TestCampVariant::Small, false, 0},
        {"no notified camp of that type and variant", TestCampType::Mine, TestCampVariant::Bonus, true, -1},
        {"plain camp of another type and variant", TestCampType::Mine, TestCampVariant::Bonus, false, 2},
        {"no camp of that type", TestCampType::Default, TestCampVariant::Small, false, -1},
    };
    for (const CampCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        PoolFixture f;
        auto* plain = f.Template<PooledCamp>("Plain");
        // 1 is Woodcutter; the variant is left at 0, which is Small.
        plain->campType = 1;
        auto* notified = f.Template<PooledNotifiedCamp>("Notified");
        notified->campType = 1;
        auto* mine = f.Template<PooledCamp>("Mine");
        mine->campType = 2;
        mine->campVariant = 1;
        auto* camps = f.Controller<CampsPoolController>("Pool_Camp", PoolType::Camp,
                                                        {{plain, 1}, {notified, 1}, {mine, 1}});
        auto* flag = f.tw.Add<LoadedFlag>("Global");
        flag->loaded = true;
        auto* manager = f.tw.Create("PoolManager")->AddComponent<PoolManager>();
        // The controllers must be set before the frame below, as that is when the manager fills
        // them.
        manager->SetControllers({camps});
        f.tw.Frame();
        ASSERT_TRUE(manager->Initialized());

        auto* camp = manager->GetItem<PooledCamp>(c.type, c.variant, c.notified);
        if (c.expectedPool < 0)
        {
            EXPECT_EQ(camp, nullptr);
            continue;
        }
        ASSERT_NE(camp, nullptr);
        // A taken camp stays under its pool's container, so the parent shows which pool served the
        // request. The class could not, as pools 0 and 2 hold the same one.
        EXPECT_EQ(camp->GetTransform().Parent(), &camps->Pools()[c.expectedPool].Container()->GetTransform());
    }
}

// Type and variant decide where a camp goes back, while the notified flag and the class are not
// compared. With two pools of the same type and variant, camps gather in the first.
TEST(CampPools, AReturnedCampGoesToTheFirstPoolOfItsTypeAndVariant)
{
    PoolFixture f;
    auto* plain = f.Template<PooledCamp>("Plain");
    plain->campType = 1;
    auto* notified = f.Template<PooledNotifiedCamp>("Notified");
    notified->campType = 1;
    auto* camps = f.Controller<CampsPoolController>("Pool_Camp", PoolType::Camp, {{plain, 1}, {notified, 1}});
    camps->Init(f.tw.World());
    // The int form of the request: type 1, variant 0, notified. Pool 0 is plain, so the camp comes
    // from pool 1.
    PoolableObject* camp = camps->GetItem(1, 0, true);
    ASSERT_NE(dynamic_cast<PooledNotifiedCamp*>(camp), nullptr);
    camps->Return(camp);
    // Pool 0 had one idle camp and now holds 2, while pool 1 stays empty. Code that counts idle
    // notified camps by pool cannot rely on index 1.
    EXPECT_EQ(camps->Pools()[0].IdleCount(), 2u);
    EXPECT_EQ(camps->Pools()[1].IdleCount(), 0u);
    EXPECT_EQ(camps->Pools()[0].IdleAt(1), camp);
}

// Two controllers of different kinds and a game-loaded flag, with no manager yet. The controllers
// belong to the asset store, so they outlive any manager and can be filled again by the next one.
struct ManagerFixture : PoolFixture
{
    LoadedFlag* flag = nullptr;
    PoolController* humans = nullptr;
    PoolController* others = nullptr;

    ManagerFixture()
    {
        flag = tw.Add<LoadedFlag>("Global");
        humans = Controller("Pool_Human", PoolType::Human, {{Template<PooledPeasant>("Peasant"), 2}});
        // Holds soldiers, so a request for a peasant of this kind must fail although a soldier is
        // a peasant by inheritance.
        others = Controller("Pool_Other", PoolType::Other, {{Template<PooledSoldier>("Blot"), 1}});
    }
    // Each call makes a new object with a new manager over the same two controllers. The tests for
    // a second manager and for a reload depend on that.
    PoolManager* Manager()
    {
        auto* manager = tw.Create("PoolManager")->AddComponent<PoolManager>();
        manager->SetControllers({humans, others});
        return manager;
    }
};

// The manager exists for five frames with the flag clear and must make nothing. One frame after
// the flag is set, both controllers are full and IsReady turns true.
TEST(PoolManager, ThePoolsAreFilledOnlyOnceTheGameIsLoaded)
{
    ManagerFixture f;
    PoolManager* manager = f.Manager();
    f.tw.Frames(5);
    EXPECT_FALSE(manager->Initialized());
    EXPECT_FALSE(PoolManager::IsReady());
    EXPECT_EQ(f.humans->GlobalContainer(), nullptr);
    EXPECT_EQ(f.CopiesNamed("Peasant(Clone)"), 0);

    f.flag->loaded = true;
    f.tw.Frame();
    EXPECT_TRUE(manager->Initialized());
    EXPECT_TRUE(PoolManager::IsReady());
    EXPECT_EQ(PoolManager::Instance(), manager);
    EXPECT_EQ(f.humans->Pools()[0].IdleCount(), 2u);
    EXPECT_EQ(f.others->Pools()[0].IdleCount(), 1u);
}

// A request first picks a controller by kind, and that controller then looks for the exact class.
// Null can mean either step failed: Other has no peasant pool, and Cage has no controller at all.
TEST(PoolManager, RequestsGoToTheFirstControllerOfTheirKind)
{
    ManagerFixture f;
    f.flag->loaded = true;
    PoolManager* manager = f.Manager();
    f.tw.Frame();

    PooledPeasant* peasant = manager->GetItem<PooledPeasant>(PoolType::Human);
    ASSERT_NE(peasant, nullptr);
    EXPECT_EQ(manager->GetItem<PooledPeasant>(PoolType::Other), nullptr);
    EXPECT_EQ(manager->GetItem<PooledPeasant>(PoolType::Cage), nullptr);
    EXPECT_NE(manager->GetItem<PooledSoldier>(PoolType::Other), nullptr);

    // Given back through another kind, the item finds no pool of its class and stays out.
    manager->ReturnToPool(PoolType::Other, peasant);
    EXPECT_FALSE(peasant->IsInPool());
    manager->ReturnToPool(PoolType::Human, peasant);
    EXPECT_TRUE(peasant->IsInPool());
    // Two were idle, one was taken and one came back. The failed return through Other added
    // nothing.
    EXPECT_EQ(f.humans->Pools()[0].IdleCount(), 2u);
}

TEST(PoolManager, ASecondManagerRemovesItselfWithoutTouchingThePools)
{
    ManagerFixture f;
    f.flag->loaded = true;
    PoolManager* first = f.Manager();
    f.tw.Frame();
    PoolManager* second = f.Manager();
    // A handle reads as null once its object is destroyed, where a raw pointer would be left
    // dangling.
    engine::Handle<engine::GameObject> secondObject(&second->GetGameObject());
    f.tw.Frame();
    EXPECT_EQ(secondObject.Get(), nullptr);
    EXPECT_EQ(PoolManager::Instance(), first);
    // Still 2, so the extra manager neither filled the pools again nor cleared them on its way
    // out.
    EXPECT_EQ(f.humans->Pools()[0].IdleCount(), 2u);
    EXPECT_NE(first->GetItem<PooledPeasant>(PoolType::Human), nullptr);
}

// The controllers live on after the manager, so their lists have to be dropped with it. The direct
// request at the end gives null and makes no copy, as a cleared pool does not grow on demand.
TEST(PoolManager, DestroyingTheManagerClearsThePools)
{
    ManagerFixture f;
    f.flag->loaded = true;
    PoolManager* manager = f.Manager();
    f.tw.Frame();
    f.tw->Destroy(&manager->GetGameObject());
    f.tw.Frame();
    EXPECT_EQ(PoolManager::Instance(), nullptr);
    EXPECT_FALSE(f.humans->Pools()[0].HasList());
    EXPECT_EQ(f.humans->GetItem<PooledPeasant>(), nullptr);
}

/// Stands in for the game manager's restore: once the game is loaded (and, when asked, the pools are
/// filled) it takes the saved number of units from the pools.
class Restorer : public engine::Component
{
    SILK_TYPE(Restorer)
    bool waitForPools = true;
    int saved = 0;
    // -1 means the restore has not run yet, which differs from 0, a restore that got no units.
    int restored = -1;
    std::vector<engine::Handle<PooledPeasant>> units;

    void Start() override { StartRoutine(Run()); }
    engine::Routine Run()
    {
        // The condition is checked again until it holds, and it looks the flag up each time, so
        // the restorer may be started before the flag exists.
        co_yield engine::WaitUntil{[this]
                                   {
                                       auto* flag = GetWorld().FindObjectOfType<LoadedFlag>();
                                       return flag && flag->loaded &&
                                              (!waitForPools || PoolManager::IsReady());
                                   }};
        // Makes one request per saved unit and skips those that give null, so restored can end up
        // below saved.
        for (int i = 0; i < saved; ++i)
        {
            PoolManager* pools = PoolManager::Instance();
            if (PooledPeasant* unit = pools ? pools->GetItem<PooledPeasant>(PoolType::Human) : nullptr)
                units.emplace_back(unit);
        }
        restored = static_cast<int>(units.size());
    }
    /// What the next save writes: the units alive and out in the game.
    int Save() const
    {
        int count = 0;
        // The handle is tested first because a unit may have been destroyed; one that is back in
        // its pool is inactive and does not count either.
        for (const auto& unit : units)
            if (unit && unit->GetGameObject().ActiveInHierarchy()) ++count;
        return count;
    }
};

struct ReloadCase
{
    const char* name;
    bool poolsFirst;
    bool waitForPools;
    int expected;
};

// Saves three units, tears the scene down and restores them with manager and restorer created in
// either order. The pool size is 2, so the third unit also needs the pool to grow.
TEST(PoolManager, AReloadRestoresEverySavedUnitWhicheverStartsFirst)
{
    const ReloadCase cases[] = {
        {"pools first", true, true, 3},
        {"restore first", false, true, 3},
        {"pools first, restore not waiting for them", true, false, 3},
        // Why the restore waits for the pools: without it the cleared pools hand out nothing.
        {"restore first, not waiting for the pools", false, false, 0},
    };
    for (const ReloadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ManagerFixture f;
        f.flag->loaded = true;
        f.Manager();
        auto* first = f.tw.Add<Restorer>("GameManager");
        first->saved = 3;
        f.tw.Frames(3);
        ASSERT_EQ(first->restored, 3);
        const int saved = first->Save();

        // The reload: the game scene goes, the flag is clear until the loading scene is gone again.
        f.flag->loaded = false;
        // Roots are collected first and destroyed afterwards, so the walk does not change what it
        // is walking over. The flag's object is left out because it has to last through the
        // reload.
        std::vector<engine::GameObject*> roots;
        f.tw->ForEachObject(
            [&](engine::GameObject& o)
            {
                if (!o.GetTransform().Parent() && &o != &f.flag->GetGameObject()) roots.push_back(&o);
            });
        for (engine::GameObject* root : roots)
            f.tw->Destroy(root);
        f.tw.Frame();
        ASSERT_EQ(PoolManager::Instance(), nullptr);

        Restorer* restorer = nullptr;
        // The creation order is the thing under test, so the manager is made either before or
        // after the restorer.
        if (c.poolsFirst) f.Manager();
        restorer = f.tw.Add<Restorer>("GameManager");
        restorer->saved = saved;
        restorer->waitForPools = c.waitForPools;
        if (!c.poolsFirst) f.Manager();
        // Two frames with the flag clear give both a chance to start too early. Setting the flag
        // then releases them in the same frame, where the order decides who acts first unless the
        // restorer waits for IsReady.
        f.tw.Frames(2);
        f.flag->loaded = true;
        f.tw.Frames(3);
        EXPECT_EQ(restorer->restored, c.expected);
        EXPECT_EQ(restorer->Save(), c.expected);
    }
}

} // namespace
