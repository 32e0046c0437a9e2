#include "game/core/sound/PoolFreeList.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Sounds
{

void PoolFreeListMember::Attach(engine::GameObject& object, const std::shared_ptr<PoolFreeList>& list,
                                size_t place)
{
    PoolFreeListMember* member = object.AddComponent<PoolFreeListMember>();
    if (!member) return;
    member->list = list;
    member->place = place;
}

void PoolFreeListMember::OnDisable()
{
    std::shared_ptr<PoolFreeList> shared = list.lock();
    if (!shared) return;
    // Still active itself: its parent went inactive (or it is being destroyed). It is not free, but while
    // the parent stays inactive the copy can go free without a word.
    if (GetGameObject().ActiveSelf())
        shared->MarkUnheard();
    else
        shared->Push(place);
}

} // namespace Sounds
