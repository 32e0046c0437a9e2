/*
 * Turns the queue held in the shared model into plantings. An add announced by the model starts
 * one routine, which waits for a free haven, takes the head of the queue, has the ovipositor plant
 * it and counts the planting time down in the model. Haven purchases announced by the model go
 * straight to the ovipositor.
 */
#include "game/nest/ovipositor/BuildQueue.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/World.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"

namespace Nest::Ovipositor
{

SILK_REGISTER_COMPONENT(BuildQueue);

void BuildQueue::Start()
{
    if (!model) return;
    _added = model->OnAddToBuildQueue.Add([this](Spiders::Data::SpiderType type) { AddToBuildQueue(type); });
    _bought = model->OnBuyNest.Add(
        [this](int id, engine::Vector3 position)
        {
            if (Ovipositor* owner = ovipositor.Get()) owner->BuyHaven(id, position);
        });
}

void BuildQueue::OnDestroy()
{
    // Both handlers capture this component, so their connections are dropped before it goes.
    _added = {};
    _bought = {};
}

void BuildQueue::AddToBuildQueue(Spiders::Data::SpiderType)
{
    // One routine at a time: a running one checks the queue again on every pass and finds the new
    // kind there, which is why the type passed in is not needed.
    if (!_buildCoroutine.IsRunning()) _buildCoroutine = StartRoutine(BuildRoutine());
}

engine::Routine BuildQueue::BuildRoutine()
{
    co_yield engine::WaitSeconds{static_cast<double>(startBuildDelay)};
    while (model && !model->BuildQueue.empty())
    {
        Ovipositor* owner = ovipositor.Get();
        Nest::Eggs::Havens::OvipositorHaven* haven = owner ? owner->GetHaven() : nullptr;
        while (!haven)
        {
            co_yield engine::WaitSeconds{HAVEN_WAIT};
            owner = ovipositor.Get();
            haven = owner ? owner->GetHaven() : nullptr;
        }
        // The wait for a haven can last many frames, and the queue may have been emptied
        // meanwhile; front() on an empty queue is undefined.
        if (!model || model->BuildQueue.empty()) break;

        const Spiders::Data::SpiderType kind = model->BuildQueue.front();
        model->BuildQueue.pop_front();
        Spiders::Data::SpiderModel* spider = armyController ? armyController->GetModelByType(kind) : nullptr;
        if (!spider)
        {
            engine::Log::Warning("[BuildQueue] A queued kind has no model in the army; it is dropped");
            break;
        }
        model->MoveBuildQueue();
        co_yield engine::WaitSeconds{static_cast<double>(model->MoveQueueSpeed)};

        owner = ovipositor.Get();
        if (!owner) break;
        const Components::OvipositorAnimator* body = owner->animator.Get();
        const float plantingDuration = body ? body->PlantingDuration() : 0.0f;
        model->PlantingProgress = 1.0f;
        model->PlantingTimeLeft = plantingDuration;
        const int havenID = haven->ID;
        model->StartLayingEgg(havenID, kind);

        // The callback runs later, out of the planting animation, when the haven may be gone. It
        // therefore holds a handle and looks up the egg at that moment; a lost haven, wrapper or
        // egg gives a null health handler.
        engine::Handle<Nest::Eggs::Havens::OvipositorHaven> target(haven);
        OvipositorModel* shared = model;
        owner->SpiderSelect(spider, haven->HavenWrapper.Get(),
                            [shared, target, havenID, spider]
                            {
                                Nest::Eggs::Havens::OvipositorHaven* place = target.Get();
                                Nest::Eggs::Havens::HavenWrapper* wrapper =
                                    place ? place->HavenWrapper.Get() : nullptr;
                                Nest::Eggs::Egg* egg = wrapper ? wrapper->Egg.Get() : nullptr;
                                shared->StartGrowingEgg(havenID, engine::Mathf::ClampToInt(spider->HatchingTime),
                                                        egg ? egg->HealthHandler() : nullptr);
                            });

        float left = plantingDuration;
        co_yield engine::WaitNextFrame{};
        while (true)
        {
            left -= static_cast<float>(GetWorld().GetTime().DeltaTime());
            model->PlantingTimeLeft = left;
            // Progress falls from 1 to 0: with a duration of 4 s and 1 s left it is 0.25. A
            // duration of zero would divide by zero, so it gives 0 and the loop ends on its first
            // pass.
            model->PlantingProgress = plantingDuration > 0.0f ? left / plantingDuration : 0.0f;
            if (left <= 0.0f) break;
            co_yield engine::WaitNextFrame{};
        }
        model->PlantingProgress = 0.0f;
    }
}

} // namespace Nest::Ovipositor
