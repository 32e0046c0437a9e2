// The army through the save document: every spider counted under its own kind, the babies under their
// configuration, and restored spiders of kinds the game cannot make yet written back as they came.

#include "engine/fields/RecordCodec.h"
#include "engine/scene/SingleInstances.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/saves/SaveData.h"
#include "game/world/units/IArmyUnit.h"
#include "game/world/units/IHumanUnit.h"
#include "game/world/units/UnitsManager.h"
#include "tests/game/world/HealthTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using silk::test::TestWorld;
using Spiders::Data::SpiderType;

class ArmySpider final : public engine::Component, public IHealth, public Units::IArmyUnit
{
    SILK_TYPE(ArmySpider)
public:
    SpiderType kind = SpiderType::Warrior;
    // Tells under which baby configuration a spider of kind Child is counted; for the adult kinds
    // in these tests it stays at the default and does not affect the counts.
    SpiderType config = SpiderType::Warrior;
    bool fromCage = false;
    ::HealthHandler* HealthHandler() const override { return nullptr; }
    float DamageRadiusModifier() const override { return 0.0f; }
    void GetDamage(int, bool) override {}
    void Death(bool) override {}
    SpiderType ArmyKind() const override { return kind; }
    SpiderType ConfigType() const override { return config; }
    bool IsFromCage() const override { return fromCage; }
};

/// A human whose death moves it to the corpse list, as the humans' own code does.
class ClearedHuman final : public engine::Component, public IHealth, public Units::IHumanUnit
{
    SILK_TYPE(ClearedHuman)
public:
    // Must be set before Kill or ReturnToPool is called, since both use it without a null check.
    UnitsManager* registry = nullptr;
    bool preset = false;
    bool pooled = false;
    ::HealthHandler* HealthHandler() const override { return nullptr; }
    float DamageRadiusModifier() const override { return 0.0f; }
    void GetDamage(int, bool) override {}
    void Death(bool) override {}
    bool IsPreset() const override { return preset; }
    void Kill() override { registry->RemoveHuman(this); }
    // Takes the human off the corpse list as well as setting the flag. Kill has to come first,
    // because that is what puts it on the list.
    void ReturnToPool() override
    {
        registry->humansController->DeadHumans().Remove(this);
        pooled = true;
    }
};

/// The game-loaded flag, as the global manager offers it.
class LoadedFlag final : public engine::Component, public PoolingSystem::IGameLoadedSource
{
    SILK_TYPE(LoadedFlag)
public:
    bool loaded = false;
    bool IsGameLoaded() const override { return loaded; }
};

class ArmySaveTest : public ::testing::Test
{
protected:
    // The order of Configs is also the order of the saved children records: index 0 is the
    // Knight's and index 1 the Shooter's. Configs holds pointers to members of the fixture, so the
    // two configurations need to live as long as the manager uses them.
    ArmySaveTest()
    {
        manager = tw.Add<UnitsManager>("Units");
        manager->spidersController = tw.Add<SpidersController>("Spiders");
        manager->humansController = tw.Add<HumansController>("Humans");
        manager->eggsController = tw.Add<UnitsController>("Eggs");
        knightConfig.Type = SpiderType::Knight;
        shooterConfig.Type = SpiderType::Shooter;
        manager->Configs = {&knightConfig, &shooterConfig};
    }
    // Fills in the fields before AddSpider, so the registry sees the final kind from the moment of
    // registration.
    ArmySpider* Spider(SpiderType kind, bool fromCage = false, SpiderType config = SpiderType::Warrior)
    {
        ArmySpider* spider = tw.Add<ArmySpider>("Spider");
        spider->kind = kind;
        spider->fromCage = fromCage;
        spider->config = config;
        manager->AddSpider(spider);
        return spider;
    }
    // Reports unreadable text as a failure but still returns the data, so the calling test runs on
    // with whatever was filled in.
    Saves::SaveData Read(const char* text)
    {
        Saves::SaveData data;
        std::string error;
        EXPECT_TRUE(engine::RecordFromJsonText(text, data, &error)) << error;
        return data;
    }

    TestWorld tw;
    UnitsManager* manager = nullptr;
    Spiders::Data::ChildConfig knightConfig;
    Spiders::Data::ChildConfig shooterConfig;
};

