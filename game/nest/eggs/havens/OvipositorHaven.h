#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/nest/eggs/havens/HavenWrapper.h"

namespace Nest::Eggs::Havens
{

/// One of the ovipositor's egg places: locked until bought, then receiving the eggs it lays.
class OvipositorHaven : public engine::Component
{
    SILK_TYPE(OvipositorHaven)

    /// The place's wrapper.
    engine::Handle<Havens::HavenWrapper> HavenWrapper;
    /// Shown while locked; may be absent.
    engine::Handle<engine::GameObject> placeholder;

    template <class V> void Fields(V& v)
    {
        v("HavenWrapper", HavenWrapper);
        v("placeholder", placeholder);
        v("IsLocked", IsLocked);
        v("ID", ID);
    }

    /// Not yet bought.
    bool IsLocked = true;
    /// Index among the ovipositor's havens.
    int ID = 0;

    /// Sets the index.
    void SetID(int id) { ID = id; }
    /// Bought: the placeholder hides.
    void Unlock();

    /// The place starts free.
    void Awake() override;
};

} // namespace Nest::Eggs::Havens
