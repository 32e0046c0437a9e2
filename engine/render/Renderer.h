#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <vector>

namespace engine
{

class RendererSystem;

/// What every drawn thing has: the enabled flag (the component's own), material slots and a box in its
/// object's space that holds what it draws. Reading GetMaterial gives the renderer its own copy of the
/// slot's material on first access (later reads give the same copy), so tinting one creature never tints
/// the others; GetSharedMaterial reads the slot as it is.
class Renderer : public Component
{
public:
    /// Number of material slots.
    int MaterialCount() const { return static_cast<int>(materials.size()); }
    /// The material in a slot as it is (null when the slot is empty, out of range or its copy was freed).
    Material* GetSharedMaterial(int slot = 0) const;
    /// Puts a material in slot 0 (adding the slot when there is none).
    void SetSharedMaterial(Material* material) { SetSharedMaterial(0, material); }
    /// Puts a material in a slot; a slot past the end is refused with a warning.
    void SetSharedMaterial(int slot, Material* material);
    /// Every slot's material as it is.
    std::vector<Material*> GetSharedMaterials() const;
    /// Replaces every slot (the slot count becomes the list's length).
    void SetSharedMaterials(const std::vector<Material*>& list);
    /// The renderer's own copy of a slot's material, made on first access (null for an empty slot).
    Material* GetMaterial(int slot = 0);
    /// The renderer's own copies of every slot.
    std::vector<Material*> GetMaterials();
    /// Assigns a material to slot 0 as it is (no copy is made).
    void SetMaterial(Material* material) { SetSharedMaterial(0, material); }
    /// Assigns every slot as given (no copies are made).
    void SetMaterials(const std::vector<Material*>& list) { SetSharedMaterials(list); }
    /// Puts the same material in every slot, keeping the slot count.
    void SetAllMaterials(Material* material);
    /// Whether a material is one of this renderer's own copies.
    bool OwnsCopy(const Material* material) const;
    /// Number of own copies made so far and not freed.
    int CopyCount() const;

    /// The box around what is drawn, in the object's own space.
    Bounds LocalBounds() const { return Bounds(boundsCenter, boundsSize); }
    /// Sets the box in the object's own space.
    void SetLocalBounds(const Bounds& bounds);
    /// The world-space box (axis-aligned) around the local box as the transform places it.
    Bounds WorldBounds() const;

    /// Frees the own copies.
    void OnDestroy() override;
    /// Joins the world's list of drawn renderers.
    void OnEnable() override;
    /// Leaves the list of drawn renderers.
    void OnDisable() override;

    /// Authored fields shared by every renderer.
    template <class V> void Fields(V& v)
    {
        v("materials", materials);
        v("boundsCenter", boundsCenter);
        v("boundsSize", boundsSize);
    }

protected:
    Renderer() = default;
    ~Renderer() override;

private:
    friend class RendererSystem;

    std::vector<Handle<Material>> materials;
    Vector3 boundsCenter{0.0f, 0.0f, 0.0f};
    Vector3 boundsSize{1.0f, 1.0f, 1.0f};
    std::vector<Handle<Material>> copies; // own copies, not authored
    RendererSystem* system = nullptr;      // the list it is in while drawn
    int32_t systemSlot = -1;
};

/// Gives a mesh renderer on the same object its mesh (a mesh name; the front-end loads it).
class MeshFilter : public Component
{
    SILK_TYPE(MeshFilter)

    /// The mesh's name ("" for none).
    const std::string& Mesh() const { return mesh; }
    /// Sets the mesh.
    void SetMesh(std::string value) { mesh = std::move(value); }

    /// Authored fields.
    template <class V> void Fields(V& v) { v("mesh", mesh); }

private:
    std::string mesh;
};

/// Draws the mesh of the object's mesh filter.
class MeshRenderer : public Renderer
{
    SILK_TYPE(MeshRenderer)

    /// The mesh filter on the same object, or null.
    MeshFilter* Filter() const { return GetComponent<MeshFilter>(); }

    /// Authored fields.
    template <class V> void Fields(V& v) { Renderer::Fields(v); }
};

/// Draws a mesh bent by a skeleton (the animated bodies of creatures).
class SkinnedMeshRenderer : public Renderer
{
    SILK_TYPE(SkinnedMeshRenderer)

    /// The mesh's name.
    const std::string& SharedMesh() const { return sharedMesh; }
    /// Sets the mesh.
    void SetSharedMesh(std::string value) { sharedMesh = std::move(value); }
    /// The skeleton's root bone, or null.
    Transform* RootBone() const { return rootBone.Get(); }
    /// Sets the root bone.
    void SetRootBone(Transform* value) { rootBone = Handle<Transform>(value); }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        Renderer::Fields(v);
        v("sharedMesh", sharedMesh);
        v("rootBone", rootBone);
    }

private:
    std::string sharedMesh;
    Handle<Transform> rootBone;
};

/// Draws a flat sprite (a texture name), tinted, facing the camera or lying in its plane.
class SpriteRenderer : public Renderer
{
    SILK_TYPE(SpriteRenderer)

    /// The sprite's name.
    const std::string& Sprite() const { return sprite; }
    /// Sets the sprite.
    void SetSprite(std::string value) { sprite = std::move(value); }
    /// The tint, alpha included.
    const Color& GetColor() const { return color; }
    /// Sets the tint.
    void SetColor(const Color& value) { color = value; }
    /// Whether it is mirrored left to right.
    bool FlipX() const { return flipX; }
    /// Mirrors it left to right.
    void SetFlipX(bool value) { flipX = value; }
    /// Whether it is mirrored top to bottom.
    bool FlipY() const { return flipY; }
    /// Mirrors it top to bottom.
    void SetFlipY(bool value) { flipY = value; }
    /// Draw order among sprites (higher on top).
    int SortingOrder() const { return sortingOrder; }
    /// Sets the draw order.
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        Renderer::Fields(v);
        v("sprite", sprite);
        v("color", color);
        v("flipX", flipX);
        v("flipY", flipY);
        v("sortingOrder", sortingOrder);
    }

private:
    std::string sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
};

} // namespace engine
