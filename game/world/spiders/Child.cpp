/*
 * Turns a baby into its adult kind and keeps that adult's army slots booked meanwhile. SetConfig
 * applies the looks and books the slots, and ReturnToPool runs Transformation before the baby
 * leaves the registry. Both the swap and a death end in ReleaseArmySlots, where adultSlotsBooked
 * keeps the slots from going back twice.
 */
#include "game/world/spiders/Child.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/tween/TweenManager.h"
#include "engine/scene/World.h"
#include "game/world/army/ArmyController.h"

namespace Spiders
{

SILK_REGISTER_COMPONENT(Child);

namespace
{
constexpr float ADULT_START_SCALE = 0.3f;
constexpr float ADULT_GROW_SECONDS = 0.3f;
constexpr float ADULT_GROW_DELAY = 0.2f;
} // namespace

Data::SpiderType Child::ConfigType() const
{
    return _config ? _config->Type : Data::SpiderType::Warrior;
}

std::unique_ptr<StateMachines::SpiderStateMachine> Child::InitStateMachine()
{
    return std::make_unique<StateMachines::ChildStateMachine>(context);
}

void Child::OnSpawn()
{
    Spider::OnSpawn();
    GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
}

int Child::AdultSlots() const
{
    // Without a controller, a configuration or a model this gives 0, which ChangeSlots ignores.
    const Data::SpiderModel* adult = armyController && _config ? armyController->GetModelByType(_config->Type) : nullptr;
    return adult ? adult->RequiredSlots : 0;
}

void Child::SetConfig(Data::ChildConfig* config)
{
    // A configuration given again in the same life first gives the slots of the earlier one back.
    ReleaseArmySlots();
    _config = config;
    if (!config) return;
    if (engine::SkinnedMeshRenderer* renderer = meshRenderer.Get())
    {
        if (config->Material) renderer->SetSharedMaterial(config->Material);
        if (!config->Mesh.empty()) renderer->SetSharedMesh(config->Mesh);
    }
    ChangeSlots(AdultSlots());
    adultSlotsBooked = true;
}

void Child::ReleaseArmySlots()
{
    if (!adultSlotsBooked) return;
    // With an adult of 3 slots, SetConfig books 3 and the first call here gives 3 back; a second
    // call stops at the flag.
    adultSlotsBooked = false;
    ChangeSlots(-AdultSlots());
}

void Child::ReturnToPool(float delay)
{
    // The swap must come first, because it reads the baby's place and configuration.
    Transformation();
    ReturnAs(this, delay);
}

void Child::Transformation()
{
    if (IsDead() || !_config) return;
    UnitsManager* units = context.units.Get();
    Spider* adult = units ? units->GetSpider(_config->Type) : nullptr;
    if (adult)
    {
        engine::Transform& placement = adult->GetTransform();
        placement.SetPosition(GetTransform().Position());
        placement.SetRotation(GetTransform().Rotation());
        placement.SetLocalScale(engine::Vector3(ADULT_START_SCALE, ADULT_START_SCALE, ADULT_START_SCALE));
        engine::TweenManager::Of(GetWorld())
            .Scale(placement, 1.0f, ADULT_GROW_SECONDS)
            .SetDelay(ADULT_GROW_DELAY)
            .SetEase(engine::Ease::OutBounce);
    }
    if (eventsManager) eventsManager->RaiseActionWithParam(this);
    ReleaseArmySlots();
}

} // namespace Spiders
