#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <vector>

namespace Nest::Ovipositor::Components
{

/// Moves the ovipositor's body without animation clips: the spine wobbles while idle, bends over the
/// egg place that receives an egg while the lips open, and stands up again; a bought ovipositor rises into
/// place with a dust effect. The egg travelling down the body is a value of the body's material.
class OvipositorAnimator : public engine::Component
{
    SILK_TYPE(OvipositorAnimator)

    /// Bend of the last bone, degrees.
    static constexpr float TILT_ANGLE = 190.0f;
    /// Lip pose when closed: horizontal offset and height.
    static constexpr float CLOSE_POSITION = 0.3f;
    static constexpr float CLOSE_HEIGHT = 1.4f;
    /// Lip pose when open, and the lips' turn in degrees.
    static constexpr float OPEN_POSITION = 1.0f;
    static constexpr float OPEN_HEIGHT = 0.9f;
    static constexpr float OPEN_ANGLE = 50.0f;
    /// Local height of the body when bent and when standing.
    static constexpr float BENT_HEIGHT = -1.0f;
    static constexpr float STANDING_HEIGHT = -5.0f;
    /// The egg's place inside the body at the start and the end of its way.
    static constexpr float EGG_START = -1.1f;
    static constexpr float EGG_END = 1.2f;
    /// Seconds between the end of the bend and the stand-up.
    static constexpr float LAY_PAUSE = 0.3f;
    /// The material value of the travelling egg.
    static constexpr const char* EGG_POSITION_PROPERTY = "_Pos";

    /// Per-bone wobble state.
    struct OvipositorBoneData
    {
        engine::Handle<engine::Transform> Bone;
        engine::Vector3 Time;
        engine::Vector3 Rotation;
        engine::Vector3 BaseRotation;
        engine::Vector3 PowerMultiplier{1.0f, 1.0f, 1.0f};
    };

    /// Seconds of the bend; the stand-up takes twice as long.
    float tiltDuration = 2.0f;
    /// Seconds the lips take to open or close.
    float animationDuration = 2.0f;
    /// First bone that wobbles when idle.
    int idleAnimStartBoneIndex = 6;
    /// Wobble phase speed per axis, and amplitude in degrees.
    engine::Vector3 speed{2.0f, 2.0f, 2.0f};
    engine::Vector3 power{5.0f, 5.0f, 5.0f};
    /// The point bent over.
    engine::Handle<engine::Transform> target;
    /// The body's root.
    engine::Handle<engine::Transform> body;
    /// The dust of the purchase.
    engine::Handle<engine::ParticleSystem> groundFX;
    /// The spine bones, root first.
    std::vector<engine::Handle<engine::Transform>> bones;
    /// The lip targets and their hint points.
    std::vector<engine::Handle<engine::Transform>> targets;
    std::vector<engine::Handle<engine::Transform>> hints;
    /// The body's mesh.
    engine::Handle<engine::Renderer> mainMesh;
    /// The head bone (wobbles twice as much about its second and third axes).
    engine::Handle<engine::Transform> headBone;

    template <class V> void Fields(V& v)
    {
        v("tiltDuration", tiltDuration);
        v("animationDuration", animationDuration);
        v("idleAnimStartBoneIndex", idleAnimStartBoneIndex);
        v("speed", speed);
        v("power", power);
        v("target", target);
        v("body", body);
        v("groundFX", groundFX);
        v("bones", bones);
        v("targets", targets);
        v("hints", hints);
        v("mainMesh", mainMesh);
        v("headBone", headBone);
        v("IsInPlanting", isInPlanting);
    }

    /// From the start of a bend until the body stands again.
    bool IsInPlanting() const { return isInPlanting; }
    /// Seconds of one planting: the bend, the pause and the stand-up (3 x tilt + 0.3 s).
    float PlantingDuration() const { return 3.0f * tiltDuration + LAY_PAUSE; }
    /// The per-bone wobble state, the head last.
    const std::vector<OvipositorBoneData>& BonesData() const { return _bonesData; }

    /// Bends over (x, z), runs `plantingAction` when the bend is complete, then stands up.
    void PlantingAnimation(float x, float z, std::function<void()> plantingAction);
    /// Moves the body into its standing place: risen with the dust when bought in play, at once on a
    /// restore.
    void Purchasing(bool withAnimation);

    /// Records the bones' rest pose and closes the lips.
    void Awake() override;
    /// The idle wobble.
    void Update() override;

private:
    void Tilt();
    void StandUp();
    void OpenLips();
    void CloseLips();
    void SetEggPosition(float value);
    engine::Routine PlantingRoutine(std::function<void()> action);

    std::vector<OvipositorBoneData> _bonesData;
    bool isInPlanting = false;
};

} // namespace Nest::Ovipositor::Components
