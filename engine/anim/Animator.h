#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class AnimatorSystem;

/// Which clock an animator runs on.
enum class AnimatorUpdateMode : int32_t
{
    /// Scaled frame time: the animator stands still at time scale 0.
    Normal = 0,
    /// Real frame time (interface animations that play during a pause).
    UnscaledTime = 1,
};

/// How a layer came to change state.
enum class AnimatorChangeKind : int32_t
{
    /// Play: an immediate jump.
    Play = 0,
    /// CrossFade called by game code.
    CrossFade = 1,
    /// A transition of the controller fired.
    Transition = 2,
};

/// One recorded change of state on a layer (what a front-end or a test reads back).
struct AnimatorStateChange
{
    /// The layer.
    int layer = 0;
    /// The state left (index in the layer).
    int fromState = 0;
    /// The state entered (index in the layer).
    int toState = 0;
    /// What caused it.
    AnimatorChangeKind kind = AnimatorChangeKind::Play;
    /// Seconds of the cross-fade; 0 for a cut.
    float duration = 0.0f;
    /// The frame it happened in.
    int64_t frame = 0;
};

/// A snapshot of a layer's current (or next) state.
struct AnimatorStateInfo
{
    /// Whether there is such a state (no controller, no transition running...).
    bool valid = false;
    /// Name hash of the state.
    int nameHash = 0;
    /// Seconds of one play-through.
    float length = 0.0f;
    /// Time in the state over its length; counts loops past 1.
    float normalizedTime = 0.0f;
    /// The state's own speed.
    float speed = 1.0f;
    /// Whether the state loops.
    bool loop = false;

    /// Whether this is the state of that name.
    bool IsName(std::string_view name) const { return valid && nameHash == AnimatorNameHash(name); }
};

/// Plays a controller's state machine on an object: float, int, bool and trigger parameters set by game
/// code, layers with weights, each layer in one state at a time, moved on by the controller's transitions
/// once a frame (after routines, before late updates). Headless nothing is posed; the current states, the
/// cross-fades and the recorded changes are what the front-end will draw from.
///
/// An animator starts from its controller's defaults each time it starts running (when it is enabled or its
/// object is activated) and is put back to them when its object is deactivated, so a pooled creature that
/// died does not come back lying down. While only the component is disabled it keeps its state, frozen.
class Animator : public Component
{
    SILK_TYPE(Animator)

    /// How many state changes History keeps.
    static constexpr size_t HISTORY_LIMIT = 32;

    Animator() = default;
    ~Animator() override;

