/*
 * Tracks whether an egg occupies a place and moves that egg to and from its stored form. Laying
 * sets the occupied flag, and the egg's own disabled event clears it, so a dead egg keeps blocking
 * the place until that event arrives. A restore goes through the same laying step as planting.
 */
#include "game/nest/eggs/havens/HavenWrapper.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "game/world/spiders/data/SpiderModel.h"

#include <string>

namespace Nest::Eggs::Havens
{

SILK_REGISTER_COMPONENT(HavenWrapper);

void HavenWrapper::Awake()
{
    if (Nest::Eggs::Egg* egg = Egg.Get()) egg->GetGameObject().SetActive(false);
}

void HavenWrapper::Start()
{
    if (Nest::Eggs::Egg* egg = Egg.Get()) _disabled = egg->OnDisabled.Add([this] { Disable(); });
}

void HavenWrapper::OnDestroy()
{
    _disabled = {};
}

void HavenWrapper::SpawnEgg(bool occupyPlaceInArmy)
{
    Nest::Eggs::Egg* egg = Egg.Get();
    if (IsActive || !egg) return;
    // The flag is raised before the egg is enabled, so a disabled event fired from within Enable
    // would still free the place.
    IsActive = true;
    egg->GetGameObject().SetActive(true);
    egg->Enable(occupyPlaceInArmy);
}

void HavenWrapper::SetTargetSpider(Spiders::Data::SpiderModel* model)
{
    if (Nest::Eggs::Egg* egg = Egg.Get()) egg->SetTargetSpider(model);
}

bool HavenWrapper::Load(const Saves::NestData::EggData& data)
{
    Nest::Eggs::Egg* egg = Egg.Get();
    if (!egg) return false;
    // An egg whose kind the army cannot make would count down and hatch nothing: the place stays empty.
    if (!egg->Load(data) || !egg->TargetSpider())
    {
        engine::Log::Warning("[HavenWrapper] The stored egg of place " + std::to_string(data.id) +
                             " has a kind the army has no model of; the place is left empty");
        return false;
    }
    SpawnEgg(true);
    // Set after laying, so the stored time has the last word over anything Enable does to the
    // countdown.
    egg->SetCooldown(data.time);
    return true;
}

bool HavenWrapper::HoldsGrowingEgg() const
{
    const Nest::Eggs::Egg* egg = Egg.Get();
    // Narrower than IsActive: a hatched egg at exactly 0 seconds, or a dead one still sinking,
    // occupies the place but does not count as growing.
    return IsActive && egg && !egg->IsDead() && egg->Cooldown() > 0.0f;
}

void HavenWrapper::Restore(const Saves::NestData::EggData& data)
{
    if (data.active)
        Load(data);
    else
        Disable();
}

Saves::NestData::EggData HavenWrapper::Save(int32_t id) const
{
    Saves::NestData::EggData data;
    data.id = id;
    data.locked = false;
    const Nest::Eggs::Egg* egg = Egg.Get();
    // A destroyed or hatched egg stops its countdown where it was: it must not come back alive.
    data.active = HoldsGrowingEgg();
    data.time = egg ? egg->Cooldown() : 0.0f;
    // Child is only a filler for a place without an egg or a chosen kind.
    data.type = egg && egg->TargetSpider() ? egg->TargetSpider()->Type : Spiders::Data::SpiderType::Child;
    return data;
}

} // namespace Nest::Eggs::Havens
