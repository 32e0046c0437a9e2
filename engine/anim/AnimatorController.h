#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/fields/Fields.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// The id of an animator parameter or state name: a 32-bit FNV-1a hash of its text, the same in every run,
/// so game code can look names up once and keep the number.
int AnimatorNameHash(std::string_view name);

/// What an animator parameter holds.
enum class AnimatorParameterType : int32_t
{
    Float = 0,
    Int = 1,
    Bool = 2,
    Trigger = 3,
};

/// How a transition condition tests its parameter.
enum class AnimatorConditionMode : int32_t
{
    /// A bool is true, or a trigger is set.
    If = 0,
    /// A bool is false.
    IfNot = 1,
    /// A float or int is above the threshold.
    Greater = 2,
    /// A float or int is below the threshold.
    Less = 3,
    /// An int equals the threshold.
    Equals = 4,
    /// An int differs from the threshold.
    NotEqual = 5,
};

/// The content name of a parameter type ("Float", "Int", "Bool", "Trigger").
const char* ToString(AnimatorParameterType type);
/// The content name of a condition mode ("If", "IfNot", "Greater", "Less", "Equals", "NotEqual").
const char* ToString(AnimatorConditionMode mode);

/// Parameter types are written by name in content, so the files read as the animation set-up does.
template <> struct FieldIO<AnimatorParameterType> : FieldIOBase<AnimatorParameterType>
{
    /// Reads "Float", "Int", "Bool" or "Trigger".
    static void Read(const Json& json, AnimatorParameterType& value, ReadContext& context);
    /// Writes the name.
    static Json Write(const AnimatorParameterType& value, WriteContext& context);
};

/// Condition modes are written by name in content.
template <> struct FieldIO<AnimatorConditionMode> : FieldIOBase<AnimatorConditionMode>
{
    /// Reads "If", "IfNot", "Greater", "Less", "Equals" or "NotEqual".
    static void Read(const Json& json, AnimatorConditionMode& value, ReadContext& context);
    /// Writes the name.
    static Json Write(const AnimatorConditionMode& value, WriteContext& context);
};

/// One parameter of a controller, with the value it starts from (and goes back to on a reset).
struct AnimatorParameter
{
    /// The name game code uses ("IsMove").
    std::string name;
    /// What it holds.
    AnimatorParameterType type = AnimatorParameterType::Bool;
    /// Start value of a float parameter.
    float defaultFloat = 0.0f;
    /// Start value of an int parameter.
    int defaultInt = 0;
    /// Start value of a bool parameter.
    bool defaultBool = false;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("name", name);
        v("type", type);
        v("defaultFloat", defaultFloat);
        v("defaultInt", defaultInt);
        v("defaultBool", defaultBool);
    }
};

/// One test a transition needs to pass.
struct AnimatorCondition
{
    /// The parameter tested.
    std::string parameter;
    /// How it is tested.
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    /// The value compared with (ints compare against it as an int).
    float threshold = 0.0f;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

/// One state of a layer: a named clip with a length in seconds.
struct AnimatorState
{
    /// The name ("Attack").
    std::string name;
    /// Seconds of one play-through at speed 1; 0 makes a state that is finished as soon as it starts.
    float length = 1.0f;
    /// Whether it starts over at the end (its normalised time keeps counting loops).
    bool loop = false;
    /// Play-rate multiplier of this state.
    float speed = 1.0f;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("speed", speed);
    }
};

/// A way from one state (or from any state) to another.
struct AnimatorTransition
{
    /// The state it leaves; empty for a transition that may leave any state.
    std::string from;
    /// The state it enters.
    std::string to;
    /// Every condition must hold; the triggers among them are used up when it fires.
    std::vector<AnimatorCondition> conditions;
    /// Whether it waits for the source state to reach exitTime.
    bool hasExitTime = false;
    /// Normalised time of the source state from which it may fire (with hasExitTime).
    float exitTime = 1.0f;
    /// Seconds of the cross-fade; 0 is a cut.
    float duration = 0.0f;
    /// Whether an any-state transition may restart the state it leads to.
    bool canTransitionToSelf = false;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("from", from);
        v("to", to);
        v("conditions", conditions);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("duration", duration);
        v("canTransitionToSelf", canTransitionToSelf);
    }
};

