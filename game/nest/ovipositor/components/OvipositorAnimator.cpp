/*
 * Moves the ovipositor's body: an idle sway of the bones, the bend over a haven to lay an egg, and
 * the rise out of the ground when bought. PlantingAnimation aims the target, starts the bend and
 * the opening of the lips, and leaves the rest to a routine that runs the caller's action, pauses,
 * then stands the body up and closes the lips. The isInPlanting flag keeps the sway and the
 * planting tweens from writing the same bones. The poses stored in Awake are what the sway moves
 * around and what standing up returns to.
 */
#include "game/nest/ovipositor/components/OvipositorAnimator.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Nest::Ovipositor::Components
{

SILK_REGISTER_COMPONENT(OvipositorAnimator);

namespace
{

// Zero counts as positive, so the result is never 0 and a lip on the axis still gets a side.
float Sign(float value)
{
    return value < 0.0f ? -1.0f : 1.0f;
}

engine::Vector3 Positive(const engine::Vector3& euler)
{
    const auto wrap = [](float a)
    {
        // fmod keeps the sign of its input, hence the second step: -30 becomes 330, and 750
        // becomes 30.
        const float r = std::fmod(a, 360.0f);
        return r < 0.0f ? r + 360.0f : r;
    };
    return {wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

} // namespace

void OvipositorAnimator::Awake()
{
    SetEggPosition(EGG_START);
    _bonesData.clear();
    const auto n = static_cast<float>(bones.size());
    for (size_t k = 0; k < bones.size(); ++k)
    {
        OvipositorBoneData data;
        data.Bone = bones[k];
        // Neighbouring bones start one radian apart, so the sway runs along the body as a wave.
        // The head takes the number after the last bone and continues it.
        const auto phase = static_cast<float>(k);
        data.Time = {phase, phase, phase};
        if (engine::Transform* bone = bones[k].Get()) data.BaseRotation = Positive(bone->LocalEulerAngles());
        // An entry is added even for a missing bone, so that entry k belongs to bone k; StandUp
        // relies on that. The head's entry comes after them.
        _bonesData.push_back(data);
    }
    if (engine::Transform* head = headBone.Get())
    {
        OvipositorBoneData data;
        data.Bone = headBone;
        data.Time = {n, n, n};
        data.BaseRotation = Positive(head->LocalEulerAngles());
        data.PowerMultiplier = {1.0f, 2.0f, 2.0f};
        _bonesData.push_back(data);
    }
    CloseLips();
}

void OvipositorAnimator::Update()
{
    // While planting, tweens drive the bones. Stopping here also freezes Time and Rotation, which
    // StandUp uses to find the pose the sway left.
    if (isInPlanting) return;
    const auto step = static_cast<float>(GetWorld().GetTime().DeltaTime());
    // A negative start index is raised to 0, since the cast to size_t would turn it into a huge
    // number and no bone would move.
    for (size_t k = static_cast<size_t>(std::max(idleAnimStartBoneIndex, 0)); k < _bonesData.size(); ++k)
    {
        OvipositorBoneData& data = _bonesData[k];
        data.Time = data.Time + speed * step;
        data.Rotation = {std::sin(data.Time.x) * power.x * data.PowerMultiplier.x,
                         std::sin(data.Time.y) * power.y * data.PowerMultiplier.y,
                         std::sin(data.Time.z) * power.z * data.PowerMultiplier.z};
        if (engine::Transform* bone = data.Bone.Get())
            bone->SetLocalEulerAngles(data.BaseRotation + data.Rotation);
    }
}

void OvipositorAnimator::SetEggPosition(float value)
{
    if (engine::Renderer* mesh = mainMesh.Get())
        if (engine::Material* material = mesh->GetMaterial(0)) material->SetFloat(EGG_POSITION_PROPERTY, value);
}

void OvipositorAnimator::PlantingAnimation(float x, float z, std::function<void()> plantingAction)
{
    // Just x and z are taken over; the target keeps its own height. This must come before Tilt,
    // which reads the target's position.
    if (engine::Transform* point = target.Get())
        point->SetPosition(engine::Vector3(x, point->Position().y, z));
    Tilt();
    OpenLips();
    StartRoutine(PlantingRoutine(std::move(plantingAction)));
}

void OvipositorAnimator::Tilt()
{
    isInPlanting = true;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    if (engine::Transform* root = body.Get())
    {
        // A body tween still running would pull against the new one on the same height.
        tweens.KillByTarget(root);
        tweens.LocalMoveY(*root, BENT_HEIGHT, tiltDuration / 2.0f);
    }
    const engine::Transform* point = target.Get();
    const size_t n = bones.size();
    for (size_t k = 0; k < n; ++k)
    {
        engine::Transform* bone = bones[k].Get();
        if (!bone || !point) continue;
        engine::Vector3 direction = point->Position() - bone->Position();
        // With the height removed, the cross product with the down vector gives a level axis at
        // right angles to the direction of the target. A bone straight above or below the target
        // gives a zero vector, which has no direction to normalise, so the x axis stands in.
        direction.y = 0.0f;
        engine::Vector3 axis = engine::Vector3::Cross(direction, engine::Vector3(0, -1, 0));
        if (axis.SqrMagnitude() < 1e-12f) axis = engine::Vector3(1, 0, 0);
        // The bend grows along the body: with four bones the shares are 0, 0.25, 0.5 and 0.75 of
        // the tilt angle, so the first bone does not turn.
        const float share = std::clamp(static_cast<float>(k) / static_cast<float>(n), 0.0f, 1.0f);
        // Multiplying on the left applies the tilt in world axes, on top of the rotation the bone
        // has now.
        const engine::Quaternion bent =
            engine::Quaternion::AngleAxis(share * TILT_ANGLE, axis.Normalized()) * bone->Rotation();
        tweens.RotateQuaternion(*bone, bent, tiltDuration).SetEase(engine::Ease::InSine);
    }
    // Set at once because the slide below starts 0.2 s late; until then the egg would show where
    // the last planting left it. The slide thus ends 0.2 s after the bend.
    SetEggPosition(EGG_START);
    engine::Handle<OvipositorAnimator> self(this);
    tweens
        .Value(EGG_START, EGG_END, tiltDuration,
               [self](const float& value)
               {
                   if (OvipositorAnimator* animator = self.Get()) animator->SetEggPosition(value);
               })
        .SetEase(engine::Ease::Linear)
        .SetDelay(0.2f);
}

void OvipositorAnimator::OpenLips()
{
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    for (size_t k = 0; k < targets.size(); ++k)
    {
        engine::Transform* lip = targets[k].Get();
        if (!lip) continue;
        const engine::Vector3 at = lip->LocalPosition();
        // The signs keep a lip in its own corner: one at x -0.3, z 0.2 goes to minus and plus
        // OPEN_POSITION. CloseLips uses the same rule, so it returns to the corner it came from.
        tweens.LocalMove(*lip, engine::Vector3(Sign(at.x) * OPEN_POSITION, OPEN_HEIGHT, Sign(at.z) * OPEN_POSITION),
                         animationDuration)
            .SetEase(engine::Ease::InOutSine);
        // There may be fewer hints than lips; a lip without one turns as if its hint lay along x.
        const engine::Transform* hint = k < hints.size() ? hints[k].Get() : nullptr;
        engine::Vector3 toHint = hint ? hint->Position() - lip->Position() : engine::Vector3(1, 0, 0);
        engine::Vector3 axis = engine::Vector3::Cross(engine::Vector3(0, 1, 0), toHint);
        // A hint straight above or below the lip, or at the same point, gives no axis.
        if (axis.SqrMagnitude() < 1e-12f) axis = engine::Vector3(1, 0, 0);
        tweens
            .LocalRotateQuaternion(*lip, engine::Quaternion::AngleAxis(OPEN_ANGLE, axis.Normalized()),
                                   animationDuration)
            .SetEase(engine::Ease::InOutSine);
    }
}

void OvipositorAnimator::CloseLips()
{
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    for (const engine::Handle<engine::Transform>& handle : targets)
    {
        engine::Transform* lip = handle.Get();
        if (!lip) continue;
        const engine::Vector3 at = lip->LocalPosition();
        tweens
            .LocalMove(*lip, engine::Vector3(Sign(at.x) * CLOSE_POSITION, CLOSE_HEIGHT, Sign(at.z) * CLOSE_POSITION),
                       animationDuration)
            .SetEase(engine::Ease::OutSine);
        tweens.LocalRotateQuaternion(*lip, engine::Quaternion::Identity, animationDuration)
            .SetEase(engine::Ease::OutSine);
    }
}

void OvipositorAnimator::StandUp()
{
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Handle<OvipositorAnimator> self(this);
    if (engine::Transform* root = body.Get())
    {
        tweens.KillByTarget(root);
        // Rising takes twice as long as the bones need to swing back below, so they are in place
        // before the flag clears and the sway resumes.
        tweens.LocalMoveY(*root, STANDING_HEIGHT, 2.0f * tiltDuration)
            .OnComplete(
                [self]
                {
                    if (OvipositorAnimator* animator = self.Get()) animator->isInPlanting = false;
                });
    }
    else
        isInPlanting = false;
    // The target is the base pose plus the last sway offset, so the sway carries on from there
    // without a jump. The loop stops at the bones, because Tilt does not turn the head entry.
    for (size_t k = 0; k < bones.size() && k < _bonesData.size(); ++k)
        if (engine::Transform* bone = bones[k].Get())
            tweens.LocalRotateQuaternion(*bone,
                                         engine::Quaternion::Euler(_bonesData[k].BaseRotation + _bonesData[k].Rotation),
                                         tiltDuration);
}

engine::Routine OvipositorAnimator::PlantingRoutine(std::function<void()> action)
{
    co_yield engine::WaitSeconds{static_cast<double>(tiltDuration)};
    // The action runs after the full tilt time, with the body down, and the pause keeps it there
    // before it rises.
    if (action) action();
    co_yield engine::WaitSeconds{static_cast<double>(LAY_PAUSE)};
    StandUp();
    CloseLips();
}

void OvipositorAnimator::Purchasing(bool withAnimation)
{
    engine::Transform* root = body.Get();
    if (!withAnimation)
    {
        if (root)
        {
            engine::Vector3 at = root->LocalPosition();
            at.y = STANDING_HEIGHT;
            root->SetLocalPosition(at);
        }
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::ParticleSystem* dust = groundFX.Get();
    if (dust)
    {
        dust->GetGameObject().SetActive(true);
        dust->Play();
    }
    if (!root) return;
    // The callbacks run seconds later, when the dust may be gone, so they hold a handle and look
    // it up again each time.
    engine::Handle<engine::ParticleSystem> dustHandle = groundFX;
    tweens.LocalMoveY(*root, STANDING_HEIGHT, 3.0f)
        .SetDelay(0.5f)
        .OnComplete(
            [dustHandle]
            {
                engine::ParticleSystem* fx = dustHandle.Get();
                if (!fx) return;
                // Emission stops first and the object is hidden a second later, which gives
                // particles already in the air time to fade.
                fx->Stop();
                engine::TweenManager::Of(fx->GetWorld())
                    .DelayedCall(1.0f,
                                 [dustHandle]
                                 {
                                     if (engine::ParticleSystem* hidden = dustHandle.Get())
                                         hidden->GetGameObject().SetActive(false);
                                 });
            });
}

} // namespace Nest::Ovipositor::Components
