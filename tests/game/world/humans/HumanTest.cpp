// Humans in a small world: each kind finds the player, walks up, and hits it on its cooldown at the
// configured moment; a civilian flees and turns to fight; a death counts once and leaves a corpse that
// sinks after a minute unless the quest line keeps it; a reused human is never pulled back by its last life.

#include "engine/scene/ComponentRegistry.h"
#include "game/nest/cocoons/Cocoon.h"
#include "game/world/units/IThreat.h"
#include "game/world/units/Stack.h"
#include "game/world/units/humans/CivilHuman.h"
#include "game/world/units/humans/HumanConfig.h"
#include "game/world/units/humans/MeleeHuman.h"
#include "game/world/units/humans/RangeHuman.h"
#include "tests/game/world/humans/HumanWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using engine::Vector3;
using silk::test::HumanWorld;

constexpr double FRAME = silk::test::TestWorld::FRAME;

// One row per kind of human. The power and delay repeat values from the content configurations, so
// a change of balance there has to be repeated here.
struct KindCase
{
    const char* config;
    float distance;  // from the player, along x
    int attackPower; // from the configuration
    double delay;    // seconds between hits
};

TEST(Human, EachKindHuntsThePlayerAndHitsOnItsCooldown)
{
    const KindCase cases[] = {
        {"HC_Peasant", 5.0f, 3, 1.4},     // walks in from within sight
        {"HC_TorchBearer", 6.0f, 4, 2.0}, // burns nothing here: the stand-in is not burnable
        {"HC_Musketeer", 8.0f, 8, 2.5},   // fires from where it stands
    };
    for (const KindCase& c : cases)
    {
        SCOPED_TRACE(c.config);
        // A new world for each row, so no health, hunter or pooled human carries over from the row
        // before.
        HumanWorld w;
        Units::Human* human = w.Spawn(c.config, Vector3(c.distance, 0, 0));
        ASSERT_NE(human, nullptr);
        std::vector<double> hits;
        int last = w.PlayerHealth();
        // The limit is 540 frames, or 9 s at 60 frames a second. The slowest row needs two gaps of
        // 2.5 s, which leaves about 4 s for the approach and the first blow.
        for (int i = 0; i < 60 * 9 && hits.size() < 3; ++i)
        {
            w.tw.Frame();
            // Only a frame that changed the player's health counts as a hit. Two blows landing in
            // one frame would show up as double the attack power and fail the next check.
            if (w.PlayerHealth() == last) continue;
            EXPECT_EQ(last - w.PlayerHealth(), c.attackPower);
            last = w.PlayerHealth();
            hits.push_back(w.Now());
        }
        ASSERT_EQ(hits.size(), 3u) << "the player was not hit three times";
        EXPECT_EQ(human->Target(), w.player->GetComponent<silk::test::HealthTestUnit>());
        EXPECT_NEAR(hits[1] - hits[0], c.delay, 2 * FRAME) << "one blow per cooldown, the first one too";
        EXPECT_NEAR(hits[2] - hits[1], c.delay, 2 * FRAME);
    }
}

