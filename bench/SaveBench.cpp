// Writing and reading the save document. The game writes it on every pause and quit (and after a bought
// upgrade), and reads it once at start-up, so both must stay far below a frame. The document here is a
// late game's: every zone open, a full nest with its eggs, webs and towers, an army of every kind and
// twenty mutation branches.
//
// BM_SaveDocument: the document into its JSON text and into the preferences (no flush to disk).
// BM_LoadDocument: the stored text parsed back into the cache with the repairs (no store).

#include "bench/BenchWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/saves/SaveData.h"
#include "game/core/saves/SaveDataObjectPrefs.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

std::shared_ptr<Saves::SaveData> LateGameDocument()
{
    auto data = std::make_shared<Saves::SaveData>();
    data->version = "1.4.2";
    data->quest = {7, 3, 12};
    data->currency = {125000, 48000, 3};
    for (int i = 0; i < 40; ++i)
    {
        Saves::ZoneData zone;
        zone.id = i;
        zone.locked = false;
        data->zones.push_back(zone);
    }
    for (int i = 0; i < 24; ++i)
        data->nest.eggs.push_back({i, 0, false, i % 2 == 0, 12.5f, Spiders::Data::SpiderType::Child});
    for (int i = 0; i < 30; ++i)
        data->nest.webs.push_back({i, true});
    for (int i = 0; i < 12; ++i)
        data->nest.towers.push_back({i, false, true, 0, 0});
    for (int i = 0; i < 6; ++i)
        data->spiders.children.push_back({Spiders::Data::SpiderType::Child, 10 + i});
    data->spiders.warrior = {40, 5, 2};
    data->spiders.knight = {12, 3, 0};
    for (int i = 1; i < 20; ++i)
        data->player.mutationBranches.push_back({i, 4, 1500 * i});
    return data;
}

void BM_SaveDocument(benchmark::State& state)
{
    auto world = silk::bench::MakeWorld();
    Saves::SaveDataObjectPrefs writer;
    auto data = LateGameDocument();
    for (auto _ : state)
    {
        writer.Save(data, false);
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] =
        static_cast<double>(world->Prefs().GetString(Saves::SaveDataObjectPrefs::PREFS_KEY).size());
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMicrosecond);

void BM_LoadDocument(benchmark::State& state)
{
    auto world = silk::bench::MakeWorld();
    Saves::SaveDataObjectPrefs writer;
    writer.Save(LateGameDocument(), false);
    const std::string text = world->Prefs().GetString(Saves::SaveDataObjectPrefs::PREFS_KEY);
    for (auto _ : state)
    {
        bool loaded = writer.Load(text, false);
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMicrosecond);

} // namespace
