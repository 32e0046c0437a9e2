#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshShape.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{

/// A box on this object that agents walk round: while enabled it is carved out of the world's navigation mesh
/// (the mesh keeps the agent radius away from it). Enabling or disabling it rebuilds, when the mesh is next
/// needed, only the mesh tiles it touches; after moving it, call NavMeshSystem::MarkDirty.
class NavMeshObstacle : public Component
{
    SILK_TYPE(NavMeshObstacle)

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("center", center);
        v("size", size);
    }

    /// Cuts the box out of the world's mesh.
    void OnEnable() override;
    /// Gives the ground back.
    void OnDisable() override;

    /// Centre of the box in this object's space.
    const Vector3& Center() const { return center; }
    /// Sets the centre.
    void SetCenter(const Vector3& value);
    /// Full size of the box in this object's space.
    const Vector3& Size() const { return size; }
    /// Sets the size.
    void SetSize(const Vector3& value);

    /// The box placed at this object's current pose.
    NavMeshBuildSource Source() const;
    /// Adds the box, placed at this object's current pose, to a build.
    void AppendSource(std::vector<NavMeshBuildSource>& sources) const { sources.push_back(Source()); }

private:
    friend class NavMeshSystem;

    void Changed();

    int carveId = -1;    // its carving in the mesh, -1 while none
    bool carveTried = false;
    NavMeshBuildSource carved; // the box as carved (or as tried)

    Vector3 center;
    Vector3 size{1, 1, 1};
    bool registered = false;
};

} // namespace engine