TEST(Human, TheBlowLandsAtTheConfiguredMomentAndNotOnATargetThatDied)
{
    HumanWorld w;
    const double spawned = w.Now();
    // At 1.5 units the peasant needs no approach, so the time measured below is that of the swing
    // alone.
    Units::Human* human = w.Spawn("HC_Peasant", Vector3(1.5f, 0, 0));
    ASSERT_NE(human, nullptr);
    const int full = w.PlayerHealth();
    // The negative value means no hit yet. If none comes within the 60 frames it stays at -1, and
    // the timing check fails.
    double firstHit = -1;
    for (int i = 0; i < 60 && firstHit < 0; ++i)
    {
        w.tw.Frame();
        if (w.PlayerHealth() < full) firstHit = w.Now();
    }
    // The swing starts in the human's first frame; the blow falls attackAnimationOffset (0.3 s) later.
    EXPECT_NEAR(firstHit - spawned, FRAME + 0.3, 2 * FRAME);

    // The second swing starts 1.4 s after the first; the target dies before its blow falls.
    w.tw.AdvanceScaled(1.4 - 0.3 + 0.1);
    // The first blow fell 0.3 s into its swing, so 1.2 s later the clock stands 1.5 s after that
    // swing began. The second swing is then 0.1 s old, with 0.2 s to go before its blow.
    const int before = w.PlayerHealth();
    w.playerHealth->ChangeHealth(-before, false);
    // Half a second runs past the 0.2 s that were left of the swing, so a blow that was still
    // going to fall would have fallen by now.
    w.tw.AdvanceScaled(0.5);
    EXPECT_TRUE(w.playerHealth->IsDead());
    EXPECT_EQ(w.PlayerHealth(), 0) << "no blow on a target that died mid-swing";
    EXPECT_EQ(human->Target(), nullptr) << "a dead target is dropped";
}

// Both peasants start about 20 units from the player and differ mainly in the preset flag. The
// preset one looks for prey only within its sight, while the free one hunts at any distance.
TEST(Human, APresetHumanWithoutPreyGoesBackToItsPost)
{
    HumanWorld w;
    Units::Human* guard = w.Spawn("HC_Peasant", Vector3(20, 0, 0), true);
    ASSERT_NE(guard, nullptr);
    w.tw.AdvanceScaled(1.0);
    EXPECT_EQ(guard->Target(), nullptr) << "the player is out of its sight";
    // The limit is a squared distance, so the guard may stand up to about 1.2 units from its post.
    EXPECT_LT((guard->GetTransform().Position() - Vector3(20, 0, 0)).SqrMagnitude(), 1.5f);

    Units::Human* hunter = w.Spawn("HC_Peasant", Vector3(20, 0, 5));
    w.tw.AdvanceScaled(1.0);
    EXPECT_NE(hunter->Target(), nullptr) << "a free human takes the nearest spider anywhere";
    EXPECT_LT(hunter->GetTransform().Position().x, 19.0f);
}

/// An army spider that fights at a short reach.
class ShortReachSpider final : public silk::test::HealthTestUnit, public Units::IThreat
{
    SILK_TYPE(ShortReachSpider)
public:
    // Short enough that a civilian who starts 4 units away is outside it and flees first, instead
    // of fighting at once as it does against the player.
    float ThreatReach() const override { return 1.0f; }
};

TEST(CivilHuman, FleesFromAThreatAndFightsOnceItComesWithinTheThreatsReach)
{
    HumanWorld w;
    // Puts the player about 45 units from the civilian, so that the spider at the origin is the
    // threat it reacts to.
    w.player->GetTransform().SetPosition(Vector3(-30, 0, -30));
    engine::GameObject* object = w.tw.Create("Spider");
    object->GetTransform().SetPosition(Vector3(0, 0, 0));
    auto* spiderHealth = object->AddComponent<HealthHandler>();
    spiderHealth->SetMaxHealth(100);
    auto* spider = object->AddComponent<ShortReachSpider>();
    // The fixture registers only the player, so this spider has to be added to the manager by hand
    // before a human can find it.
    w.manager->AddSpider(spider);
    // Spawn returns the base type. The cast gives null both when no human came and when the pool
    // served another kind, and the assertion below catches either case.
    auto* civil = dynamic_cast<Units::CivilHuman*>(w.Spawn("HC_Civil", Vector3(4, 0, 0)));
    ASSERT_NE(civil, nullptr);
    w.tw.AdvanceScaled(1.0);
    EXPECT_TRUE(civil->IsFleeing());
    EXPECT_FALSE(civil->WasAttacked());
    EXPECT_GT(civil->GetTransform().Position().x, 5.0f) << "it runs away from the threat";
    EXPECT_GT(civil->FleeDestination().x, 15.0f);

    // Within the spider's reach (1) + its body (0.5) + 0.1 it turns round and fights.
    object->GetTransform().SetPosition(civil->GetTransform().Position() - Vector3(1.2f, 0, 0));
    // The spider now stands 1.2 units away, inside the limit of 1 + 0.5 + 0.1 = 1.6. The wait
    // leaves time for the turn and at least one blow.
    w.tw.AdvanceScaled(2.5);
    EXPECT_TRUE(civil->WasAttacked());
    EXPECT_FALSE(civil->IsFleeing());
    EXPECT_FALSE(civil->IsPreset());
    EXPECT_LT(spiderHealth->Health(), 100) << "it fights back";
}

