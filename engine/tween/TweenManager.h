#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine
{

class Transform;
class World;

/// The tweens of one world: `world.Service<TweenManager>()` (or TweenManager::Of(world)). Tweens, sequences
/// and delayed calls advance in the frame's tween phase, after routines and before late updates, on scaled
/// time (standing still at time scale 0) or, when asked, on real time. A tween made during a frame before
/// that phase starts its clock in that frame; one made later starts with the next frame.
///
/// Rules every tween follows:
/// - Start values are captured when the tween starts, that is when its delay is over.
/// - Callbacks run in the order on-start, on-update, on-step-complete, on-complete, on-kill; a callback that
///   throws is logged and only that call ends. Callbacks may make, kill and change tweens freely.
/// - A kill never completes unless asked to; on-kill runs on every kill and after every normal end.
/// - A tween whose target (or transform) is destroyed dies silently: no further callback runs.
/// - Tweens keep running on inactive objects; the game kills them where it must.
class TweenManager final : public Object
{
public:
    /// Made by the world on first use; hooks itself into the frame.
    explicit TweenManager(World& world);
    /// Drops every tween silently (no callbacks: the world is going away).
    ~TweenManager() override;

    /// The tween manager of a world.
    static TweenManager& Of(World& world);

    // ---- Values through a getter and a setter -----------------------------------------------------------

    /// Tweens a value read by `getter` and written by `setter` to `end` over `duration` seconds. Supported
    /// for float, double, Vector2, Vector3, Vector4, Color and Quaternion (spherical). Give a target with
    /// SetTarget when the setter writes into an object, so that the tween dies with it.
    template <class T>
    Tweener<T> To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration);
    /// Runs a value from `from` to `to` over `duration`, handing each step to `onValue`.
    template <class T>
    Tweener<T> Value(const T& from, const T& to, float duration,
                     std::type_identity_t<std::function<void(const T&)>> onValue);

    // ---- Transforms (the transform is the target) -------------------------------------------------------

    /// World position to a point.
    Tweener<Vector3> Move(Transform& transform, const Vector3& end, float duration);
    /// World x only.
    Tweener<float> MoveX(Transform& transform, float end, float duration);
    /// World y only.
    Tweener<float> MoveY(Transform& transform, float end, float duration);
    /// World z only.
    Tweener<float> MoveZ(Transform& transform, float end, float duration);
    /// Local position to a point.
    Tweener<Vector3> LocalMove(Transform& transform, const Vector3& end, float duration);
    /// Local x only.
    Tweener<float> LocalMoveX(Transform& transform, float end, float duration);
    /// Local y only.
    Tweener<float> LocalMoveY(Transform& transform, float end, float duration);
    /// Local z only.
    Tweener<float> LocalMoveZ(Transform& transform, float end, float duration);

    /// World rotation to Euler angles in degrees.
    Tweener<Vector3> Rotate(Transform& transform, const Vector3& euler, float duration,
                            RotateMode mode = RotateMode::Fast);
    /// Local rotation to Euler angles in degrees.
    Tweener<Vector3> LocalRotate(Transform& transform, const Vector3& euler, float duration,
                                 RotateMode mode = RotateMode::Fast);
    /// World rotation to a quaternion (relative: multiplied onto the start rotation).
    Tweener<Quaternion> RotateQuaternion(Transform& transform, const Quaternion& end, float duration);
    /// Local rotation to a quaternion.
    Tweener<Quaternion> LocalRotateQuaternion(Transform& transform, const Quaternion& end, float duration);
    /// World rotation until the forward axis points at a world point (worked out when the tween starts).
    Tween LookAt(Transform& transform, const Vector3& point, float duration, const Vector3& up = Vector3::Up);

    /// Local scale to a vector.
    Tweener<Vector3> Scale(Transform& transform, const Vector3& end, float duration);
    /// Local scale to the same value on every axis.
    Tweener<Vector3> Scale(Transform& transform, float end, float duration);
    /// Local scale x only.
    Tweener<float> ScaleX(Transform& transform, float end, float duration);
    /// Local scale y only.
    Tweener<float> ScaleY(Transform& transform, float end, float duration);
    /// Local scale z only.
    Tweener<float> ScaleZ(Transform& transform, float end, float duration);

    /// Knocks the local rotation by `punch` degrees and springs back to where it was: `vibrato` swings,
    /// `elasticity` 0..1 for how far it swings back past the start.
    Tween PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
    /// The same for the local position.
    Tween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
    /// The same for the local scale.
    Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
    /// Shakes the local position around where it was and returns there: `strength` per axis, `vibrato`
    /// shakes per second, `randomness` 0..180 degrees of change of direction, fading out when asked.
    Tween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
    /// Shakes the local position with the same strength on every axis.
    Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
    /// Shakes the local scale.
    Tween ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
    /// Shakes the local scale with the same strength on every axis.
    Tween ShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
    /// Shakes the local rotation by up to `strength` degrees per axis.
    Tween ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
    /// Jumps the world position to `end` in `jumps` hops of height `power` (relative: end is an offset).
    Tween Jump(Transform& transform, const Vector3& end, float power, int jumps, float duration);
    /// Jumps the local position.
    Tween LocalJump(Transform& transform, const Vector3& end, float power, int jumps, float duration);

    // ---- Calls and sequences ----------------------------------------------------------------------------

    /// Runs `call` after `delay` seconds (scaled, or real time with `unscaled`). Kill the handle to cancel
    /// it; set a target to have kill-by-target cancel it and a destroy of the target drop it.
    Tween DelayedCall(float delay, std::function<void()> call, bool unscaled = false);
    /// An empty sequence to fill with Append, Join, Insert and the rest.
    Sequence CreateSequence();

    // ---- Control ----------------------------------------------------------------------------------------

    /// Kills one tween (see TweenHandle::Kill); returns how many died (0 or 1).
    int Kill(const TweenHandle& tween, bool complete = false);
    /// Kills every tween and delayed call on a target, and every sequence with an entry on it; returns how
    /// many died.
    int KillByTarget(const TweenTarget& target, bool complete = false);
    /// Kills every tween with this integer id (a sequence also when one of its entries has it).
    int KillById(int id, bool complete = false);
    /// Kills every tween with this text id.
    int KillById(std::string_view id, bool complete = false);
    /// Kills every tween, sequence and pending delayed call.
    int KillAll(bool complete = false);
    /// Jumps every tween with this integer id to its end; returns how many.
    int CompleteById(int id);
    /// Jumps every tween on a target to its end; returns how many.
    int CompleteByTarget(const TweenTarget& target);
    /// Pauses every tween with this integer id; returns how many.
    int PauseById(int id);
    /// Plays every paused tween with this integer id; returns how many.
    int PlayById(int id);
    /// Restarts every tween with this integer id; returns how many.
    int RestartById(int id);
    /// Pauses every tween on a target; returns how many.
    int PauseByTarget(const TweenTarget& target);
    /// Plays every paused tween on a target; returns how many.
    int PlayByTarget(const TweenTarget& target);
    /// Pauses every tween.
    int PauseAll();
    /// Plays every paused tween.
    int PlayAll();

    /// Whether a live tween (or a sequence with an entry) is on this target; with `playingOnly`, not paused
    /// and not complete.
    bool IsTweening(const TweenTarget& target, bool playingOnly = false) const;
    /// Whether a live tween has this integer id.
    bool IsTweening(int id, bool playingOnly = false) const;
    /// Whether a live tween has this text id.
    bool IsTweening(std::string_view id, bool playingOnly = false) const;
    /// Live tweens, sequences and delayed calls at the top level (entries of sequences not counted).
    int ActiveCount() const { return activeCount; }
    /// Live tweens, sequences and delayed calls, entries of sequences included.
    int TotalCount() const { return totalCount; }

    /// Advances every tween by this frame's time; the world calls it in the tween phase.
    void Update();

private:
    friend class TweenHandle;
    friend class Sequence;
    friend class detail::TweenCore;

    struct Slot
    {
        std::unique_ptr<detail::TweenCore> tween;
        uint32_t generation = 1;
    };

    template <class H> H Register(std::unique_ptr<detail::TweenCore> core);
    void StampBirth(detail::TweenCore& tween) const;
    detail::TweenCore* Find(uint32_t slot, uint32_t generation) const;
    void Advance(detail::TweenCore& tween, double delta);
    void GoToEnd(detail::TweenCore& tween);
    bool KillCore(detail::TweenCore& tween, bool complete, bool silent);
    void Release(detail::TweenCore& tween, bool silent);
    void CompleteCore(detail::TweenCore& tween);
    void RestartCore(detail::TweenCore& tween);
    void Unlist(detail::TweenCore& tween);
    void Collect();
    template <class F> bool Guarded(detail::TweenCore& tween, F&& work);
    template <class Match, class Act> int ForEachTop(Match&& match, Act&& act);
    bool Adopt(detail::SequenceCore& sequence, const TweenHandle& handle, const char* how);
    uint64_t NextSeed();
    bool NestedRefused(const detail::TweenCore& tween, const char* what) const;

    World& world;
    int hookId = 0;
    std::vector<Slot> slots; // slot 0 is never handed out (made by the constructor)
    std::vector<uint32_t> freeSlots;
    std::vector<detail::TweenCore*> running; // top-level tweens in creation order; null where one died
    std::vector<std::unique_ptr<detail::TweenCore>> graveyard;
    std::vector<std::unique_ptr<detail::TweenCore>> dying;
    int busy = 0;
    bool holes = false;
    int activeCount = 0;
    int totalCount = 0;
    int64_t lastUpdateFrame = -1;
    uint64_t seedCounter = 0;
};

} // namespace engine