TEST_F(ArmySaveTest, EverySpiderCountsUnderItsOwnKind)
{
    // Seven spiders: three Warriors, one of them from a cage, two Knights, one baby configured as
    // a Shooter and one ScorpionRecruit. The baby raises children[1] and no adult count, which
    // leaves 3 + 2 + 1 = 6 adults.
    Spider(SpiderType::Warrior);
    Spider(SpiderType::Warrior, true);
    Spider(SpiderType::Warrior);
    Spider(SpiderType::Knight);
    Spider(SpiderType::Knight);
    Spider(SpiderType::Child, false, SpiderType::Shooter);
    Spider(SpiderType::ScorpionRecruit);
    manager->IsBossDefeated = true;

    Saves::SaveData data;
    // A level put in beforehand shows that Save starts from fresh records: it comes back as -1,
    // not 4. Whoever writes the levels therefore has to run after the manager, or they are lost.
    data.spiders.warrior.level = 4;
    manager->Save(data);
    EXPECT_EQ(data.spiders.warrior.count, 3);
    EXPECT_EQ(data.spiders.warrior.fromCage, 1);
    EXPECT_EQ(data.spiders.knight.count, 2) << "a knight is never counted as a warrior";
    EXPECT_EQ(data.spiders.knight.fromCage, 0);
    EXPECT_EQ(data.spiders.recruit.count, 1);
    EXPECT_EQ(data.spiders.warrior.level, -1) << "fresh records; the spider models write the levels after";
    ASSERT_EQ(data.spiders.children.size(), 2u);
    EXPECT_EQ(data.spiders.children[0].type, SpiderType::Knight);
    EXPECT_EQ(data.spiders.children[0].count, 0);
    EXPECT_EQ(data.spiders.children[1].count, 1);
    EXPECT_TRUE(data.isBossDefeated);
    EXPECT_EQ(manager->SpidersCount(), 6) << "babies are not adults";
}

TEST_F(ArmySaveTest, RestoredSpiderKindsThatCannotBeMadeYetAreWrittenBack)
{
    // Mixes good and bad records: a baby type without a configuration, counts below zero, and a
    // worker record with 9 from a cage out of 2. Load is expected to log the first two problems
    // and carry on with the rest.
    Saves::SaveData stored = Read(R"({"isBossDefeated": true, "spiders": {
        "children": [{"type": 2, "count": 3}, {"type": 5, "count": 4}, {"type": 3, "count": -2}],
        "warrior": {"count": 5, "level": 2, "fromCage": 2}, "knight": {"count": -1, "level": 1, "fromCage": 0},
        "worker": {"count": 2, "level": 0, "fromCage": 9}}})");
    manager->Load(stored);
    EXPECT_TRUE(manager->IsBossDefeated);
    EXPECT_TRUE(tw.Log().Contains("have no baby configuration")) << "warlord babies have no configuration";
    EXPECT_TRUE(tw.Log().Contains("below zero"));

    // One living Warrior is added after Load, so Save has to add the restored number to the
    // registered one: 5 + 1 = 6. The new spider is not from a cage, so fromCage stays at 2.
    Spider(SpiderType::Warrior);
    Saves::SaveData saved;
    manager->Save(saved);
    EXPECT_EQ(saved.spiders.warrior.count, 6) << "five kept and one living";
    EXPECT_EQ(saved.spiders.warrior.fromCage, 2);
    EXPECT_EQ(saved.spiders.knight.count, 0) << "a negative count is read as none";
    EXPECT_EQ(saved.spiders.worker.count, 2);
    // The stored 9 is cut down to the worker count of 2.
    EXPECT_EQ(saved.spiders.worker.fromCage, 2) << "never more from a cage than there are";
    ASSERT_EQ(saved.spiders.children.size(), 2u);
    EXPECT_EQ(saved.spiders.children[0].count, 3);
    EXPECT_EQ(saved.spiders.children[1].count, 0);
}

