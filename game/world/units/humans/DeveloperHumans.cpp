/*
 * Sets humans down on a ring around the player, one per press of K and a batch once the game has
 * loaded. Update's body exists in developer builds, while PlaceNext can be called in every build.
 */
#include "game/world/units/humans/DeveloperHumans.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolManager.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"

#include <cmath>

namespace Units
{

SILK_REGISTER_COMPONENT(DeveloperHumans);

Human* DeveloperHumans::PlaceNext()
{
    UnitsManager* units = UnitsManager::Of(GetWorld());
    if (!units || configs.empty()) return nullptr;
    HumanConfig* config = configs[static_cast<size_t>(next) % configs.size()];
    if (!config) return nullptr;
    Human* human = units->GetHuman(*config);
    if (!human) return nullptr;
    // Advanced after a human was obtained, so a failed attempt tries the same configuration again.
    // With 3 configurations, next = 4 picks index 1.
    ++next;
    human->SetConfig(*config, false);
    const engine::Transform* player = units->PlayerTransform();
    const engine::Vector3 center = player ? player->Position() : engine::Vector3();
    // Golden-angle steps keep successive humans apart on the ring.
    const float angle = static_cast<float>(placed) * 2.39996f;
    // At radius 14 the first human stands at x +14 and the second near x -10.3, z +9.5. Without a
    // player the ring surrounds the world origin.
    human->SetStartPoint(center +
                         engine::Vector3(std::cos(angle) * ringRadius, 0.0f, std::sin(angle) * ringRadius));
    ++placed;
    return human;
}

void DeveloperHumans::Update()
{
#if SILK_DEVELOPER_BUILD
    if (!startDone)
    {
        const auto* loaded = engine::SingleInstances::Of(GetWorld()).Get<PoolingSystem::IGameLoadedSource>();
        if (loaded && loaded->IsGameLoaded() && PoolingSystem::PoolManager::IsReady())
        {
            // Set before the loop, so the batch is attempted once even if some placements fail.
            startDone = true;
            for (int i = 0; i < placeAtStart; ++i)
                PlaceNext();
        }
    }
    const engine::Input& input = GetWorld().GetInput();
    if (input.KeyboardPresent() && input.GetKeyDown(engine::KeyCode::K)) PlaceNext();
#endif
}

} // namespace Units
