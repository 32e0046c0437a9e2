#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/render/Material.h"
#include "game/core/saves/SpiderType.h"

#include <string>

namespace Spiders::Data
{

/// The looks of a baby that grows into one adult kind.
class ChildConfig : public engine::SettingsAsset
{
    SILK_TYPE(ChildConfig)

    /// The adult kind the baby becomes.
    SpiderType Type = SpiderType::Warrior;
    /// The baby's material, or null for the renderer's own.
    engine::Material* Material = nullptr;
    /// The baby's mesh.
    std::string Mesh;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("Material", Material);
        v("Mesh", Mesh);
    }
};

} // namespace Spiders::Data
