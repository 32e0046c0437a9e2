#pragma once

#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "game/core/pooling/IPool.h"
#include "game/core/pooling/IdleQueue.h"
#include "game/core/pooling/PoolableObject.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace PoolingSystem
{

/// One pool inside a controller: idle copies of a template object, oldest first. Asked while empty it makes
/// one more copy (there is no upper limit). Before its first Init a request makes a copy on demand that
/// sits under no container; after Clear it hands out nothing until it is filled again.
///
/// Asset files cannot point at prefabs, so an authored pool names its template's prefab ("template") and
/// finds it in the current world's prefabs on first use; code may set the template directly instead.
template <class T = PoolableObject> class Pool : public IPool<T>
{
    static_assert(std::is_base_of_v<PoolableObject, T>, "pooled classes derive from PoolableObject");

public:
    /// Starts a new idle list, makes "<template class>Pool" under the global container and fills the pool.
    void Init(engine::Transform* globalContainer) override
    {
        pool.Clear();
        hasList = true;
        T* model = Template();
        if (!model)
        {
            engine::Log::Warning("Pool '" + templateName + "' has no template; it stays empty");
            container.Reset();
            return;
        }
        engine::World& world = model->GetGameObject().GetWorld();
        container = world.CreateGameObject(std::string(model->TypeName()) + "Pool", globalContainer);
        for (int n = 0; n < poolSize; ++n)
            AddItem(n);
    }

    /// Makes one idle copy of the template named "<copy name> <number>" under the container.
    void AddItem(int number) override
    {
        T* model = Template();
        if (!model) return;
        engine::GameObject& original = model->GetGameObject();
        engine::GameObject* holder = container.Get();
        engine::GameObject* copy =
            original.GetWorld().Instantiate(original, holder ? &holder->GetTransform() : nullptr);
        if (!copy) return;
        if (!hasList)
        {
            engine::Log::Info("Pool is null");
            pool.Clear();
            hasList = true;
        }
        T* item = CopyOfTemplate(*copy);
        if (!item)
        {
            original.GetWorld().Destroy(copy);
            return;
        }
        item->poolState = PoolableObject::PoolState::Idle;
        pool.PushBack(engine::Handle<T>(item));
        copy->SetName(copy->Name() + " " + std::to_string(number));
        copy->SetActive(false);
    }

    /// Takes the oldest idle copy (one more is made when none is idle); null after Clear.
    T* GetItem() override
    {
        if (!hasList) return nullptr;
        if (T* idle = TakeIdle()) return idle;
        AddItem(0);
        return TakeIdle();
    }

    /// Appends the item to the idle copies unless it is there, and puts it under the container at the
    /// world origin when it was elsewhere.
    void ReturnItem(T& item) override
    {
        // A cleared pool belongs to a scene that is going away: it takes nothing back.
        if (!hasList) return;
        if (!Contains(item)) pool.PushBack(engine::Handle<T>(&item));
        item.poolState = PoolableObject::PoolState::Idle;
        engine::GameObject* holder = container.Get();
        engine::Transform* target = holder ? &holder->GetTransform() : nullptr;
        engine::Transform& placement = item.GetTransform();
        if (placement.Parent() != target)
        {
            placement.SetParent(target, true);
            placement.SetPosition(engine::Vector3::Zero);
        }
    }

    /// Drops the idle list: nothing is handed out until the next Init.
    void Clear() override
    {
        pool.Release();
        hasList = false;
    }

    /// Whether the template is exactly of class `type` (a subclass does not match).
    bool CheckItemType(std::type_index type) const
    {
        const T* model = Template();
        return model && std::type_index(typeid(*model)) == type;
    }
    /// Whether the template is exactly of class U.
    template <class U> bool CheckItemType() const { return CheckItemType(std::type_index(typeid(U))); }

    /// The template (found by its prefab name the first time), or null.
    T* Template() const
    {
        if (T* model = templateItem.Get()) return model;
        if (templateName.empty() || templateMissing) return nullptr;
        engine::World* world = engine::World::Current();
        engine::GameObject* prefab = world ? world->Prefabs().Get(templateName) : nullptr;
        T* found = prefab ? prefab->GetComponent<T>() : nullptr;
        if (!found)
        {
            // Said once: the pool is asked on every request.
            engine::Log::Error("Pool template '" + templateName +
                               "' is not a prefab with a pooled component");
            templateMissing = true;
        }
        templateItem = engine::Handle<T>(found);
        return found;
    }
    /// Sets the template (a component on a prefab template, or on any object to copy).
    void SetTemplate(T* value) { templateItem = engine::Handle<T>(value); }
    /// The authored prefab name of the template.
    const std::string& TemplateName() const { return templateName; }
    /// Sets the prefab name of the template (found on first use).
    void SetTemplateName(std::string value)
    {
        templateName = std::move(value);
        templateItem.Reset();
        templateMissing = false;
    }
    /// Copies made when the pool is filled.
    int PoolSize() const { return poolSize; }
    /// Sets the fill size.
    void SetPoolSize(int value) { poolSize = value; }
    /// The parent of the idle copies, or null before Init.
    engine::GameObject* Container() const { return container.Get(); }
    /// Whether the pool has an idle list (false after Clear).
    bool HasList() const { return hasList; }
    /// How many idle copies the list holds (gone ones included until they are reached).
    size_t IdleCount() const { return pool.Size(); }
    /// The idle copy at a position, oldest first; null when it is gone.
    T* IdleAt(size_t index) const { return index < pool.Size() ? pool.At(index).Get() : nullptr; }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("template", templateName);
        v("poolSize", poolSize);
    }

private:
    T* TakeIdle()
    {
        while (!pool.Empty())
        {
            // A copy destroyed behind the pool's back is skipped rather than handed out.
            T* item = pool.PopFront().Get();
            if (item && !item->IsDestroyRequested())
            {
                item->poolState = PoolableObject::PoolState::Active;
                return item;
            }
        }
        return nullptr;
    }

    bool Contains(const T& item) const
    {
        // Only an item already marked idle can be in a list, so the usual return never walks it.
        if (item.poolState != PoolableObject::PoolState::Idle) return false;
        const engine::Handle<T> handle(const_cast<T*>(&item));
        for (size_t i = 0; i < pool.Size(); ++i)
            if (pool.At(i) == handle) return true;
        return false;
    }

    T* CopyOfTemplate(engine::GameObject& copy) const
    {
        // The copy's components come in the template's order; take the one at the template's place.
        const T* model = Template();
        const auto& originals = model->GetGameObject().Components();
        const auto& copies = copy.Components();
        for (size_t i = 0; i < originals.size() && i < copies.size(); ++i)
            if (originals[i].get() == model)
                if (T* same = dynamic_cast<T*>(copies[i].get())) return same;
        return copy.GetComponent<T>();
    }

    std::string templateName;
    mutable engine::Handle<T> templateItem;
    mutable bool templateMissing = false;
    int poolSize = 0;
    IdleQueue<engine::Handle<T>> pool;
    bool hasList = true;
    engine::Handle<engine::GameObject> container;
};

} // namespace PoolingSystem
