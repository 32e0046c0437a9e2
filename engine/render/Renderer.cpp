/*
 * Manages a renderer's material slots, its private material copies and its bounds. Slots hold
 * handles, so a freed material reads as null. GetMaterial swaps a shared material for a copy made
 * by the world's MaterialStore and records it in the copies list, which is how later calls
 * recognise it. Enabling joins the world's RendererSystem, disabling or destruction leaves it, and
 * OnDestroy frees the copies.
 */
#include "engine/render/Renderer.h"

#include "engine/log/Log.h"
#include "engine/render/MaterialStore.h"
#include "engine/render/RendererSystem.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(MeshFilter);
SILK_REGISTER_COMPONENT(MeshRenderer);
SILK_REGISTER_COMPONENT(SkinnedMeshRenderer);
SILK_REGISTER_COMPONENT(SpriteRenderer);

Material* Renderer::GetSharedMaterial(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(materials.size())) return nullptr;
    return materials[static_cast<size_t>(slot)].Get();
}

void Renderer::SetSharedMaterial(int slot, Material* material)
{
    // Only slot 0 is created on demand, and only when there are no slots; other missing slots are
    // refused below.
    if (slot == 0 && materials.empty()) materials.emplace_back();
    if (slot < 0 || slot >= static_cast<int>(materials.size()))
    {
        Log::Warning(std::string(TypeName()) + " on '" + Name() + "' has no material slot " +
                     std::to_string(slot));
        return;
    }
    materials[static_cast<size_t>(slot)] = Handle<Material>(material);
}

std::vector<Material*> Renderer::GetSharedMaterials() const
{
    std::vector<Material*> list;
    list.reserve(materials.size());
    for (const auto& m : materials)
        list.push_back(m.Get());
    return list;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& list)
{
    // Copies that were in the slots are not freed here; they stay in the copies list until
    // OnDestroy.
    materials.clear();
    for (Material* m : list)
        materials.emplace_back(m);
}

bool Renderer::OwnsCopy(const Material* material) const
{
    // The null check matters because handles to freed copies also read as null and would match.
    return material && std::any_of(copies.begin(), copies.end(),
                                   [material](const Handle<Material>& h) { return h.Get() == material; });
}

int Renderer::CopyCount() const
{
    return static_cast<int>(std::count_if(copies.begin(), copies.end(),
                                          [](const Handle<Material>& h) { return h.Get() != nullptr; }));
}

Material* Renderer::GetMaterial(int slot)
{
    Material* shared = GetSharedMaterial(slot);
    if (!shared || OwnsCopy(shared)) return shared;
    // Forget copies that were freed, so the list stays as short as the live copies.
    copies.erase(
        std::remove_if(copies.begin(), copies.end(), [](const Handle<Material>& h) { return !h.Get(); }),
        copies.end());
    // Naming this renderer as owner lets the store collect the copy once the renderer is gone.
    Material* copy = GetWorld().Service<MaterialStore>().CreateCopy(*shared, this);
    // From here on GetSharedMaterial returns the copy for this slot too.
    materials[static_cast<size_t>(slot)] = Handle<Material>(copy);
    copies.emplace_back(copy);
    return copy;
}

std::vector<Material*> Renderer::GetMaterials()
{
    std::vector<Material*> list;
    list.reserve(materials.size());
    // Two slots sharing one material end up with two separate copies, since each slot is swapped
    // on its own.
    for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot)
        list.push_back(GetMaterial(slot));
    return list;
}

void Renderer::SetAllMaterials(Material* material)
{
    for (auto& m : materials)
        m = Handle<Material>(material);
}

void Renderer::SetLocalBounds(const Bounds& bounds)
{
    boundsCenter = bounds.center;
    boundsSize = bounds.Size();
}

Bounds Renderer::WorldBounds() const
{
    // Transforms all eight corners, because under rotation the two extreme corners alone would not
    // bound the box. The bits of the index pick the signs: corner 5 (binary 101) is +x, -y, +z.
    const Transform& t = GetTransform();
    const Vector3 half = boundsSize * 0.5f;
    Bounds result;
    for (int corner = 0; corner < 8; ++corner)
    {
        const Vector3 local(boundsCenter.x + ((corner & 1) ? half.x : -half.x),
                            boundsCenter.y + ((corner & 2) ? half.y : -half.y),
                            boundsCenter.z + ((corner & 4) ? half.z : -half.z));
        const Vector3 world = t.TransformPoint(local);
        // The first corner seeds the box, so the world origin is not drawn into it by a default
        // value.
        if (corner == 0)
            result = Bounds(world, Vector3(0.0f, 0.0f, 0.0f));
        else
            result.Encapsulate(world);
    }
    return result;
}

Renderer::~Renderer()
{
    if (system) system->Remove(*this);
}

void Renderer::OnEnable()
{
    RendererSystem::Of(GetWorld()).Add(*this);
}

void Renderer::OnDisable()
{
    if (system) system->Remove(*this);
}

void Renderer::OnDestroy()
{
    // Looks the store up without asking for one to be made, and skips copies that were already
    // freed.
    if (MaterialStore* store = GetWorld().FindService<MaterialStore>())
        for (auto& h : copies)
            if (Material* copy = h.Get()) store->Destroy(copy);
    copies.clear();
}

} // namespace engine