// Kill takes a human out of the registry while ClearHumans is still going through the side. On the
// live list, removing human 0 would move human 1 into its place and the walk could step over it,
// so the check that humans 0 to 3 are all pooled depends on the copy.
TEST_F(ArmySaveTest, ClearingHumansWalksACopyOfTheSide)
{
    std::vector<ClearedHuman*> humans;
    for (int i = 0; i < 6; ++i)
    {
        ClearedHuman* human = tw.Add<ClearedHuman>("Human");
        human->registry = manager;
        human->preset = i == 4;
        // Human 5 stands 30 away and is expected to stay outside a limit of 100, so the limit is
        // not a plain distance. Compared as squares it fits: 30 * 30 = 900 is beyond 100, while
        // human 3 gives 9.
        human->GetTransform().SetPosition({i == 5 ? 30.0f : static_cast<float>(i), 0, 0});
        manager->AddHuman(human);
        humans.push_back(human);
    }
    manager->ClearHumans({0, 0, 0}, 100.0f, false);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(humans[static_cast<size_t>(i)]->pooled, i < 4) << "human " << i;
    EXPECT_EQ(manager->HumansCount(), 2) << "the preset one and the one outside stay";
    // No corpses are left, because each cleared human was both killed and returned to its pool,
    // and the second step takes it off this list.
    EXPECT_EQ(manager->humansController->DeadHumans().Count(), 0);
    // The last argument lets preset humans be cleared too, so human 4, spared by the first call,
    // now goes.
    manager->ClearHumans({0, 0, 0}, 100.0f, true);
    EXPECT_TRUE(humans[4]->pooled);
}

TEST_F(ArmySaveTest, WaypointsAndEggSearches)
{
    EXPECT_EQ(manager->GetRandomWaypoint(), nullptr) << "no waypoints: the civilian keeps its destination";
    ArmySpider* spider = Spider(SpiderType::Warrior);
    // The spider is 30 from the origin and the egg 50, so the egg can win only by rule and not by
    // distance. With a reach of 5 the spider is too far and the egg is chosen; with 40 the spider
    // is in reach and goes first. Once the egg is gone, the spider is returned although it lies
    // beyond the reach of 5.
    spider->GetTransform().SetPosition({30, 0, 0});
    ArmySpider* egg = tw.Add<ArmySpider>("Egg");
    egg->GetTransform().SetPosition({-50, 0, 0});
    manager->AddEgg(egg);
    EXPECT_EQ(manager->GetNearestEgg({0, 0, 0}, 5.0f, true), nullptr) << "a preset human waits";
    EXPECT_EQ(manager->GetNearestEgg({0, 0, 0}, 5.0f, false), egg) << "the nearest egg across the map";
    EXPECT_EQ(manager->GetNearestEgg({0, 0, 0}, 40.0f, false), spider) << "a spider in reach comes first";
    manager->RemoveEgg(egg);
    EXPECT_EQ(manager->GetNearestEgg({0, 0, 0}, 5.0f, false), spider) << "no egg: the nearest spider";
}

TEST_F(ArmySaveTest, TargetAndCorpseSearchesWaitForTheGameToBeLoadedButTheHumansTargetDoesNot)
{
    LoadedFlag* flag = tw.Add<LoadedFlag>("Global");
    // The flag is registered under its interface, which is how the searches find it. The matching
    // Release at the end runs while the world and the flag still exist.
    engine::SingleInstances::Of(tw.World()).Provide<PoolingSystem::IGameLoadedSource>(*flag);
    ArmySpider* spider = Spider(SpiderType::Warrior);
    spider->GetTransform().SetPosition({1, 0, 0});
    ClearedHuman* human = tw.Add<ClearedHuman>("Human");
    human->registry = manager;
    human->GetTransform().SetPosition({2, 0, 0});
    manager->AddHuman(human);
    ClearedHuman* corpse = tw.Add<ClearedHuman>("Corpse");
    corpse->registry = manager;
    manager->AddHuman(corpse);
    // Registering and then removing is what turns this human into a corpse; Kill would take the
    // same path.
    manager->RemoveHuman(corpse);

    // The same world is searched with the flag off and then on, so the flag alone accounts for the
    // change from null to a unit. Running the unloaded pass first also shows that an empty answer
    // is not kept for later.
    for (bool loaded : {false, true})
    {
        flag->loaded = loaded;
        EXPECT_EQ(manager->GetNearestTarget(engine::Vector3(0, 0, 0), Units::Fraction::Human, 5.0f, true),
                  loaded ? human : nullptr)
            << "loaded " << loaded;
        EXPECT_EQ(manager->GetNearestTarget(engine::Vector3(0, 0, 0), Units::Fraction::Spider, 5.0f, true),
                  loaded ? spider : nullptr);
        EXPECT_EQ(manager->GetNearestDeadHuman({0, 0, 0}, 5.0f, true), loaded ? corpse : nullptr);
        EXPECT_EQ(manager->GetNearestEgg({0, 0, 0}, 5.0f, true), spider) << "the humans' choice never waits";
    }
    engine::SingleInstances::Of(tw.World()).Release<PoolingSystem::IGameLoadedSource>(*flag);
}

} // namespace
