#pragma once

#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/world/units/humans/HumanType.h"

#include <vector>

namespace Units
{

/// A human's looks by kind: each skin is a material and the objects (hats, tools) that belong to it.
class HumanSkinController : public engine::Component
{
    SILK_TYPE(HumanSkinController)

    /// One kind's looks.
    struct Skin
    {
        /// The kind.
        HumanType type = HumanType::Civil;
        /// The body material.
        engine::Material* material = nullptr;
        /// Objects shown only with this skin.
        std::vector<engine::Handle<engine::GameObject>> items;

        template <class V> void Fields(V& v)
        {
            v("type", type);
            v("material", material);
            v("items", items);
        }
    };

    /// The skins.
    std::vector<Skin> skins;

    template <class V> void Fields(V& v) { v("skins", skins); }

    /// Hides the objects of every other kind's skin, shows those of the last skin of the kind and gives the
    /// mesh its own copy of that skin's material. A kind without a skin hides every skin's objects.
    void SetSkin(HumanType type);
    /// The body mesh.
    engine::SkinnedMeshRenderer* Mesh() const { return _mesh.Get(); }

    /// Finds the body mesh among the children.
    void Awake() override;

private:
    engine::Handle<engine::SkinnedMeshRenderer> _mesh;
};

} // namespace Units
