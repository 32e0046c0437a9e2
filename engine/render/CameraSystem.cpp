/*
 * Lists the world's enabled cameras and rigs and, from a frame-end hook, copies the live rig's
 * pose to the main camera. The lists hold raw pointers, each matched by a back pointer in the
 * component; adding and removing keep the two in step, which turns repeated calls into no-ops and
 * lets the destructor detach what is still listed.
 */
#include "engine/render/CameraSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"

#include <algorithm>

namespace engine
{

CameraSystem::CameraSystem(World& world) : world(world)
{
    hookId = world.AddHook(WorldHook::FrameEnd, [this] { Update(); });
}

CameraSystem::~CameraSystem()
{
    // The hook captures this, so it has to go before the members do.
    world.RemoveHook(hookId);
    for (Camera* c : cameras)
        c->cameraSystem = nullptr;
    for (CameraRig* r : rigs)
        r->cameraSystem = nullptr;
}

void CameraSystem::AddCamera(Camera& camera)
{
    if (camera.cameraSystem == this) return;
    camera.cameraSystem = this;
    cameras.push_back(&camera);
}

void CameraSystem::RemoveCamera(Camera& camera)
{
    if (camera.cameraSystem != this) return;
    camera.cameraSystem = nullptr;
    cameras.erase(std::remove(cameras.begin(), cameras.end(), &camera), cameras.end());
}

void CameraSystem::AddRig(CameraRig& rig)
{
    if (rig.cameraSystem == this) return;
    rig.cameraSystem = this;
    rig.enableOrder = ++order;
    rigs.push_back(&rig);
}

void CameraSystem::RemoveRig(CameraRig& rig)
{
    if (rig.cameraSystem != this) return;
    rig.cameraSystem = nullptr;
    rigs.erase(std::remove(rigs.begin(), rigs.end(), &rig), rigs.end());
}

CameraRig* CameraSystem::LiveRig() const
{
    return live.Get();
}

CameraRig* CameraSystem::ChooseLiveRig() const
{
    CameraRig* best = nullptr;
    for (CameraRig* rig : rigs)
    {
        if (!rig->IsActiveAndEnabled()) continue;
        if (!best || rig->priority > best->priority ||
            (rig->priority == best->priority && rig->enableOrder > best->enableOrder))
            best = rig;
    }
    return best;
}

void CameraSystem::Update()
{
    // Rigs that are not live are posed too, so a cut lands on one already in place.
    for (CameraRig* rig : rigs)
        rig->UpdatePose();
    CameraRig* chosen = ChooseLiveRig();
    CameraRig* previous = live.Get();
    // The second test catches a live rig that was destroyed with none to replace it: both pointers
    // read null, yet the handle had been set.
    if (chosen != previous || (chosen == nullptr && live.WasSet()))
    {
        live = Handle<CameraRig>(chosen);
        ++cuts;
        lastCutFrame = world.GetTime().FrameCount();
        // Raised after the state is stored, so handlers calling LiveRig or CutCount see the new
        // values.
        LiveRigChanged.Raise(previous, chosen);
    }
    if (!chosen) return;
    if (Camera* camera = Camera::Main(world))
    {
        const Transform& from = chosen->GetTransform();
        camera->GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
        camera->SetFieldOfView(chosen->FieldOfView());
    }
}

} // namespace engine
