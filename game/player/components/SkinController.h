#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace Player::Components
{

class PlayerHealth;

/// The spider's look by (branch, level): the body's mesh and material, and extra meshes (spikes, teeth,
/// hair, bones, bubbles, skull).
class SkinController : public engine::Component
{
    SILK_TYPE(SkinController)

    /// The kinds of extra mesh.
    enum class MeshType : int
    {
        Spikes = 0,
        LeftTooth = 1,
        RightTooth = 2,
        Hair = 3,
        Bones = 4,
        Bubbles = 5,
        Skull = 6,
    };

    /// Where an extra mesh sits.
    struct MeshTransform
    {
        engine::Vector3 Position{0, 0, 0};
        /// Euler angles in degrees.
        engine::Vector3 Rotation{0, 0, 0};
        engine::Vector3 Scale{1, 1, 1};
        template <class V> void Fields(V& v)
        {
            v("Position", Position);
            v("Rotation", Rotation);
            v("Scale", Scale);
        }
    };

    /// A material for one kind of extra mesh.
    struct CustomMaterial
    {
        MeshType Type = MeshType::Spikes;
        engine::Material* Material = nullptr;
        template <class V> void Fields(V& v)
        {
            v("Type", Type);
            v("Material", Material);
        }
    };

    /// One extra mesh of a skin.
    struct MeshData
    {
        MeshType Type = MeshType::Spikes;
        std::string Mesh;
        MeshTransform Transform;
        template <class V> void Fields(V& v)
        {
            v("MeshType", Type);
            v("Mesh", Mesh);
            v("Transform", Transform);
        }
    };

    /// The look of one (branch, level).
    struct Skin
    {
        int MutationBranchId = 0;
        int PlayerLevel = 0;
        std::string MainMesh;
        engine::Material* Material = nullptr;
        std::vector<CustomMaterial> CustomMaterials;
        std::vector<MeshData> Meshes;
        template <class V> void Fields(V& v)
        {
            v("MutationBranchId", MutationBranchId);
            v("PlayerLevel", PlayerLevel);
            v("MainMesh", MainMesh);
            v("Material", Material);
            v("CustomMaterials", CustomMaterials);
            v("Meshes", Meshes);
        }
    };

    /// An extra mesh object on the body.
    struct MeshObject
    {
        MeshType Type = MeshType::Spikes;
        engine::Handle<engine::GameObject> gameObject;
        engine::Handle<engine::MeshFilter> meshFilter;
        engine::Handle<engine::MeshRenderer> meshRenderer;
        template <class V> void Fields(V& v)
        {
            v("MeshType", Type);
            v("gameObject", gameObject);
            v("meshFilter", meshFilter);
            v("meshRenderer", meshRenderer);
        }
        /// Shows or hides it.
        void SetActive(bool value);
        /// Sets its mesh, material and place.
        void UpdateMesh(const std::string& mesh, engine::Material* material, const MeshTransform& transform);
    };

    /// The player's health (its blink follows new materials).
    engine::Handle<PlayerHealth> playerHealth;
    /// The body's renderer.
    engine::Handle<engine::SkinnedMeshRenderer> mesh;
    /// The extra mesh objects.
    std::vector<MeshObject> meshObjects;
    /// The skins.
    std::vector<Skin> skins;

    template <class V> void Fields(V& v)
    {
        v("playerHealth", playerHealth);
        v("mesh", mesh);
        v("meshObjects", meshObjects);
        v("skins", skins);
        v("currentSkin", currentSkin);
    }

    /// Puts on the skin of (branch, level); with none the body keeps its look and no extra mesh shows.
    void SetSkin(int mutationId, int level);
    /// "branch/level" of the skin put on last, empty when none matched.
    const std::string& CurrentSkin() const { return currentSkin; }

    /// Hides every extra mesh.
    void Start() override;

private:
    std::string currentSkin;
};

} // namespace Player::Components
