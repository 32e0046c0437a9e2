/*
 * Adds a torch to the human: it is lit on spawn, put out on death, and sets a burnable target
 * alight before the blow lands.
 */
#include "game/world/units/humans/FireHuman.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/units/IBurnable.h"
#include "game/world/units/UnitsManager.h"

namespace Units
{

SILK_REGISTER_COMPONENT(FireHuman);

void FireHuman::Awake()
{
    Human::Awake();
    // A human that is not preset leaves here; its torch is lit by OnSpawn and its skin comes from
    // SetConfig.
    if (!presetUnit) return;
    ToggleFire(true);
    Type = HumanType::TorchBearer;
    if (HumanSkinController* skins = skinController.Get()) skins->SetSkin(HumanType::TorchBearer);
}

void FireHuman::OnSpawn()
{
    Human::OnSpawn();
    ToggleFire(true);
}

void FireHuman::Death(bool playerAttack)
{
    Human::Death(playerAttack);
    ToggleFire(false);
}

void FireHuman::ToggleFire(bool enabled)
{
    _isFireEnabled = enabled;
    if (engine::GameObject* flame = fire.Get()) flame->SetActive(enabled);
    if (engine::GameObject* plane = fireReflectionPlane.Get()) plane->SetActive(enabled);
}

engine::Routine FireHuman::AttackRoutine()
{
    if (ReachedAttackRadius() && !IsHealthDead())
        if (auto* burnable = dynamic_cast<IBurnable*>(Target())) burnable->Burning();
    co_yield Unit::AttackRoutine();
    PlaySound(Sounds::SoundDataObject::SoundFxType::HumanFireAttack);
}

void FireHuman::RemoveFromWorld()
{
    ReturnAs(this);
}

} // namespace Units