// The civilian starts 4 units away, already inside the player's reach of 8, so the flight seen in
// the test above has no room to begin.
TEST(CivilHuman, ThePlayersReachIsItsSightSoACivilianItSeesFightsAtOnce)
{
    HumanWorld w;
    auto* civil = dynamic_cast<Units::CivilHuman*>(w.Spawn("HC_Civil", Vector3(4, 0, 0)));
    ASSERT_NE(civil, nullptr);
    const int before = w.PlayerHealth();
    w.tw.AdvanceScaled(3.0);
    EXPECT_TRUE(civil->WasAttacked()) << "the player's sight (8) is beyond a civilian's (6)";
    EXPECT_LT(w.PlayerHealth(), before);
}

TEST(Human, ADeathCountsOnceAndTheCorpseSinksAfterAMinute)
{
    HumanWorld w;
    std::vector<engine::Object*> actions;
    // Declared after the vector its callback writes to, so the connection is destroyed first and
    // the callback can't reach a vector that is gone.
    engine::ScopedConnection heard =
        w.events->OnActionWithParam.Add([&](engine::Object* o) { actions.push_back(o); });
    Units::Human* human = w.Spawn("HC_Peasant", Vector3(10, 0, 10));
    w.tw.Frames(2);
    const int kills = w.ads->killCount;
    human->GetDamage(1000, true);
    // This blow lands on a human that is already dead. It must add neither a second quest event
    // nor a second kill.
    human->GetDamage(1000, true);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], human);
    EXPECT_EQ(w.ads->killCount, kills + 1) << "the player's blow counts toward the kill interstitial";
    EXPECT_EQ(w.manager->HumansCount(), 0);
    EXPECT_TRUE(w.manager->humansController->DeadHumans().Contains(human));
    EXPECT_FALSE(human->CocoonIsAllowed());
    // A fresh corpse can't be wrapped for about its first second, so the answer changes from no to
    // yes across this step.
    w.tw.AdvanceScaled(1.05);
    EXPECT_TRUE(human->CocoonIsAllowed());

    // The steps add up to 58.55 s (still lying), 60.55 s (sinking) and 62.65 s (back in the pool),
    // so the sink takes about two seconds. IsDead turns false as soon as the sink begins, so false
    // does not mean that the human is alive; IsInPool tells when it is really gone.
    w.tw.AdvanceScaled(57.5);
    EXPECT_TRUE(human->IsDead()) << "still lying";
    w.tw.AdvanceScaled(2.0);
    EXPECT_FALSE(human->IsDead()) << "sinking";
    w.tw.AdvanceScaled(2.1);
    EXPECT_TRUE(human->IsInPool());
    EXPECT_FALSE(w.manager->humansController->DeadHumans().Contains(human));
}

