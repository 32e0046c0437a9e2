/*
 * Swings the door by tweens: Start waits for the game to load and opens it, and later calls to
 * OpenDoor and CloseDoor replace whatever swing is still under way.
 */
#include "game/nest/Toilet.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/pooling/IGameLoadedSource.h"

namespace Nest
{

SILK_REGISTER_COMPONENT(Toilet);

void Toilet::Start()
{
    StartRoutine(OpenWhenLoaded());
}

engine::Routine Toilet::OpenWhenLoaded()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    co_yield engine::WaitUntil{[&instances]
                               {
                                   // Looked up anew at each poll, so a source registered after
                                   // Start is still found.
                                   const auto* source = instances.Get<PoolingSystem::IGameLoadedSource>();
                                   return source && source->IsGameLoaded();
                               }};
    OpenDoor(0.0f);
}

void Toilet::OpenDoor(float delay)
{
    engine::Transform* hinge = door.Get();
    if (!hinge)
    {
        // Without a hinge there is nothing to turn: the delay is skipped and listeners hear the
        // event before OpenDoor returns.
        isOpen = true;
        OnDoorOpened.Raise();
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    tweens.KillByTarget(hinge);
    engine::Handle<Toilet> self(this);
    tweens.LocalRotate(*hinge, engine::Vector3(-90.0f, 0.0f, 110.0f), 0.3f)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .OnComplete(
            [self]
            {
                // The handle covers a toilet destroyed while the tween ran; the event is static
                // and is raised either way.
                if (Toilet* toilet = self.Get()) toilet->isOpen = true;
                OnDoorOpened.Raise();
            });
}

void Toilet::CloseDoor()
{
    isOpen = false;
    engine::Transform* hinge = door.Get();
    if (!hinge) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    tweens.KillByTarget(hinge);
    tweens.LocalRotate(*hinge, engine::Vector3(-90.0f, 0.0f, 0.0f), 0.3f).SetEase(engine::Ease::OutSine);
}

} // namespace Nest
