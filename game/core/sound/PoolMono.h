#pragma once

#include "engine/log/Log.h"
#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/core/sound/PoolFreeList.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace Sounds
{

/// A small pool of copies of a template component, told apart by their objects: an inactive copy is free,
/// an active one is in use. It may grow on demand (without limit, or up to a limit). This is the audio
/// manager's own pool, separate from the game's pools of units and pickups. Each copy tells the pool when it
/// goes inactive, so a request takes a free copy off a list instead of looking through them all.
template <class T> class PoolMono
{
    static_assert(std::is_base_of_v<engine::Component, T>, "pooled elements are components");

public:
    /// The failure line when the pool may not grow; "{0}" is the element class.
    static constexpr const char* NO_FREE_ELEMENT = "There is no free Element in pool of type {0}";

    /// Makes `count` inactive copies of the template under the container.
    PoolMono(T* prefab, int count, engine::Transform* container) : prefab(prefab), container(container)
    {
        CreatePool(count);
    }
    /// Makes `count` inactive copies of the template as roots of the active scene.
    PoolMono(T* prefab, int count) : PoolMono(prefab, count, nullptr) {}

    /// Whether a request with every copy in use makes a new one, whatever the count.
    bool isAutoExpand = false;
    /// Without auto-expansion, a request with every copy in use still makes one while the pool holds no
    /// more than this many copies.
    int expandLimit = 0;

    /// The copies, in the order they were made (a copy destroyed elsewhere reads empty).
    const std::vector<engine::Handle<T>>& Elements() const { return pool; }

    /// A free copy, now active (at first in the order they were made, then the latest to go free); else a
    /// new active copy when the pool may grow. When it may not,
    /// the failure line is written and null comes back (the game loop never sees an exception).
    T* GetFreeElement()
    {
        if (T* element = FindFree()) return element;
        if (isAutoExpand || static_cast<long long>(pool.size()) <= expandLimit)
        {
            if (T* element = CreateObject(true)) return element;
        }
        engine::Log::Error(engine::Format(NO_FREE_ELEMENT, T::TYPE_NAME));
        return nullptr;
    }

private:
    void CreatePool(int count)
    {
        for (int i = 0; i < count; ++i)
            CreateObject(false);
        // Listed last first, so the copies are handed out in the order they were made.
        for (size_t place = pool.size(); place-- > 0;)
            freeList->Push(place);
    }

    T* CreateObject(bool isActiveByDefault)
    {
        T* model = prefab.Get();
        if (!model) return nullptr;
        engine::GameObject& original = model->GetGameObject();
        engine::GameObject* copy = original.GetWorld().Instantiate(original, container.Get());
        T* element = copy ? copy->GetComponent<T>() : nullptr;
        if (!element)
        {
            if (copy) original.GetWorld().Destroy(copy);
            return nullptr;
        }
        copy->SetActive(isActiveByDefault);
        freeList->Grow();
        PoolFreeListMember::Attach(*copy, freeList, pool.size());
        pool.emplace_back(element);
        return element;
    }

    T* FindFree()
    {
        while (!freeList->Empty())
        {
            if (T* element = TakeIfFree(freeList->Pop())) return element;
        }
        // A copy set inactive while its parent was inactive goes free unheard: after a parent went inactive,
        // look through them all once before the pool grows or fails.
        if (!freeList->MayHaveUnheard()) return nullptr;
        for (size_t place = 0; place < pool.size(); ++place)
        {
            if (T* element = TakeIfFree(place)) return element;
        }
        // None was free, and with the parent active none can go free unheard until it goes inactive again.
        const engine::Transform* parent = container.Get();
        if (!parent || parent->GetGameObject().ActiveInHierarchy()) freeList->ClearUnheard();
        return nullptr;
    }

    T* TakeIfFree(size_t place)
    {
        T* element = place < pool.size() ? pool[place].Get() : nullptr;
        if (!element || element->IsDestroyRequested()) return nullptr;
        engine::GameObject& object = element->GetGameObject();
        if (object.ActiveSelf()) return nullptr;
        object.SetActive(true);
        return element;
    }

    engine::Handle<T> prefab;
    engine::Handle<engine::Transform> container;
    std::vector<engine::Handle<T>> pool;
    std::shared_ptr<PoolFreeList> freeList = std::make_shared<PoolFreeList>();
};

} // namespace Sounds
