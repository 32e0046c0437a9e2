#pragma once

#include "engine/object/Handle.h"
#include "engine/render/Material.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class World;

/// Owns a world's run-time material copies (a world service). A copy may name an owner object or
/// component; once the owner is gone, the copy is freed on the next collection. Handles to a freed copy
/// read empty. The live count shows whether copies pile up.
class MaterialStore
{
public:
    /// The world service constructor.
    explicit MaterialStore(World&) {}
    /// A store outside any world (tools, tests).
    MaterialStore() = default;
    ~MaterialStore();
    MaterialStore(const MaterialStore&) = delete;
    MaterialStore& operator=(const MaterialStore&) = delete;

    /// A new copy of a material (shader and values), named "<name> (Instance)"; freed with its owner when
    /// one is given, else only by Destroy or with the world.
    Material* CreateCopy(const Material& source, const Object* owner = nullptr);
    /// Makes a copy made here a copy of another source in place (shader, values, name and source), as if it
    /// had been freed and made again for the same owner, keeping its buffers; false (and nothing happens)
    /// for a material this store did not make.
    bool Recopy(Material& copy, const Material& source);
    /// A new empty material for a shader, owned like a copy.
    Material* Create(std::string shaderName, const Object* owner = nullptr);
    /// Frees a copy made here at once; false (and nothing happens) for anything else.
    bool Destroy(Material* material);
    /// Frees every copy whose owner is gone; returns how many.
    size_t Collect();
    /// Whether this store made the material and still holds it.
    bool Owns(const Material* material) const;
    /// Copies alive now.
    size_t LiveCount() const { return entries.size(); }
    /// Copies made since the store began.
    int64_t MadeCount() const { return made; }

private:
    struct Entry
    {
        std::unique_ptr<Material> material;
        Handle<Object> owner;
        bool hasOwner = false;
    };

    Material* Adopt(std::unique_ptr<Material> material, const Object* owner);

    std::vector<Entry> entries;
    size_t ownedAtLastCollect = 0;
    int64_t made = 0;
};

} // namespace engine
