#include "game/world/units/humans/HumanSkinController.h"

#include "engine/log/Log.h"
#include "engine/render/MaterialStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

#include <string>

namespace Units
{

SILK_REGISTER_COMPONENT(HumanSkinController);

void HumanSkinController::Awake()
{
    _mesh = engine::Handle<engine::SkinnedMeshRenderer>(
        GetGameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>());
}

void HumanSkinController::SetSkin(HumanType type)
{
    const Skin* chosen = nullptr;
    for (const Skin& skin : skins)
        if (skin.type == type) chosen = &skin;
    for (const Skin& skin : skins)
        for (const engine::Handle<engine::GameObject>& item : skin.items)
            if (engine::GameObject* object = item.Get()) object->SetActive(false);
    if (!chosen)
    {
        engine::Log::Warning("[HumanSkinController] " + GetGameObject().Name() + " has no skin of kind " +
                             std::to_string(static_cast<int>(type)));
        return;
    }
    for (const engine::Handle<engine::GameObject>& item : chosen->items)
        if (engine::GameObject* object = item.Get()) object->SetActive(true);
    engine::SkinnedMeshRenderer* mesh = _mesh.Get();
    if (mesh && chosen->material)
    {
        // A reused human is dressed again at every spawn: the mesh's own copy of the last life is made over
        // as a copy of this skin (no copy is piled up, and none is made anew). The copy is the mesh's own, so
        // the hit blink tints it in place instead of copying it again.
        engine::MaterialStore& store = GetWorld().Service<engine::MaterialStore>();
        engine::Material* previous = mesh->GetSharedMaterial();
        if (previous && previous != chosen->material && mesh->OwnsCopy(previous) &&
            store.Recopy(*previous, *chosen->material))
            return;
        mesh->SetSharedMaterial(chosen->material);
        if (previous && previous != chosen->material && store.Owns(previous)) store.Destroy(previous);
        mesh->GetMaterial();
    }
}

} // namespace Units
