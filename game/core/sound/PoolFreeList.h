#pragma once

#include "engine/object/TypeName.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine
{
class GameObject;
}

namespace Sounds
{

/// The copies of a pool that went inactive since the pool last looked: a stack of their places in the pool,
/// each listed at most once, with room for every copy made so listing one allocates nothing.
class PoolFreeList
{
public:
    /// Makes room for one more copy (its place is the count so far).
    void Grow()
    {
        listed.push_back(false);
        stack.reserve(listed.size());
    }
    /// Lists the copy at `place` unless it is listed already.
    void Push(size_t place)
    {
        if (place >= listed.size() || listed[place]) return;
        listed[place] = true;
        stack.push_back(place);
    }
    /// Notes that a copy went inactive with its parent: set inactive itself while the parent stays so, it
    /// would go free unheard.
    void MarkUnheard() { unheard = true; }
    /// Whether a copy may have gone free unheard since ClearUnheard.
    bool MayHaveUnheard() const { return unheard; }
    /// Notes that every copy was looked at while their parents were active.
    void ClearUnheard() { unheard = false; }
    /// Whether nothing is listed.
    bool Empty() const { return stack.empty(); }
    /// Takes the latest listed place off the list.
    size_t Pop()
    {
        const size_t place = stack.back();
        stack.pop_back();
        listed[place] = false;
        return place;
    }

private:
    std::vector<size_t> stack;
    std::vector<bool> listed;
    bool unheard = false;
};

/// Put on every copy of a pool: tells the pool's free list when the copy goes inactive. It holds the list
/// weakly, so a copy that outlives its pool tells nobody.
class PoolFreeListMember : public engine::Component
{
    SILK_TYPE(PoolFreeListMember)

    /// Adds a member to `object` that lists `place` on `list` whenever the object goes inactive.
    static void Attach(engine::GameObject& object, const std::shared_ptr<PoolFreeList>& list, size_t place);

    void OnDisable() override;

private:
    std::weak_ptr<PoolFreeList> list;
    size_t place = 0;
};

} // namespace Sounds
