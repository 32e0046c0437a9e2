#pragma once

#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace silk::bench
{

/// A world with an in-memory store and no content, for timing engine work.
inline std::unique_ptr<engine::World> MakeWorld()
{
    engine::WorldOptions options;
    options.prefsBackend = std::make_unique<engine::MemoryPrefsBackend>();
    return std::make_unique<engine::World>(std::move(options));
}

/// Options for a world on the game's content (the build's content folder when it names one, else
/// ./content) with an in-memory store.
inline engine::WorldOptions ContentWorldOptions()
{
    engine::WorldOptions options;
#ifdef SILK_CONTENT_DIR
    options.contentDir = SILK_CONTENT_DIR;
#else
    options.contentDir = "content";
#endif
    options.prefsBackend = std::make_unique<engine::MemoryPrefsBackend>();
    return options;
}

/// Reports the time per item of a benchmark that handles `items` things an iteration.
inline void PerItem(benchmark::State& state, int64_t items)
{
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations() * items),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace silk::bench