TEST(Human, AKillWithoutRewardRaisesNothingAndNonPlayerKillsDoNotCount)
{
    HumanWorld w;
    int actions = 0;
    engine::ScopedConnection heard = w.events->OnActionWithParam.Add([&](engine::Object*) { ++actions; });
    Units::Human* cleared = w.Spawn("HC_Peasant", Vector3(10, 0, 10));
    Units::Human* poisoned = w.Spawn("HC_Lumberjack", Vector3(-10, 0, 10));
    w.tw.Frames(2);
    const int kills = w.ads->killCount;
    // The circle of radius 4 is centred on the first human. The second stands 20 units away and is
    // left for the ordinary death below.
    w.manager->ClearHumans(Vector3(10, 0, 10), 4.0f, false);
    EXPECT_TRUE(cleared->IsInPool()) << "cleared humans go back at once";
    // The false marks a blow that is not the player's: the quest event is still raised, but the
    // kill count stays as it was.
    poisoned->GetDamage(1000, false);
    EXPECT_EQ(actions, 1) << "only the ordinary death is a quest event";
    EXPECT_EQ(w.ads->killCount, kills);
}

TEST(Human, CorpsesStayWhileTheQuestLineIsAtItsSecondQuest)
{
    HumanWorld w;
    auto* gate = w.tw.Add<silk::test::QuestAt>("Quests");
    gate->at = {0, 1};
    engine::SingleInstances::Of(w.tw.World()).Provide<IQuestGate>(*gate);
    Units::Human* human = w.Spawn("HC_Peasant", Vector3(10, 0, 10));
    w.tw.Frames(2);
    human->GetDamage(1000, false);
    // Longer than the 60 s of lying plus about 2 s of sinking, so without the quest gate the
    // corpse would be in the pool by now.
    w.tw.AdvanceScaled(65.0);
    EXPECT_TRUE(human->IsDead());
    EXPECT_FALSE(human->IsInPool());
    gate->at = {0, 2};
    // Covers a whole new minute and the sink, so the check holds whether the wait resumes or
    // starts over once the quest moves on.
    w.tw.AdvanceScaled(63.0);
    EXPECT_TRUE(human->IsInPool());
}

TEST(Human, ACorpseWrappedWhileSinkingLeavesTheNextLifeAlone)
{
    HumanWorld w;
    Units::Human* human = w.Spawn("HC_Peasant", Vector3(10, 0, 10));
    ASSERT_NE(human, nullptr);
    auto* wrap = human->cocoon.Get()->GetComponent<Nest::Cocoons::Cocoon>();
    ASSERT_NE(wrap, nullptr) << "the template's cocoon grows around the corpse";
    engine::GameObject* carrier = w.tw.Create("Worker");
    auto* stack = carrier->AddComponent<Stack>();
    stack->_cocoons.push_back(engine::Handle<engine::GameObject>(w.tw.Create("Model", carrier)));
    w.tw.Frames(2);
    human->GetDamage(1000, false);
    // Half a second into the sink, so about a second and a half of it is still to run when the
    // wrapping takes over.
    w.tw.AdvanceScaled(60.5);
    ASSERT_FALSE(human->IsDead()) << "the sink has begun";

    // The tiny value completes the cocoon in this one call, so the test need not wait for it to be
    // spun.
    wrap->FillCocoon(0.000001f);
    ASSERT_TRUE(wrap->IsFilled());
    // RotateToSpider is called once a frame, as a carrier would do it. The loop ends as soon as
    // the human is pooled, so that a pooled human is not pulled any further.
    for (int i = 0; i < 20 && !human->IsInPool(); ++i)
    {
        human->RotateToSpider(carrier->GetTransform(), Vector3(10, 0, 11), *stack, 2.0f, nullptr);
        w.tw.Frame();
    }
    ASSERT_TRUE(human->IsInPool()) << "wrapped and back in the pool";
    EXPECT_EQ(stack->CocoonsCount(), 1);

    // Take peasants until the pool hands the same object out again.
    Units::Human* again = nullptr;
    // The pool may hold other peasants ready, so up to 40 are taken and none is given back in
    // between. The remainder by 5 spreads them over x from -10 to -14.
    for (int i = 0; i < 40 && again != human; ++i)
        again = w.Spawn("HC_Peasant", Vector3(-10.0f - static_cast<float>(i % 5), 0, -10));
    ASSERT_EQ(again, human);
    // Counted after the loop, because the number of peasants it took is not fixed.
    const int living = w.manager->HumansCount();
    // Outlasts the rest of the old sink, so a leftover routine would have pulled the human back
    // before the checks.
    w.tw.AdvanceScaled(3.0);
    EXPECT_FALSE(again->IsInPool()) << "the old sink did not pull the new life back";
    EXPECT_TRUE(w.manager->humansController->Contains(again));
    EXPECT_EQ(w.manager->HumansCount(), living);
}

