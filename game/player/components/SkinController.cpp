/*
 * Dresses the spider for a branch and level by finding a matching skin and handing its meshes and
 * materials to the renderers. SetSkin first hides the extra mesh objects and then shows those
 * whose type the skin lists, so a skin need not say what to turn off. The body's material copy is
 * made before the extra meshes are handled, because those without a material of their own share
 * it.
 */
#include "game/player/components/SkinController.h"

#include "engine/render/MaterialStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/player/components/PlayerHealth.h"

#include <string>

namespace Player::Components
{

SILK_REGISTER_COMPONENT(SkinController);

void SkinController::MeshObject::SetActive(bool value)
{
    if (engine::GameObject* object = gameObject.Get()) object->SetActive(value);
}

// Each handle is tested on its own, so an object that lacks one still gets the rest. A null
// material leaves the renderer's present one in place.
void SkinController::MeshObject::UpdateMesh(const std::string& meshName, engine::Material* material,
                                            const MeshTransform& transform)
{
    if (engine::MeshFilter* filter = meshFilter.Get()) filter->SetMesh(meshName);
    if (engine::MeshRenderer* renderer = meshRenderer.Get(); renderer && material) renderer->SetAllMaterials(material);
    if (engine::GameObject* object = gameObject.Get())
    {
        engine::Transform& t = object->GetTransform();
        t.SetLocalPosition(transform.Position);
        t.SetLocalEulerAngles(transform.Rotation);
        t.SetLocalScale(transform.Scale);
    }
}

void SkinController::Start()
{
    for (MeshObject& object : meshObjects)
        object.SetActive(false);
}

void SkinController::SetSkin(int mutationId, int level)
{
    for (MeshObject& object : meshObjects)
        object.SetActive(false);
    const Skin* skin = nullptr;
    // The first entry with both numbers equal wins; a later duplicate is not reached.
    for (const Skin& candidate : skins)
        if (candidate.MutationBranchId == mutationId && candidate.PlayerLevel == level)
        {
            skin = &candidate;
            break;
        }
    if (skin)
    {
        currentSkin = std::to_string(mutationId) + "/" + std::to_string(level);
        engine::MaterialStore& store = GetWorld().Service<engine::MaterialStore>();
        engine::Material* bodyCopy = nullptr;
        if (engine::SkinnedMeshRenderer* renderer = mesh.Get())
        {
            renderer->SetSharedMesh(skin->MainMesh);
            if (skin->Material)
            {
                // One new copy in every slot the body has.
                bodyCopy = store.CreateCopy(*skin->Material, renderer);
                renderer->SetAllMaterials(bodyCopy);
            }
        }
        // If a skin lists a type twice, the later entry overwrites the mesh and place set by the
        // earlier one.
        for (const MeshData& data : skin->Meshes)
            for (MeshObject& object : meshObjects)
            {
                if (object.Type != data.Type) continue;
                engine::Material* material = bodyCopy;
                for (const CustomMaterial& custom : skin->CustomMaterials)
                    if (custom.Type == data.Type && custom.Material)
                    {
                        material = store.CreateCopy(*custom.Material, object.meshRenderer.Get());
                        break;
                    }
                object.SetActive(true);
                object.UpdateMesh(data.Mesh, material, data.Transform);
            }
    }
    // Comes after the materials are assigned, since the blink follows them, and runs even when no
    // skin matched.
    if (PlayerHealth* health = playerHealth.Get()) health->BlinkInit();
}

} // namespace Player::Components
