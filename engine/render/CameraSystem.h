#pragma once

#include "engine/event/Event.h"
#include "engine/object/Handle.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Camera;
class CameraRig;
class World;

/// A world's cameras and follow rigs (a world service). At the end of every frame it moves each rig onto
/// its targets, picks the live rig (highest priority; the most recently enabled among equals) and puts the
/// main camera on the live rig's pose and field of view. A change of live rig is a cut: the camera jumps.
class CameraSystem
{
public:
    /// Hooks into the end of the world's frame.
    explicit CameraSystem(World& world);
    ~CameraSystem();
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    /// Adds a camera (in enable order).
    void AddCamera(Camera& camera);
    /// Removes a camera.
    void RemoveCamera(Camera& camera);
    /// Adds a rig, as the most recently enabled.
    void AddRig(CameraRig& rig);
    /// Removes a rig.
    void RemoveRig(CameraRig& rig);

    /// The cameras that are active and enabled, in enable order.
    const std::vector<Camera*>& Cameras() const { return cameras; }
    /// The rigs that are active and enabled, in enable order.
    const std::vector<CameraRig*>& Rigs() const { return rigs; }
    /// The rig that should be live now, from the current priorities (null when there is none).
    CameraRig* ChooseLiveRig() const;
    /// The live rig as chosen at the last update (null when none).
    CameraRig* LiveRig() const;
    /// How many times the live rig changed (each change is a cut).
    int64_t CutCount() const { return cuts; }
    /// The frame of the last cut (0 when none).
    int64_t LastCutFrame() const { return lastCutFrame; }
    /// Raised on each change of live rig: (the rig left or null, the new one or null).
    Event<CameraRig*, CameraRig*> LiveRigChanged;

    /// Moves the rigs onto their targets, picks the live rig and poses the main camera. The world runs this
    /// at the end of each frame; call it to see the effect of a change at once.
    void Update();

private:
    World& world;
    int hookId = 0;
    std::vector<Camera*> cameras;
    std::vector<CameraRig*> rigs;
    Handle<CameraRig> live;
    int64_t order = 0;
    int64_t cuts = 0;
    int64_t lastCutFrame = 0;
};

} // namespace engine
