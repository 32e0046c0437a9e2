/*
 * Looks up the version text in the settings asset at RESOURCE_PATH, through a given world or the
 * current one; an empty result can also be an authored empty version.
 */
#include "game/core/ApplicationSettings.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"

SILK_REGISTER_ASSET(ApplicationSettings);

std::string ApplicationSettings::Version(engine::World& world)
{
    if (auto* settings = world.Assets().Load<ApplicationSettings>(RESOURCE_PATH)) return settings->version;
    return {};
}

std::string ApplicationSettings::CurrentVersion()
{
    engine::World* world = engine::World::Current();
    return world ? Version(*world) : std::string();
}
