// Taking and giving back pooled objects. Goal: a frame that takes and returns 10,000 pooled objects
// allocates nothing once the pools are filled. Allocations are counted by replacing the global operator new;
// "allocs_per_frame" is the count for one take-and-return of all 10,000.
//
// BM_PoolBookkeeping measures the pools alone (items that do not toggle their objects); BM_PoolTakeReturn
// is the full path, whose OnSpawn/OnDespawn activate and deactivate the objects through the engine;
// BM_ActivationOnly is that activation alone, to tell the two shares apart.

#include "engine/assets/AssetStore.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "game/core/pooling/PoolController.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace
{

std::atomic<long long> allocations{0};

void* CountedAllocate(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t align)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size)
{
    return CountedAllocate(size);
}
void* operator new[](std::size_t size)
{
    return CountedAllocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return CountedAllocate(size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t align)
{
    return CountedAllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align)
{
    return CountedAllocateAligned(size, align);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}

namespace
{

constexpr int ITEMS = 10000;

/// A pooled object whose spawn and despawn leave its object as it is: only the pools' own work remains.
class BookkeepingItem : public PoolingSystem::PoolableObject
{
    SILK_TYPE(BookkeepingItem)
    void OnSpawn() override {}
    void OnDespawn() override {}
};

/// A pooled object with the usual spawn and despawn (activate, deactivate).
class PooledItem : public PoolingSystem::PoolableObject
{
    SILK_TYPE(PooledItem)
};

template <class T> void TakeAndReturn(benchmark::State& state)
{
    engine::WorldOptions options;
    options.prefsBackend = std::make_unique<engine::MemoryPrefsBackend>();
    auto world = std::make_unique<engine::World>(std::move(options));
    T* model = world->Prefabs().CreateTemplate("Item")->template AddComponent<T>();
    auto* controller = static_cast<PoolingSystem::PoolController*>(
        world->Assets().Add("Data/Pools/Bench", std::make_unique<PoolingSystem::PoolController>()));
    controller->Pools().emplace_back();
    controller->Pools()[0].SetTemplate(model);
    controller->Pools()[0].SetPoolSize(ITEMS);
    controller->Init(*world);

    std::vector<T*> taken;
    taken.reserve(ITEMS);
    auto frame = [&]
    {
        for (int i = 0; i < ITEMS; ++i)
            taken.push_back(controller->GetItem<T>());
        for (T* item : taken)
            controller->Return(item);
        taken.clear();
    };
    frame(); // settles every container at its final size

    long long counted = 0;
    for (auto _ : state)
    {
        const long long before = allocations.load(std::memory_order_relaxed);
        frame();
        counted += allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(taken.data());
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(state.iterations()));
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * ITEMS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PoolBookkeeping(benchmark::State& state)
{
    TakeAndReturn<BookkeepingItem>(state);
}
BENCHMARK(BM_PoolBookkeeping)->Unit(benchmark::kMillisecond);

void BM_PoolTakeReturn(benchmark::State& state)
{
    TakeAndReturn<PooledItem>(state);
}
BENCHMARK(BM_PoolTakeReturn)->Unit(benchmark::kMillisecond);

// The engine's share of the full path: activating and deactivating the same 10,000 objects, no pools.
void BM_ActivationOnly(benchmark::State& state)
{
    engine::WorldOptions options;
    options.prefsBackend = std::make_unique<engine::MemoryPrefsBackend>();
    auto world = std::make_unique<engine::World>(std::move(options));
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < ITEMS; ++i)
    {
        objects.push_back(world->CreateGameObject("Item"));
        objects.back()->AddComponent<PooledItem>();
        objects.back()->SetActive(false);
    }
    long long counted = 0;
    for (auto _ : state)
    {
        const long long before = allocations.load(std::memory_order_relaxed);
        for (engine::GameObject* object : objects)
            object->SetActive(true);
        for (engine::GameObject* object : objects)
            object->SetActive(false);
        counted += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ActivationOnly)->Unit(benchmark::kMillisecond);

} // namespace