TEST(Human, AHumanPlacedInTheSceneLeavesTheCorpseListOnceWrapped)
{
    HumanWorld w;
    // Set down as the scene holds it, not taken from the pool: it never had a spawn notice.
    engine::GameObject* copy = w.tw->Instantiate(*w.tw->Prefabs().Get("MeleeHuman"), Vector3(10, 0, 10),
                                                 engine::Quaternion::Identity);
    copy->SetActive(true);
    auto* human = copy->GetComponent<Units::MeleeHuman>();
    ASSERT_NE(human, nullptr);
    human->SetConfig(*w.Config("HC_Peasant"), false);
    // Spawn would have fetched the human through the manager. This copy is configured and added by
    // hand, so that its death has a registered human to move to the corpse list.
    w.manager->AddHuman(human);
    auto* wrap = human->cocoon.Get()->GetComponent<Nest::Cocoons::Cocoon>();
    ASSERT_NE(wrap, nullptr);
    engine::GameObject* carrier = w.tw.Create("Worker");
    auto* stack = carrier->AddComponent<Stack>();
    stack->_cocoons.push_back(engine::Handle<engine::GameObject>(w.tw.Create("Model", carrier)));
    w.tw.Frames(2);
    human->GetDamage(1000, false);
    ASSERT_TRUE(w.manager->humansController->DeadHumans().Contains(human));
    // Gets past the first second, in which a corpse does not yet allow a cocoon.
    w.tw.AdvanceScaled(1.1);
    wrap->FillCocoon(0.000001f);
    // Waits on the corpse list rather than on the pool, since leaving that list is what this test
    // is about.
    for (int i = 0; i < 20 && w.manager->humansController->DeadHumans().Contains(human); ++i)
    {
        human->RotateToSpider(carrier->GetTransform(), Vector3(10, 0, 11), *stack, 2.0f, nullptr);
        w.tw.Frame();
    }
    EXPECT_FALSE(w.manager->humansController->DeadHumans().Contains(human))
        << "a wrapped corpse no spider could take again";
    EXPECT_EQ(stack->CocoonsCount(), 1);
    EXPECT_TRUE(human->IsInPool()) << "it joins the pool of its class";
}

TEST(Human, AFullStackLeavesTheFinishedCorpseLying)
{
    HumanWorld w;
    Units::Human* human = w.Spawn("HC_Peasant", Vector3(10, 0, 10));
    auto* wrap = human->cocoon.Get()->GetComponent<Nest::Cocoons::Cocoon>();
    ASSERT_NE(wrap, nullptr);
    engine::GameObject* carrier = w.tw.Create("Worker");
    // No models are handed to this stack, so its capacity is zero and it counts as full from the
    // start.
    auto* stack = carrier->AddComponent<Stack>();
    w.tw.Frames(2);
    ASSERT_TRUE(stack->IsFull()) << "a stack without models has no room";
    human->GetDamage(1000, false);
    w.tw.AdvanceScaled(1.1);
    // Here the cocoon is spun by the calls themselves over 300 frames, about 5 s, and the pulling
    // goes on after it is complete. The full stack has to refuse it each time.
    for (int i = 0; i < 300; ++i)
    {
        human->RotateToSpider(carrier->GetTransform(), Vector3(10, 0, 11), *stack, 2.0f, nullptr);
        w.tw.Frame();
    }
    EXPECT_TRUE(wrap->IsFilled());
    // Takes the corpse well past the minute and the sink, so an unwrapped one would be gone. The
    // complete cocoon is what keeps it lying.
    w.tw.AdvanceScaled(70.0);
    EXPECT_FALSE(human->IsInPool()) << "a complete cocoon waits for a carrier with room";
    EXPECT_TRUE(human->IsDead());
}

