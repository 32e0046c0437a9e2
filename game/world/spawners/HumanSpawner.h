#pragma once

#include "engine/routine/Routine.h"
#include "game/world/spawners/UnitSpawner.h"
#include "game/world/units/humans/HumanConfig.h"

#include <vector>

class BalanceSettings;
class IQuestGate;

namespace Units
{
class Human;
} // namespace Units

namespace Spawners::Humans
{

/// The base of the human spawners: the configurations it draws from and its ring.
class HumanSpawner : public UnitSpawner
{
    SILK_TYPE(HumanSpawner)

    /// Inner radius of the ring, metres.
    float minRadius = 2.0f;
    /// Outer radius of the ring, metres.
    float maxRadius = 5.0f;
    /// The kinds it spawns.
    std::vector<Units::HumanConfig*> configs;

    template <class V> void Fields(V& v)
    {
        v("minRadius", minRadius);
        v("maxRadius", maxRadius);
        v("configs", configs);
    }

    /// Stops spawning; the base does nothing.
    virtual void Disable() {}

    /// One human of a configuration set down on the ring, preset (guarding its point) or free; null while
    /// the game is not loaded or when the registry gives none.
    Units::Human* SpawnHuman(const Units::HumanConfig& config, bool isPreset);

protected:
    /// The base set-up and the balance settings.
    void Init() override;

    BalanceSettings* balanceSettings = nullptr;
};

/// Keeps the map populated: one civilian at start, then one more every `timeStep` seconds while the human
/// side holds fewer entries than the balance's limit.
class CivilSpawner : public HumanSpawner
{
    SILK_TYPE(CivilSpawner)

    /// Seconds between civilians.
    int timeStep = 8;

    template <class V> void Fields(V& v)
    {
        HumanSpawner::Fields(v);
        v("timeStep", timeStep);
    }

    /// One civilian of the first configuration.
    void Spawn() override;

protected:
    /// Also starts the spawning routine (not without a configuration).
    void Init() override;

private:
    engine::Routine SpawnRoutine();
};

/// A camp's defenders: when the camp appears, humans drawn from the unlocked configurations until their
/// strengths add up to the strength for the player's level.
class DefenderSpawner : public HumanSpawner
{
    SILK_TYPE(DefenderSpawner)

    /// The defenders' total strength by player level (the last entry serves every level beyond).
    std::vector<int> strength;

    template <class V> void Fields(V& v)
    {
        HumanSpawner::Fields(v);
        v("strength", strength);
    }

    /// The strength for the player's level; 0 without entries.
    int Strength() const;
    /// The strength for a level: the entry at that level, held to the array.
    static int StrengthAt(const std::vector<int>& strength, int level);

    /// Init, then the defenders.
    void Enable() override;
    /// Defenders come only with the camp.
    void Spawn() override {}
    /// Preset humans until their strengths reach `iterationPower` (the last may pass it); nothing when no
    /// configuration is unlocked at the player's level.
    virtual void ClusterSpawn(int iterationPower);

protected:
    /// Whether some configuration is unlocked at the player's level.
    bool AnyUnlocked() const;
    /// A uniformly drawn unlocked configuration (call only when AnyUnlocked).
    Units::HumanConfig* DrawUnlocked() const;
    /// A configuration's weight, at least 1 so every summing loop ends.
    static int WeightOf(const Units::HumanConfig& config);
    /// Reports configurations whose strength would never add up.
    void Init() override;
};

/// A laboratory's staff: the defenders, then `laborantsCount` laboratory workers.
class LabHumanSpawner : public DefenderSpawner
{
    SILK_TYPE(LabHumanSpawner)

    /// Workers spawned after the defenders.
    int laborantsCount = 3;
    /// The workers' configuration.
    Units::HumanConfig* laborantConfig = nullptr;

    template <class V> void Fields(V& v)
    {
        DefenderSpawner::Fields(v);
        v("laborantsCount", laborantsCount);
        v("laborantConfig", laborantConfig);
    }

    /// Defenders, then the workers.
    void ClusterSpawn(int iterationPower) override;
};

/// Attack waves on the nest: each wave sends about stepPower of strength every `timeStep` seconds until
/// its power is reached, then pauses the balance's iteration interval and starts again.
class WaveHumanSpawner : public DefenderSpawner
{
    SILK_TYPE(WaveHumanSpawner)

    /// Whether the camp's defenders come first (and waves start only with the camp).
    bool withDefence = true;
    /// Scale of a wave's power against the camp's strength.
    float powerMultiplier = 1.0f;
    /// Seconds between a wave's steps.
    float timeStep = 8.0f;
    /// Seconds before the first wave.
    float delay = 60.0f;

    template <class V> void Fields(V& v)
    {
        DefenderSpawner::Fields(v);
        v("withDefence", withDefence);
        v("powerMultiplier", powerMultiplier);
        v("timeStep", timeStep);
        v("delay", delay);
    }

    /// A wave's numbers.
    struct WavePower
    {
        /// Strength a wave delivers in all.
        int iterationPower = 0;
        /// Strength per step.
        int stepPower = 0;
    };
    /// The numbers of a wave: the multiplier doubles above 10 adult spiders; an iteration interval of 0
    /// or less gives steps of 0.
    static WavePower Power(float powerMultiplier, int strength, int spidersCount, float iterationInterval,
                           float timeStep);

    /// With defence: the defenders; then the waves.
    void Enable() override;
    /// Starts the waves unless they run.
    void Spawn() override;
    /// Stops the waves.
    void Disable() override;
    /// Whether the waves run.
    bool IsSpawning() const { return spawnRoutine.IsRunning(); }

protected:
    /// Without defence the waves start at once.
    void Init() override;

private:
    engine::Routine WaveRoutine();
    engine::RoutineHandle spawnRoutine;
};

} // namespace Spawners::Humans
