/*
 * Starts an ovipositor place free, whatever occupied flag its wrapper carried, and on unlocking
 * hides the placeholder if there is one.
 */
#include "game/nest/eggs/havens/OvipositorHaven.h"
#include "engine/scene/ComponentRegistry.h"

namespace Nest::Eggs::Havens
{

SILK_REGISTER_COMPONENT(OvipositorHaven);

void OvipositorHaven::Awake()
{
    if (Havens::HavenWrapper* wrapper = HavenWrapper.Get()) wrapper->IsActive = false;
}

void OvipositorHaven::Unlock()
{
    IsLocked = false;
    if (engine::GameObject* shown = placeholder.Get()) shown->SetActive(false);
}

} // namespace Nest::Eggs::Havens
