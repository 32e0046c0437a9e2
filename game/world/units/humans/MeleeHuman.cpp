/*
 * Adds a peasant's look for preset fighters and a blow sound to the shared human behaviour.
 */
#include "game/world/units/humans/MeleeHuman.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/units/UnitsManager.h"

namespace Units
{

SILK_REGISTER_COMPONENT(MeleeHuman);

void MeleeHuman::Awake()
{
    Human::Awake();
    if (!presetUnit) return;
    Type = HumanType::Peasant;
    if (HumanSkinController* skins = skinController.Get()) skins->SetSkin(HumanType::Peasant);
}

engine::Routine MeleeHuman::AttackRoutine()
{
    // The sound follows the whole base routine, so it plays even when the blow fell on nothing.
    co_yield Unit::AttackRoutine();
    PlaySound(Sounds::SoundDataObject::SoundFxType::HumanMeleeAttack);
}

void MeleeHuman::RemoveFromWorld()
{
    ReturnAs(this);
}

} // namespace Units
