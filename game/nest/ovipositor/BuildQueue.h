#pragma once

#include "game/world/army/ArmyController.h"
#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/saves/SpiderType.h"
#include "game/nest/ovipositor/Ovipositor.h"
#include "game/core/ovipositor/OvipositorModel.h"


namespace Nest::Ovipositor
{

/// The laying loop: while kinds wait in the queue, it takes the first free haven, moves the head of the
/// queue to the ovipositor and has the ovipositor plant that kind, one planting at a time.
class BuildQueue : public engine::Component
{
    SILK_TYPE(BuildQueue)

    /// Seconds between two looks for a free haven while every haven holds an egg.
    static constexpr double HAVEN_WAIT = 0.5;

    /// The army (the kinds' models).
    ArmyController* armyController = nullptr;
    /// The queue.
    OvipositorModel* model = nullptr;
    /// The ovipositor that lays.
    engine::Handle<Nest::Ovipositor::Ovipositor> ovipositor;
    /// Seconds before the loop looks at the queue.
    float startBuildDelay = 1.0f;

    template <class V> void Fields(V& v)
    {
        v("armyController", armyController);
        v("model", model);
        v("ovipositor", ovipositor);
        v("startBuildDelay", startBuildDelay);
    }

    /// Whether the laying loop runs.
    bool IsBuilding() const { return _buildCoroutine.IsRunning(); }
    /// Starts the laying loop unless it runs.
    void AddToBuildQueue(Spiders::Data::SpiderType type);

    /// Hears the queue and the screen's haven purchases.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine BuildRoutine();

    engine::RoutineHandle _buildCoroutine;
    engine::ScopedConnection _added;
    engine::ScopedConnection _bought;
};

} // namespace Nest::Ovipositor
