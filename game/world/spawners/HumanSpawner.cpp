/*
 * Places humans on a ring around the spawner, for civilians, camp defenders, laboratory staff and
 * attack waves. Every path ends in SpawnHuman, which gets a unit from the registry, configures it
 * and gives it a start point. Defenders and waves draw random unlocked configurations and add up
 * their weights until a target strength is met. Civilians and waves run as routines that yield
 * between spawns, while defenders appear in one go. Init may be reached from both Start and
 * Enable, so each override guards against a second run.
 */
#include "game/world/spawners/HumanSpawner.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/world/army/BalanceSettings.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"
#include "game/world/units/humans/HumanConfig.h"
#include "game/world/zones/QuestLine.h"

#include <algorithm>

namespace Spawners::Humans
{

SILK_REGISTER_COMPONENT(CivilSpawner);
SILK_REGISTER_COMPONENT(DefenderSpawner);
SILK_REGISTER_COMPONENT(LabHumanSpawner);
SILK_REGISTER_COMPONENT(WaveHumanSpawner);

// ---- HumanSpawner

void HumanSpawner::Init()
{
    // The flag is tested before the base call because the base sets it; tested afterwards, it
    // would always be true and the set-up below would be skipped.
    if (isInitialized) return;
    UnitSpawner::Init();
    balanceSettings = BalanceSettings::Instance(GetWorld());
}

Units::Human* HumanSpawner::SpawnHuman(const Units::HumanConfig& config, bool isPreset)
{
    // A null return is a normal outcome here, and the callers in this file ignore it.
    if (!GameLoaded()) return nullptr;
    UnitsManager* units = Units();
    if (!units) return nullptr;
    Units::Human* human = units->GetHuman(config);
    if (!human) return nullptr;
    human->SetConfig(config, isPreset);
    human->SetStartPoint(RingPoint(GetTransform().Position(), minRadius, maxRadius));
    return human;
}

// ---- CivilSpawner

void CivilSpawner::Init()
{
    if (isInitialized) return;
    HumanSpawner::Init();
    if (configs.empty() || !configs[0])
    {
        engine::Log::Error("[CivilSpawner] '" + GetGameObject().Name() +
                           "' has no civilian configuration; it spawns nothing");
        return;
    }
    StartRoutine(SpawnRoutine());
}

void CivilSpawner::Spawn()
{
    if (!configs.empty() && configs[0]) SpawnHuman(*configs[0], false);
}

engine::Routine CivilSpawner::SpawnRoutine()
{
    // The first civilian is tried at once, without looking at the limit. If the game is not loaded
    // yet, this attempt yields nothing and the loop carries on.
    Spawn();
    while (true)
    {
        UnitsManager* units = Units();
        // Without balance settings the limit is 0, so the loop adds nobody and only polls each
        // frame.
        const int limit = balanceSettings ? balanceSettings->MaxUnitsCount() : 0;
        if (units && units->HumansCount() < limit)
        {
            co_yield engine::WaitSeconds{static_cast<double>(std::max(timeStep, 0))};
            Spawn();
        }
        else
            co_yield engine::WaitNextFrame{};
    }
}

// ---- DefenderSpawner

int DefenderSpawner::StrengthAt(const std::vector<int>& strength, int level)
{
    if (strength.empty()) return 0;
    const int last = static_cast<int>(strength.size()) - 1;
    // With strengths 5, 10, 20, level 1 gives 10, level 7 gives 20 and a negative level gives 5.
    return strength[static_cast<size_t>(std::clamp(level, 0, last))];
}

int DefenderSpawner::Strength() const
{
    return StrengthAt(strength, PlayerLevel());
}

void DefenderSpawner::Init()
{
    if (isInitialized) return;
    HumanSpawner::Init();
    for (const Units::HumanConfig* config : configs)
        if (config && config->BalanceSettings.strength < 1)
            engine::Log::Error("[DefenderSpawner] '" + GetGameObject().Name() + "': configuration '" +
                               config->Name() + "' has a strength below 1; it counts as 1");
}

void DefenderSpawner::Enable()
{
    // The camp may enable the spawner before Start has run; Init does nothing if it already has.
    Init();
    ClusterSpawn(Strength());
}

bool DefenderSpawner::AnyUnlocked() const
{
    const int level = PlayerLevel();
    return std::any_of(configs.begin(), configs.end(), [level](const Units::HumanConfig* config)
                       { return config && config->BalanceSettings.unlockLevel <= level; });
}

Units::HumanConfig* DefenderSpawner::DrawUnlocked() const
{
    // Draws again until an unlocked entry comes up, so each unlocked entry is equally likely and a
    // configuration listed twice is drawn twice as often. With none unlocked the loop would never
    // end, hence the AnyUnlocked check in the callers.
    const int level = PlayerLevel();
    engine::Random& random = engine::Random::Shared();
    while (true)
    {
        Units::HumanConfig* config = configs[random.Index(configs.size())];
        if (config && config->BalanceSettings.unlockLevel <= level) return config;
    }
}

int DefenderSpawner::WeightOf(const Units::HumanConfig& config)
{
    return std::max(config.BalanceSettings.strength, 1);
}

void DefenderSpawner::ClusterSpawn(int iterationPower)
{
    if (!AnyUnlocked()) return;
    int sum = 0;
    while (sum < iterationPower)
    {
        Units::HumanConfig* config = DrawUnlocked();
        SpawnHuman(*config, true);
        // The weight counts even when SpawnHuman gave nothing, so the loop ends while the game is
        // not loaded. With a target of 10 and weights of 4 the sum goes 4, 8, 12: three humans.
        // The saturating sum cannot wrap to a negative value and prolong the loop.
        sum = engine::Mathf::SaturatingAdd(sum, WeightOf(*config));
    }
}

// ---- LabHumanSpawner

void LabHumanSpawner::ClusterSpawn(int iterationPower)
{
    // The workers come on top of the strength total, and they still come when no defender is
    // unlocked.
    DefenderSpawner::ClusterSpawn(iterationPower);
    if (!laborantConfig) return;
    for (int i = 0; i < laborantsCount; ++i)
        SpawnHuman(*laborantConfig, true);
}

// ---- WaveHumanSpawner

WaveHumanSpawner::WavePower WaveHumanSpawner::Power(float powerMultiplier, int strength, int spidersCount,
                                                    float iterationInterval, float timeStep)
{
    // With multiplier 1.5, strength 20 and 11 spiders the wave power is 1.5 * 2 * 20 = 60; an
    // interval of 120 s and steps of 8 s give 60 / 120 * 8 = 4 per step. With 10 spiders the
    // figures are 30 and 2.
    const double multiplier = static_cast<double>(powerMultiplier) * (spidersCount > 10 ? 2.0 : 1.0);
    WavePower power;
    power.iterationPower = engine::Mathf::ClampToInt(multiplier * strength);
    // No interval means no pace to spread a wave over: its steps carry nothing.
    if (iterationInterval > 0.0f)
        power.stepPower = engine::Mathf::ClampToInt(static_cast<double>(power.iterationPower) /
                                                    iterationInterval * timeStep);
    return power;
}

void WaveHumanSpawner::Init()
{
    if (isInitialized) return;
    DefenderSpawner::Init();
    if (!withDefence) Spawn();
}

void WaveHumanSpawner::Enable()
{
    Init();
    if (withDefence) ClusterSpawn(Strength());
    // Without defence, Init may have started the waves already; Spawn then leaves the running
    // routine alone. After Disable, this call is what starts them again, from the quest check and
    // the delay onward.
    Spawn();
}

void WaveHumanSpawner::Spawn()
{
    if (spawnRoutine.IsRunning()) return;
    spawnRoutine = StartRoutine(WaveRoutine());
}

void WaveHumanSpawner::Disable()
{
    if (spawnRoutine.IsRunning()) StopRoutine(spawnRoutine);
}

engine::Routine WaveHumanSpawner::WaveRoutine()
{
    UnitsManager* units = Units();
    const float interval = balanceSettings ? balanceSettings->IterationInterval() : 0.0f;
    // Worked out once per routine: later changes in player level or spider count do not alter the
    // wave power until the routine is restarted.
    const WavePower power =
        Power(powerMultiplier, Strength(), units ? units->SpidersCount() : 0, interval, timeStep);
    engine::World& world = GetWorld();
    // The first block of quests is the player's start: no wave marches before it is done.
    co_yield engine::WaitUntil{[&world]
                               {
                                   const IQuestGate* gate = Zones::QuestLine(world);
                                   return gate && gate->IDPair().block > 0;
                               }};
    co_yield engine::WaitSeconds{static_cast<double>(delay)};
    while (true)
    {
        int delivered = 0;
        // Checked again before each step, since the level may change during the waits. No yield
        // lies between this check and the draws below, so DrawUnlocked can rely on it.
        while (delivered < power.iterationPower && AnyUnlocked())
        {
            // Each step starts with a fresh budget, and an overshoot is not carried over. With a
            // step of 4 and weights of 3, a step sends two humans worth 6, so a wave of 10 takes
            // two steps.
            int budget = power.stepPower;
            while (budget > 0)
            {
                Units::HumanConfig* config = DrawUnlocked();
                SpawnHuman(*config, false);
                const int weight = WeightOf(*config);
                budget -= weight;
                delivered = engine::Mathf::SaturatingAdd(delivered, weight);
            }
            if (timeStep > 0.0f)
                co_yield engine::WaitSeconds{static_cast<double>(timeStep)};
            else
                co_yield engine::WaitNextFrame{};
        }
        if (interval > 0.0f)
            co_yield engine::WaitSeconds{static_cast<double>(interval)};
        else
            co_yield engine::WaitNextFrame{};
    }
}

} // namespace Spawners::Humans
