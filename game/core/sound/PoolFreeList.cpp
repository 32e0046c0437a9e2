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
    // Also heard when a parent goes inactive or the copy is destroyed: the pool checks the copy itself
    // before it hands it out.
    if (std::shared_ptr<PoolFreeList> shared = list.lock()) shared->Push(place);
}

} // namespace Sounds
