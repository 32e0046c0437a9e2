// What a flush of the preferences costs the frame, with prefs.json holding 100, 1,000 or 10,000 keys (the
// game flushes after every bought upgrade, on every pause and at quit).
//
// BM_FlushOnTheFrame/<keys>/<background>: written at once (0: the write, both syncs and the renames on the
//     frame) or handed to the writer thread (1: the text is made on the frame; a flush while the writer is
//     busy replaces the text waiting).

#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/PrefsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace
{

void BM_FlushOnTheFrame(benchmark::State& state)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("silkhold-bench-" + std::to_string(std::random_device()()));
    {
        engine::PrefsStore store(std::make_unique<engine::FilePrefsBackend>(folder),
                                 state.range(1) != 0 ? engine::PrefsWrites::Background
                                                     : engine::PrefsWrites::Immediate);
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
BENCHMARK(BM_FlushOnTheFrame)->ArgsProduct({{100, 1000, 10000}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