    /// The id of a parameter or state name, to look up once and keep.
    static int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    /// The controller played (null for none).
    AnimatorController* Controller() const { return controller; }
    /// Assigns a controller; the animator starts over from its defaults.
    void SetController(AnimatorController* value);
    /// The play-rate multiplier of every layer.
    float Speed() const { return speed; }
    /// Sets the play-rate multiplier (a non-finite value counts as 0; time never runs backwards).
    void SetSpeed(float value);
    /// The clock used.
    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    /// Chooses the clock.
    void SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }
    /// Whether the state survives a deactivation and re-enabling.
    bool KeepStateOnDisable() const { return keepStateOnDisable; }
    /// Keeps the state across deactivation and re-enabling.
    void SetKeepStateOnDisable(bool value) { keepStateOnDisable = value; }

    /// Whether the controller has a parameter of this name.
    bool HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }
    /// Whether the controller has a parameter of this id.
    bool HasParameter(int id) const;
    /// The type of a parameter, when it exists.
    bool GetParameterType(int id, AnimatorParameterType& type) const;

    /// Sets a float parameter.
    void SetFloat(std::string_view name, float value)
    {
        SetFloatAt(Lookup(name, AnimatorParameterType::Float), value);
    }
    /// Sets a float parameter by id.
    void SetFloat(int id, float value) { SetFloatAt(Lookup(id, AnimatorParameterType::Float), value); }
    /// A float parameter (0 when missing).
    float GetFloat(std::string_view name) const
    {
        return GetFloatAt(Lookup(name, AnimatorParameterType::Float));
    }
    /// A float parameter by id.
    float GetFloat(int id) const { return GetFloatAt(Lookup(id, AnimatorParameterType::Float)); }
    /// Sets an int parameter.
    void SetInteger(std::string_view name, int value)
    {
        SetIntAt(Lookup(name, AnimatorParameterType::Int), value);
    }
    /// Sets an int parameter by id.
    void SetInteger(int id, int value) { SetIntAt(Lookup(id, AnimatorParameterType::Int), value); }
    /// An int parameter (0 when missing).
    int GetInteger(std::string_view name) const { return GetIntAt(Lookup(name, AnimatorParameterType::Int)); }
    /// An int parameter by id.
    int GetInteger(int id) const { return GetIntAt(Lookup(id, AnimatorParameterType::Int)); }
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value)
    {
        SetFlagAt(Lookup(name, AnimatorParameterType::Bool), value);
    }
    /// Sets a bool parameter by id.
    void SetBool(int id, bool value) { SetFlagAt(Lookup(id, AnimatorParameterType::Bool), value); }
    /// A bool parameter (false when missing).
    bool GetBool(std::string_view name) const { return GetFlagAt(Lookup(name, AnimatorParameterType::Bool)); }
    /// A bool parameter by id.
    bool GetBool(int id) const { return GetFlagAt(Lookup(id, AnimatorParameterType::Bool)); }
    /// Sets a trigger: it stays set until a transition that tests it fires (once) or it is reset.
    void SetTrigger(std::string_view name) { SetFlagAt(Lookup(name, AnimatorParameterType::Trigger), true); }
    /// Sets a trigger by id.
    void SetTrigger(int id) { SetFlagAt(Lookup(id, AnimatorParameterType::Trigger), true); }
    /// Clears a trigger.
    void ResetTrigger(std::string_view name)
    {
        SetFlagAt(Lookup(name, AnimatorParameterType::Trigger), false);
    }
    /// Clears a trigger by id.
    void ResetTrigger(int id) { SetFlagAt(Lookup(id, AnimatorParameterType::Trigger), false); }
    /// Whether a trigger is set and not yet used.
    bool IsTriggerSet(std::string_view name) const
    {
        return GetFlagAt(Lookup(name, AnimatorParameterType::Trigger));
    }
    /// Whether a trigger is set, by id.
    bool IsTriggerSet(int id) const { return GetFlagAt(Lookup(id, AnimatorParameterType::Trigger)); }

    /// Number of layers (0 without a controller).
    int LayerCount() const;
    /// A layer's name (empty when out of range).
    const std::string& GetLayerName(int layer) const;
    /// A layer's index by name, or -1.
    int GetLayerIndex(std::string_view name) const;
    /// A layer's weight (0 when out of range).
    float GetLayerWeight(int layer) const;
    /// Sets a layer's weight, clamped to 0..1 (NaN counts as 0).
    void SetLayerWeight(int layer, float weight);

    /// The name of a layer's current state; during a cross-fade, the state being left. Empty when none.
    const std::string& GetCurrentStateName(int layer = 0) const;
    /// The state a layer is fading into, or empty.
    const std::string& GetNextStateName(int layer = 0) const;
    /// A layer's current state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    /// The state a layer is fading into (invalid when none).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    /// Whether a layer is in a cross-fade.
    bool IsInTransition(int layer = 0) const;
    /// Whether a layer has a state of this id.
    bool HasState(int layer, int stateId) const;
    /// The name of a state by layer and index (empty when out of range).
    const std::string& StateName(int layer, int stateIndex) const;

    /// Jumps at once to a state (layer -1: the first layer that has it), at a normalised time.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f)
    {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    /// Play by state id.
    void Play(int stateId, int layer = -1, float normalizedTime = 0.0f);
    /// Fades into a state over durationSeconds (0 or less is Play).
    void CrossFade(std::string_view stateName, float durationSeconds, int layer = -1)
    {
        CrossFade(StringToHash(stateName), durationSeconds, layer);
    }
    /// CrossFade by state id.
    void CrossFade(int stateId, float durationSeconds, int layer = -1);
    /// Puts every layer back to its default state and weight and every parameter to its default.
    void Rebind();
    /// Moves the state machine on by some seconds of its clock: times advance, cross-fades finish and at most
    /// one transition per layer fires. Nothing happens for 0 seconds. The world calls this once a frame.
    void Advance(double seconds);

    /// The latest state changes, oldest first (at most HISTORY_LIMIT; cleared when the controller changes).
    const std::vector<AnimatorStateChange>& History() const { return history; }
    /// Every state change since the controller was bound.
    int64_t StateChangeCount() const { return changeCount; }

    /// Starts running from the defaults.
    void OnEnable() override;
    /// Stops running; back to the defaults when the object was deactivated.
    void OnDisable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("controller", controller);
        v("speed", speed);
        v("updateMode", updateMode);
        v("keepStateOnDisable", keepStateOnDisable);
    }

private:
    friend class AnimatorSystem;

    struct ParameterValue
    {
        AnimatorParameterType type = AnimatorParameterType::Bool;
        float f = 0.0f;
        int i = 0;
        bool b = false; // bools and triggers
    };

    struct LayerRun
    {
        int current = 0;
        double time = 0.0;
        int next = -1;
        double nextTime = 0.0;
        double fadeDuration = 0.0;
        double fadeElapsed = 0.0;
        float weight = 1.0f;
    };

    const AnimatorController* Bound() const;
    int Lookup(std::string_view name, AnimatorParameterType type) const;
    int Lookup(int id, AnimatorParameterType type) const;
    int CheckType(int index, int id, const std::string* name, AnimatorParameterType type) const;
    void SetFloatAt(int index, float value);
    float GetFloatAt(int index) const;
    void SetIntAt(int index, int value);
    int GetIntAt(int index) const;
    void SetFlagAt(int index, bool value);
    bool GetFlagAt(int index) const;
    bool WarnOnce(int key) const;
    bool ValidLayer(int layer, const char* caller) const;
    int Resolve(int stateId, int& layer, const char* caller) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;
    void Enter(int layer, int state, double startTime, float fade, AnimatorChangeKind kind);
    void StepLayer(int layer, double seconds);
    bool Holds(const AnimatorController::CompiledCondition& condition) const;

    // Authored.
    AnimatorController* controller = nullptr;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    // Run-time state, rebuilt whenever the controller seen differs from the one bound.
    mutable const AnimatorController* bound = nullptr;
    mutable bool boundOnce = false;
    mutable std::vector<ParameterValue> values;
    mutable std::vector<LayerRun> layers;
    mutable std::vector<int> warned;
    mutable std::vector<AnimatorStateChange> history;
    mutable int64_t changeCount = 0;
    AnimatorSystem* system = nullptr;
    int32_t systemSlot = -1;
};

} // namespace engine
