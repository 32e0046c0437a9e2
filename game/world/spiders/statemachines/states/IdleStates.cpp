/*
 * Chooses a unit's next state once its idle wait ends. Execute waits on the virtual IsInWaiting
 * and then calls the virtual ExitState, so each kind adds its own reason to stop waiting and its
 * own request: attack for fighters, wrapping or a barn trip for workers, growth for babies. When a
 * kind finds nothing to do, it falls back to the base wander. The searches and IsGone are free
 * functions, and movement states use the enemy search too.
 */
#include "game/world/spiders/statemachines/states/IdleStates.h"

#include "engine/random/Random.h"
#include "game/world/spiders/data/SpiderFighterModel.h"
#include "game/world/spiders/statemachines/states/AttackStates.h"
#include "game/world/spiders/statemachines/states/CocoonCreationState.h"
#include "game/world/spiders/statemachines/states/MovementStates.h"
#include "game/world/spiders/statemachines/states/TransformationState.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IBarn.h"
#include "game/world/units/Stack.h"
#include "game/world/units/UnitsIndex.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"

#include <utility>

namespace Spiders::StateMachines::States
{

namespace
{
// A model that is not a fighter model yields 0 rather than an error, which leaves the searches
// without a detecting range.
float DetectingRadius(const SpiderContext& ctx)
{
    const auto* fighter = dynamic_cast<const Data::SpiderFighterModel*>(ctx.model);
    return fighter ? fighter->DetectingRadius : 0.0f;
}
} // namespace

IHealth* FindEnemy(const SpiderContext& ctx)
{
    UnitsManager* units = ctx.units.Get();
    if (!units || !ctx.transform) return nullptr;
    return units->GetNearestTarget(*ctx.transform, Units::Fraction::Human, DetectingRadius(ctx), true);
}

Units::Human* FindCorpse(const SpiderContext& ctx)
{
    UnitsManager* units = ctx.units.Get();
    if (!units || !ctx.transform) return nullptr;
    return dynamic_cast<Units::Human*>(
        units->GetNearestDeadHuman(ctx.transform->Position(), DetectingRadius(ctx), true));
}

// Checks run from the cheapest absence to health: null, then hidden, then pooled, then dead. A
// unit that has no health handler and passes the earlier checks counts as present.
bool IsGone(const IHealth* unit)
{
    if (!unit) return true;
    if (const auto* component = dynamic_cast<const engine::Component*>(unit))
    {
        if (!component->GetGameObject().ActiveInHierarchy()) return true;
        if (const auto* pooled = dynamic_cast<const PoolingSystem::PoolableObject*>(component);
            pooled && pooled->IsInPool())
            return true;
    }
    const ::HealthHandler* health = unit->HealthHandler();
    return health && health->IsDead();
}

// ---- IdleState ---------------------------------------------------------------------------------------

engine::Routine IdleState::Execute()
{
    // One wait: a unit that dies meanwhile walks on to its wander point before its death is taken up.
    co_yield engine::WaitUntil{[this] { return !IsInWaiting(); }};
    if (!ctx.IsDead()) ExitState();
}

// The wait also ends when the player moves so far that the old destination falls outside the
// walking radius; ExitState then picks a new point by the player, so the unit follows along.
bool IdleState::IsInWaiting()
{
    const engine::Vector3 destination = Destination();
    return StillWalkingTo(destination) && NearPlayer(destination, WalkingRadius());
}

void IdleState::ExitState()
{
    RequestExit<MovementState>(GetDestinationPoint());
}

engine::Vector3 IdleState::RandomPointAround(const engine::Vector3& center) const
{
    // Dropping the height of a point on the unit sphere leaves x and z within the unit disc, so
    // the result stays within the radius. With v = (0.6, 0, 0.8), radius 10 and centre (2, 5, 3),
    // the point is (8, 0, 11).
    const engine::RandomPoint3 v = engine::Random::Shared().OnUnitSphere();
    const float radius = WalkingRadius();
    return engine::Vector3(v.x * radius + center.x, 0.0f, v.z * radius + center.z);
}

engine::Vector3 IdleState::GetDestinationPoint()
{
    if (engine::NavMeshAgent* navigation = ctx.agent.Get(); navigation && ctx.model)
        navigation->SetSpeed(ctx.model->Speed);
    const engine::Transform* player = ctx.PlayerTransform();
    return RandomPointAround(player ? player->Position() : engine::Vector3());
}

// ---- FighterIdleState --------------------------------------------------------------------------------

bool FighterIdleState::IsInWaiting()
{
    // The base test comes first, so no search is made once the walk is over.
    return IdleState::IsInWaiting() && !FindEnemy(ctx);
}

void FighterIdleState::ExitState()
{
    // Searched afresh, because the wait may have ended by arrival instead of by a sighting, and
    // then there may be no enemy at all.
    IHealth* enemy = FindEnemy(ctx);
    if (IsGone(enemy))
    {
        IdleState::ExitState();
        return;
    }
    // The search found it under the same reach rule, so it is always in sight here.
    if (Units::UnitsIndex::WithinReach(Position(), *enemy, DetectingRadius(ctx))) RequestExit<AttackState>(enemy);
}

// ---- WorkerIdleState ---------------------------------------------------------------------------------

bool WorkerIdleState::IsInWaiting()
{
    return IdleState::IsInWaiting() && !FindCorpse(ctx);
}

void WorkerIdleState::ExitState()
{
    const Stack* stack = ctx.stack.Get();
    // A missing stack is treated like an empty one, so such a worker still looks for corpses.
    if (!stack || stack->CocoonsCount() == 0)
    {
        Units::Human* corpse = FindCorpse(ctx);
        if (!corpse)
        {
            IdleState::ExitState();
            return;
        }
        if (Units::UnitsIndex::WithinReach(Position(), *corpse, DetectingRadius(ctx)))
            RequestExit<CocoonCreationState>(corpse);
        return;
    }
    // A corpse seen while carrying cocoons is ignored.
    Units::IBarn* barn = ctx.Barn();
    // With no barn, or a full one, the loaded worker wanders and tries again at its next idle.
    if (barn && !barn->IsFull())
        RequestExit<MovementState>(barn->BarnPosition());
    else
        IdleState::ExitState();
}

// ---- ChildIdleState ----------------------------------------------------------------------------------

bool ChildIdleState::IsInWaiting()
{
    // A held claim blocks another, so repeated polling of this test takes at most one cocoon per
    // baby. Dead babies claim nothing.
    if (!_point && !ctx.IsDead())
        if (Units::IBarn* barn = ctx.Barn()) _point = barn->ClaimCocoon();
    return IdleState::IsInWaiting() && !_point;
}

void ChildIdleState::ExitState()
{
    // Clearing the member hands the claim over to the growth state; EndExit would otherwise still
    // see it here and could list the cocoon again.
    if (Units::IBarnPlace* point = std::exchange(_point, nullptr))
    {
        RequestExit<TransformationState>(point);
        return;
    }
    IdleState::ExitState();
}

void ChildIdleState::EndExit()
{
    // A claim the growth never took (the baby went back to the pool meanwhile) is listed again.
    Units::IBarnPlace* point = std::exchange(_point, nullptr);
    Units::IBarn* barn = ctx.Barn();
    // Ownership is tested before the place is touched, and a place whose cocoon is gone is not
    // listed again.
    if (barn && barn->Owns(point) && point->HoldsCocoon()) barn->ReturnClaim(*point);
}

engine::Vector3 ChildIdleState::GetDestinationPoint()
{
    if (engine::NavMeshAgent* navigation = ctx.agent.Get(); navigation && ctx.model)
        navigation->SetSpeed(ctx.model->Speed);
    // The centre is the origin, not the player, yet the inherited wait still measures from the
    // player: a point outside the walking radius around the player ends the wait at once.
    return RandomPointAround(engine::Vector3());
}

} // namespace Spiders::StateMachines::States