// A piece of JSON with unusable values, and a word that the log must contain after it is read.
struct BadConfigCase
{
    const char* fields;
    const char* logged;
};

TEST(HumanConfig, UnusableValuesAreReadInSafeForms)
{
    const BadConfigCase cases[] = {
        {R"("MovementSettings": {"speed": 0, "rotationSpeed": -5})", "speed"},
        {R"("HealthSettings": {"health": -3})", "health"},
        {R"("FightSettings": {"attackDelay": 0, "detectionRadius": -1, "attackRadius": 0})", "attackRadius"},
        {R"("AnimationSettings": {"attackAnimationOffset": -0.5})", "attackAnimationOffset"},
    };
    for (const BadConfigCase& c : cases)
    {
        SCOPED_TRACE(c.fields);
        silk::test::TestWorld tw;
        // The fragment is set inside the outer object that names the asset type, so each row holds
        // just the settings it spoils.
        auto* config = static_cast<Units::HumanConfig*>(tw->Assets().AddFromText(
            "Data/Settings/Humans/Bad",
            std::string(R"({"type": "HumanConfig", "fields": {)") + c.fields + "}}"));
        ASSERT_NE(config, nullptr);
        EXPECT_TRUE(tw.Log().Contains(c.logged));
        // All the checks run for every row, so the settings a row leaves out must also come out
        // usable from their defaults.
        EXPECT_GT(config->MovementSettings.speed, 0.0f);
        EXPECT_GT(config->MovementSettings.rotationSpeed, 0.0f);
        EXPECT_GT(config->HealthSettings.health, 0);
        EXPECT_GT(config->FightSettings.attackDelay, 0.0f);
        EXPECT_GT(config->FightSettings.detectionRadius, 0.0f);
        EXPECT_GT(config->FightSettings.attackRadius, 0.0f);
        // Zero is allowed here, unlike the values above: the blow then falls at the very start of
        // the swing.
        EXPECT_GE(config->AnimationSettings.attackAnimationOffset, 0.0f);
    }
}

// Builds its own small world instead of HumanWorld, whose pools are loaded from content and do
// have templates. The controller here is of the human type but holds nothing to copy.
TEST(UnitsManager, AKindWithoutATemplateGivesNoHuman)
{
    silk::test::TestWorld tw;
    auto* loaded = tw.Add<silk::test::HumansLoaded>("Global");
    engine::SingleInstances::Of(tw.World()).Provide<PoolingSystem::IGameLoadedSource>(*loaded);
    auto* controller = static_cast<PoolingSystem::PoolController*>(
        tw->Assets().Add("Data/Pools/Pool_Human", std::make_unique<PoolingSystem::PoolController>()));
    controller->SetType(PoolingSystem::PoolType::Human);
    tw.Add<PoolingSystem::PoolManager>("PoolManager")->SetControllers({controller});
    auto* manager = tw.Add<UnitsManager>("Units");
    manager->humansController = tw.Add<HumansController>("Humans");
    tw.Frames(2);
    Units::HumanConfig config;
    config.Type = Units::HumanType::Musketeer;
    EXPECT_EQ(manager->GetHuman(config), nullptr);
    EXPECT_TRUE(tw.Log().Contains("No pooled human serves kind 7"));
    // The failed request must not leave an empty entry in the list of humans.
    EXPECT_EQ(manager->HumansCount(), 0);
}

} // namespace
