#pragma once

namespace engine
{
class Transform;
}

namespace PoolingSystem
{

/// The operations of one pool of copies of a template.
template <class T> class IPool
{
public:
    virtual ~IPool() = default;
    /// Starts a new idle list, makes the pool's container under the global container and fills the pool.
    virtual void Init(engine::Transform* globalContainer) = 0;
    /// Makes one idle copy, numbered in its name.
    virtual void AddItem(int number) = 0;
    /// Takes the oldest idle copy, growing by one when none is idle; null once cleared.
    virtual T* GetItem() = 0;
    /// Puts an item back among the idle copies.
    virtual void ReturnItem(T& item) = 0;
    /// Drops the idle list (until the next Init).
    virtual void Clear() = 0;
};

} // namespace PoolingSystem
