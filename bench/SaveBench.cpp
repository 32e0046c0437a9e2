// Writing and reading the save document. The game writes it on every pause and quit (and after a bought
// upgrade), and reads it once at start-up, so both must stay far below a frame. The document here is a
// late game's: every zone open, a full nest with its eggs, webs and towers, an army of every kind and
// twenty mutation branches.
//
// BM_SaveDocument: the document into its JSON text and into the preferences (no flush to disk).
// BM_LoadDocument: the stored text parsed back into the cache with the repairs (no store).
// BM_FlushOnTheFrame/<keys>/<background>: what a flush of prefs.json with that many keys costs the frame,
//     written at once (0: the write, the syncs and the renames on the frame) or handed to the writer thread
//     (1: the text is made on the frame; a flush while the writer is busy replaces the text waiting).

#include "bench/BenchWorld.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/saves/SaveData.h"
#include "game/core/saves/SaveDataObjectPrefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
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
    state.counters["bytes"] = static_cast<double>(
        world->Prefs().GetString(Saves::SaveDataObjectPrefs::PREFS_KEY).size());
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

void BM_FlushOnTheFrame(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / ("silkhold-bench-" + std::to_string(std::random_device()()));
    {
        engine::PrefsStore store(std::make_unique<engine::FilePrefsBackend>(folder),
                                 state.range(1) != 0 ? engine::PrefsWrites::Background : engine::PrefsWrites::Immediate);
        for (int64_t i = 0; i < state.range(0); ++i)
            store.SetInt("key" + std::to_string(i), static_cast<int32_t>(i));
        store.Flush();
        store.WaitForWrites();
        int32_t value = 0;
        for (auto _ : state)
        {
            store.SetInt("key0", ++value);
            store.Flush();
            store.DeliverWrites();
        }
        store.WaitForWrites();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_FlushOnTheFrame)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
