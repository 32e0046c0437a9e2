// The busiest moment of the world around the nest: the game scene booted from its own content with every
// zone open and every camp block full, their defenders standing, bonus camps sending waves, raiders
// coming for the barn and civilians walking, played on until the waves are out. One benchmark iteration is
// one frame of the whole game (1/60 s). Counters: the units on each side when the measured span began
// and their average over it, the zones open and the camps standing at its end.
//
// Run from the repository root (the content folder is read from there):
//   build/bench/bench/bench_ZonesBench

#include "engine/time/Time.h"
#include "game/core/saves/SaveDataObjectPrefs.h"
#include "game/flow/GameManager.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/zones/Zone.h"
#include "game/world/zones/ZonesManager.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

// Every zone enabled with its blocks at their most, a player at the last level and a small army, at the
// quest block from which every camp kind comes.
std::string BusySave()
{
    std::string zones;
    for (int id = 0; id < 6; ++id)
        zones += std::string(id ? "," : "") + R"({"id": )" + std::to_string(id) +
                 R"(, "locked": false, "sml": 4, "bonus": 2, "lab": 1, "smlTime": 30, "bonusTime": 30, "labTime": 30})";
    return R"({"version": "0.1.0", "quest": {"blockID": 5, "questID": 0},
        "player": {"currentBranchId": 0, "mutationBranches": [{"id": 0, "level": 11, "experience": 0}]},
        "spiders": {"warrior": {"count": 12, "level": 0, "fromCage": 0}, "shooter": {"count": 6, "level": 0, "fromCage": 0},
                    "worker": {"count": 4, "level": 0, "fromCage": 0}},
        "zones": [)" + zones + "]}";
}

struct BusyGame
{
    std::unique_ptr<silk::test::TestWorld> tw;
    bool ready = false;

    BusyGame()
    {
        tw = std::make_unique<silk::test::TestWorld>(silk::test::TestWorldOptions{"content"});
        (*tw)->Prefs().SetString(Saves::SaveDataObjectPrefs::PREFS_KEY, BusySave());
        (*tw)->Scenes().LoadSceneNow((*tw)->Scenes().BuildList().front());
        for (int i = 0; i < 60 * 120 && !ready; ++i)
        {
            Frame();
            const GameManager* game = GameManager::Instance();
            ready = game && game->RestoreCompleted();
        }
        // The waves of the bonus camps start a minute after their camp; raiders come on their cooldown.
        for (int i = 0; i < 60 * 150; ++i)
            Frame();
    }
    void Frame()
    {
        tw->Dates().Advance(silk::test::TestWorld::FRAME);
        tw->Frame();
    }
    UnitsManager* Units() const
    {
        GameManager* game = GameManager::Instance();
        return game ? game->unitsManager.Get() : nullptr;
    }
};

BusyGame& Game()
{
    static BusyGame game;
    return game;
}

void BM_EveryZoneOpenFrame(benchmark::State& state)
{
    BusyGame& game = Game();
    if (!game.ready || !game.Units())
    {
        state.SkipWithError("the game scene did not restore");
        return;
    }
    int64_t humanSide = 0;
    int64_t spiderSide = 0;
    int64_t frames = 0;
    const double humanSideAtStart = game.Units()->HumansCount();
    const double spiderSideAtStart = static_cast<double>(game.Units()->spidersController->Units().size());
    for (auto _ : state)
    {
        game.Frame();
        ++frames;
        UnitsManager* units = game.Units();
        humanSide += units->HumansCount();
        spiderSide += static_cast<int64_t>(units->spidersController->Units().size());
    }
    int zonesOpen = 0;
    int camps = 0;
    if (Zones::ZonesManager* zones = GameManager::Instance()->zonesManager.Get())
        for (const auto& zone : zones->zones)
            if (zone.Get() && zone->IsEnabled)
            {
                ++zonesOpen;
                for (const Zones::ZoneBlock& block : zone->blocks)
                    camps += block.CampsCount;
            }
    const double n = frames ? static_cast<double>(frames) : 1.0;
    state.counters["human_side_at_start"] = humanSideAtStart;
    state.counters["spider_side_at_start"] = spiderSideAtStart;
    state.counters["human_side"] = static_cast<double>(humanSide) / n;
    state.counters["spider_side"] = static_cast<double>(spiderSide) / n;
    state.counters["zones_open"] = zonesOpen;
    state.counters["camps"] = camps;
}
BENCHMARK(BM_EveryZoneOpenFrame)->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace
