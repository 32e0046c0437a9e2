/*
 * Poses a rig's transform from its targets and reports whether the rig is live. CameraSystem calls
 * UpdatePose on its registered rigs and makes the choice; AddRig sets the back pointer that
 * IsLive, OnDisable and the destructor rely on, so an unregistered rig is not live.
 */
#include "engine/render/CameraRig.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(CameraRig);

CameraRig::~CameraRig()
{
    if (cameraSystem) cameraSystem->RemoveRig(*this);
}

float CameraRig::FieldOfView() const
{
    return Mathf::Clamp(fieldOfView, Camera::MIN_FIELD_OF_VIEW, Camera::MAX_FIELD_OF_VIEW);
}

void CameraRig::SetFieldOfView(float degrees)
{
    if (!std::isnan(degrees))
        fieldOfView = Mathf::Clamp(degrees, Camera::MIN_FIELD_OF_VIEW, Camera::MAX_FIELD_OF_VIEW);
}

bool CameraRig::IsLive() const
{
    return cameraSystem && cameraSystem->LiveRig() == this;
}

void CameraRig::UpdatePose()
{
    Transform& t = GetTransform();
    if (const Transform* target = follow.Get()) t.SetPosition(target->Position() + followOffset);
    // Must follow the move above, since the direction is measured from the rig's new position.
    if (const Transform* target = lookAt.Get())
    {
        const Vector3 direction = target->Position() - t.Position();
        // Standing on the target leaves the rotation as it was rather than turning to nowhere.
        if (direction.SqrMagnitude() > 1e-10f)
            t.SetRotation(Quaternion::LookRotation(direction, Vector3::Up));
    }
}

void CameraRig::OnEnable()
{
    GetWorld().Service<CameraSystem>().AddRig(*this);
}

void CameraRig::OnDisable()
{
    if (cameraSystem) cameraSystem->RemoveRig(*this);
}

} // namespace engine
