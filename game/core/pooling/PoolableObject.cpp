#include "game/core/pooling/PoolableObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"

namespace PoolingSystem
{

SILK_REGISTER_COMPONENT(PoolableObject);

namespace
{

void EndLifeOf(engine::GameObject& object, engine::TweenManager* tweens)
{
    if (tweens) tweens->KillByTarget(engine::TweenTarget(&object));
    // By index: a tween's kill callback may add components or move children while this walks.
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i)
    {
        engine::Component* component = components[i].get();
        component->StopAllRoutines();
        if (tweens) tweens->KillByTarget(engine::TweenTarget(component));
    }
    const auto& children = object.GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i)
        EndLifeOf(children[i]->GetGameObject(), tweens);
}

} // namespace

void PoolableObject::OnDespawn()
{
    GetGameObject().SetActive(false);
}

void PoolableObject::OnSpawn()
{
    GetGameObject().SetActive(true);
}

void PoolableObject::EndLife()
{
    // Tweens keep running on inactive objects, and the world only has a tween manager once something tweened.
    engine::TweenManager* tweens = GetWorld().FindService<engine::TweenManager>();
    if (tweens && tweens->ActiveCount() == 0) tweens = nullptr;
    EndLifeOf(GetGameObject(), tweens);
}

} // namespace PoolingSystem
