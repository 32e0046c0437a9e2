#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine
{

class CameraSystem;

/// A follow rig (a "virtual camera"): a pose that follows one target at an offset and turns to look at
/// another, a field of view and a priority. Among the rigs that are active and enabled, the one with the
/// highest priority is live and the main camera takes its pose and field of view at the end of each frame;
/// between equal priorities the one enabled most recently wins. A change of live rig is a cut.
class CameraRig : public Component
{
    SILK_TYPE(CameraRig)

    /// The game rig's priority; the tutorial's flights use 12 to take over and 8 to give way.
    static constexpr int DEFAULT_PRIORITY = 10;

    CameraRig() = default;
    ~CameraRig() override;

    /// The priority (higher wins).
    int Priority() const { return priority; }
    /// Sets the priority; the live rig is chosen again at the end of the frame.
    void SetPriority(int value) { priority = value; }
    /// The transform followed, or null.
    Transform* Follow() const { return follow.Get(); }
    /// Sets the transform followed (null: the rig stays where it is).
    void SetFollow(Transform* target) { follow = Handle<Transform>(target); }
    /// The transform looked at, or null.
    Transform* LookAt() const { return lookAt.Get(); }
    /// Sets the transform looked at (null: the rig keeps its rotation).
    void SetLookAt(Transform* target) { lookAt = Handle<Transform>(target); }
    /// The offset from the followed target, in world space.
    const Vector3& FollowOffset() const { return followOffset; }
    /// Sets the offset from the followed target.
    void SetFollowOffset(const Vector3& value) { followOffset = value; }
    /// Vertical field of view in degrees (clamped as the camera clamps it).
    float FieldOfView() const;
    /// Sets the field of view (NaN is ignored).
    void SetFieldOfView(float degrees);

    /// Whether the main camera shows this rig now (as chosen at the end of the last frame).
    bool IsLive() const;
    /// Moves the rig's transform onto its targets: the follow target plus the offset, turned towards the
    /// look-at target.
    void UpdatePose();
    /// When the rig was last enabled, as a sequence number (ties between priorities go to the highest).
    int64_t EnableOrder() const { return enableOrder; }

    /// Enters the world's rig list.
    void OnEnable() override;
    /// Leaves the world's rig list.
    void OnDisable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("priority", priority);
        v("follow", follow);
        v("lookAt", lookAt);
        v("followOffset", followOffset);
        v("fieldOfView", fieldOfView);
    }

private:
    friend class CameraSystem;

    int priority = DEFAULT_PRIORITY;
    Handle<Transform> follow;
    Handle<Transform> lookAt;
    Vector3 followOffset{0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
    CameraSystem* cameraSystem = nullptr;
    int64_t enableOrder = 0;
};

} // namespace engine