/// A layer: its own current state, a weight, states and transitions.
struct AnimatorLayer
{
    /// The name ("Base Layer").
    std::string name;
    /// The weight it starts with, 0 to 1.
    float defaultWeight = 1.0f;
    /// The state it starts in; empty for the first state.
    std::string defaultState;
    /// The states.
    std::vector<AnimatorState> states;
    /// The transitions, tried in order (any-state ones before those of the current state).
    std::vector<AnimatorTransition> transitions;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("name", name);
        v("defaultWeight", defaultWeight);
        v("defaultState", defaultState);
        v("states", states);
        v("transitions", transitions);
    }
};

/// The animation set-up of a kind of creature: parameters and layers of states, shared by every animator
/// that uses it. Loaded from content as a settings asset ({"type": "AnimatorController", ...}) or built in
/// code; it is checked and indexed by Build before an animator runs it.
class AnimatorController : public SettingsAsset
{
    SILK_TYPE(AnimatorController)

    /// A condition with its parameter resolved.
    struct CompiledCondition
    {
        /// Index into the parameters.
        int parameter = -1;
        /// How it tests.
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        /// The value compared with.
        float threshold = 0.0f;
    };

    /// A transition with its states and parameters resolved.
    struct CompiledTransition
    {
        /// Source state index, or -1 for any state.
        int from = -1;
        /// Destination state index.
        int to = 0;
        /// Whether it waits for the exit time.
        bool hasExitTime = false;
        /// Normalised exit time.
        float exitTime = 1.0f;
        /// Cross-fade seconds.
        float duration = 0.0f;
        /// Whether an any-state transition may restart its destination.
        bool canTransitionToSelf = false;
        /// The conditions.
        std::vector<CompiledCondition> conditions;
    };

    /// A layer's lookup tables.
    struct CompiledLayer
    {
        /// The starting state index.
        int defaultState = 0;
        /// The starting weight.
        float defaultWeight = 1.0f;
        /// (name hash, state index), sorted by hash.
        std::vector<std::pair<int, int>> stateIndex;
        /// Name hash of each state.
        std::vector<int> stateHashes;
        /// Every transition in authored order.
        std::vector<CompiledTransition> transitions;
        /// Indices of the any-state transitions, in order.
        std::vector<int> anyState;
        /// For each state, the indices of the transitions that leave it, in order.
        std::vector<std::vector<int>> fromState;
    };

    /// The parameters.
    std::vector<AnimatorParameter> parameters;
    /// The layers; the first is the base layer.
    std::vector<AnimatorLayer> layers;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("parameters", parameters);
        v("layers", layers);
    }

    /// Checks and indexes the set-up; a fault in the content file is a load error naming the field.
    void OnLoaded() override;

    /// Checks and indexes the set-up after it was filled in (again after any edit). On a fault it returns
    /// false, leaves the controller unusable and, when asked, says where (a field path) and what.
    bool Build(std::string* errorPath = nullptr, std::string* errorMessage = nullptr);
    /// Whether Build succeeded since the last edit it saw.
    bool IsBuilt() const { return built; }
    /// The parameter index of a name hash, or -1.
    int ParameterIndex(int hash) const;
    /// The state index of a name hash in a layer, or -1.
    int StateIndex(int layer, int hash) const;
    /// The lookup tables of a layer (only after a successful Build).
    const CompiledLayer& Compiled(int layer) const { return compiled[static_cast<size_t>(layer)]; }
    /// Number of layers.
    int LayerCount() const { return static_cast<int>(layers.size()); }

private:
    bool built = false;
    std::vector<std::pair<int, int>> parameterIndex; // (hash, index), sorted by hash
    std::vector<CompiledLayer> compiled;
};

} // namespace engine
