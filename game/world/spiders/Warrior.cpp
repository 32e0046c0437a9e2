/*
 * Registers the fighter and worker components and builds each kind's state machine over the shared
 * context. Spider::Awake calls InitStateMachine once the common context fields are set, so Shooter
 * and Worker only add their own parts before building. The worker also unloads its cocoons here
 * while it touches the barn.
 */
#include "game/world/spiders/Warrior.h"
#include "engine/scene/ComponentRegistry.h"

#include "game/world/spiders/ScorpionRecruit.h"
#include "game/world/spiders/Shooter.h"
#include "game/world/spiders/Worker.h"

#include "engine/physics/Collider.h"
#include "game/world/units/IBarn.h"

namespace Spiders
{

SILK_REGISTER_COMPONENT(Warrior);
SILK_REGISTER_COMPONENT(Knight);
SILK_REGISTER_COMPONENT(Warlord);
SILK_REGISTER_COMPONENT(Shooter);
SILK_REGISTER_COMPONENT(Worker);

std::unique_ptr<StateMachines::SpiderStateMachine> Warrior::InitStateMachine()
{
    return std::make_unique<StateMachines::WarriorStateMachine>(context);
}

std::unique_ptr<StateMachines::SpiderStateMachine> Knight::InitStateMachine()
{
    return std::make_unique<StateMachines::KnightStateMachine>(context);
}

std::unique_ptr<StateMachines::SpiderStateMachine> Warlord::InitStateMachine()
{
    return std::make_unique<StateMachines::KnightStateMachine>(context);
}

std::unique_ptr<StateMachines::SpiderStateMachine> Shooter::InitStateMachine()
{
    // Set before the machine is built, so its states can find the launcher from the start.
    context.shooter = shooterWrapper;
    return std::make_unique<StateMachines::ShooterStateMachine>(context);
}

std::unique_ptr<StateMachines::SpiderStateMachine> Worker::InitStateMachine()
{
    context.stack = stack;
    context.cocoonPoint = cocoonPoint;
    return std::make_unique<StateMachines::WorkerStateMachine>(context);
}

void Worker::OnTriggerStay(engine::Collider& other)
{
    // A dead worker lying in the barn does nothing.
    if (!other.GetGameObject().CompareTag("Barn") || IsDead()) return;
    Units::IBarn* barn = context.Barn();
    Stack* carried = stack.Get();
    // The trigger reports for as long as the worker stays inside, so the unloading check keeps a
    // running unload from being started again.
    if (!barn || barn->IsFull() || !carried || carried->IsInUnloading()) return;
    carried->UnloadToBarn();
    // Idle is requested only after the unloading has been started.
    if (spiderMachine) spiderMachine->ToIdleState();
}

} // namespace Spiders

namespace Spiders::Recruits
{

SILK_REGISTER_COMPONENT(ScorpionRecruit);

std::unique_ptr<Spiders::StateMachines::SpiderStateMachine> ScorpionRecruit::InitStateMachine()
{
    return std::make_unique<Spiders::StateMachines::ScorpionRecruitStateMachine>(context);
}

} // namespace Spiders::Recruits
