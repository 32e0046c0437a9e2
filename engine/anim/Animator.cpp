/*
 * Runs a controller's state machine for one object, with its own copy of the parameter values and
 * one run record per layer. Public calls go through Bound, which notices a changed controller and
 * rebuilds that run-time state before it is used. Parameter calls turn a name or id into an index
 * with Lookup and then read or write that slot. Advance steps the layers in order, and every
 * change of state, whether asked for by game code or fired by a transition, goes through Enter,
 * which also records it. Misuse is logged once per key and otherwise ignored.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(Animator);

namespace
{

// The name getters return references, so their "nothing there" answer needs an object that
// outlives the call.
const std::string EMPTY;

// Keys for the warn-once list: name ids as they are, bad layer numbers offset far from them.
constexpr int BAD_LAYER_KEY = 0x7fff0000;

// Loops are not folded away: 5 seconds in a state of length 2 gives 2.5.
double Normalized(const AnimatorState& state, double time)
{
    // A state without length is over as soon as it starts.
    return state.length > 0.0f ? time / static_cast<double>(state.length) : 1.0;
}

// Whether the source state reached a transition's exit time during this step (prev -> now, normalised).
bool ExitReached(const AnimatorState& state, double prev, double now, double exit)
{
    // An exit time of 1 or more on a looping state skips this branch and is compared with the
    // total time, so it means "after that many loops".
    if (state.loop && state.length > 0.0f && exit < 1.0)
    {
        // Looping: once per loop, when the fractional time passes the exit point.
        if (prev <= exit && now >= exit) return true;
        // Catches later loops. With exit 0.5, a step from 1.4 to 1.6 moves the floor from 0 to 1
        // and fires; a step from 1.6 to 1.8 leaves it at 1 and does not.
        return std::floor(now - exit) > std::floor(prev - exit);
    }
    return now >= exit;
}

} // namespace

Animator::~Animator()
{
    // Unregisters an animator that is still listed, so the system is not left with a pointer to a
    // destroyed object.
    if (system && systemSlot >= 0) system->Remove(*this);
}

void Animator::SetController(AnimatorController* value)
{
    controller = value;
    Bound();
}

void Animator::SetSpeed(float value)
{
    speed = std::isfinite(value) ? value : 0.0f;
}

// Binds the controller currently assigned when it differs from the one the run-time state was made for.
const AnimatorController* Animator::Bound() const
{
    // boundOnce is needed because a null controller equals the initial null bound; without it the
    // first call would look already bound.
    if (!boundOnce || bound != controller)
    {
        // Both markers are set before Rebind is called below. Rebind makes the same comparison and
        // would otherwise call Bound again without end.
        boundOnce = true;
        bound = controller;
        warned.clear();
        history.clear();
        changeCount = 0;
        if (controller && !controller->IsBuilt())
        {
            std::string path;
            std::string message;
            if (!controller->Build(&path, &message))
                Log::Error("Animator on '" + Name() + "': controller '" + controller->Name() +
                           "' is unusable: " + path + ": " + message);
        }
        // Binding happens lazily inside const getters, which is why the run-time members are
        // mutable and the const is cast away here.
        const_cast<Animator*>(this)->Rebind();
    }
    return bound && bound->IsBuilt() ? bound : nullptr;
}

// History, the change count and the list of warnings given are left alone here; only Bound clears
// them, when the controller differs.
void Animator::Rebind()
{
    if (!boundOnce || bound != controller)
    {
        Bound(); // binds, then comes back here
        return;
    }
    values.clear();
    layers.clear();
    const AnimatorController* c = bound && bound->IsBuilt() ? bound : nullptr;
    if (!c) return;
    // values is parallel to the controller's parameters, so an index from ParameterIndex addresses
    // both.
    values.reserve(c->parameters.size());
    for (const AnimatorParameter& p : c->parameters)
    {
        ParameterValue v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // Triggers start unset whatever their authored default; only bools take it.
        v.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
        values.push_back(v);
    }
    layers.resize(c->layers.size());
    for (size_t l = 0; l < layers.size(); ++l)
    {
        const auto& compiled = c->Compiled(static_cast<int>(l));
        layers[l] = LayerRun{};
        layers[l].current = compiled.defaultState;
        layers[l].weight = compiled.defaultWeight;
    }
    // Reserved up front so that recording a change in Enter does not allocate during play.
    if (history.capacity() < HISTORY_LIMIT) history.reserve(HISTORY_LIMIT);
}

// Parameter ids, state ids and bad layer keys share this one list, so an id that has already been
// warned about stays quiet for other complaints too, until another controller is bound.
bool Animator::WarnOnce(int key) const
{
    if (std::find(warned.begin(), warned.end(), key) != warned.end()) return false;
    warned.push_back(key);
    return true;
}

// The slow path of both Lookup overloads: works out why a lookup failed and logs it. The -1 it
// returns makes the setters do nothing and the getters return 0 or false. name is null when the
// caller had only an id, and the number is then printed instead.
int Animator::CheckType(int index, int id, const std::string* name, AnimatorParameterType type) const
{
    const AnimatorController* c = Bound();
    if (!c)
    {
        if (WarnOnce(id))
            Log::Warning("Animator on '" + Name() + "' has no usable controller; parameter '" +
                         (name ? *name : std::to_string(id)) + "' is ignored");
        return -1;
    }
    if (index < 0)
    {
        if (WarnOnce(id))
            Log::Warning("Animator on '" + Name() + "': parameter '" + (name ? *name : std::to_string(id)) +
                         "' does not exist");
        return -1;
    }
    const AnimatorParameter& p = c->parameters[static_cast<size_t>(index)];
    if (p.type != type)
    {
        if (WarnOnce(id))
            Log::Warning("Animator on '" + Name() + "': parameter '" + p.name + "' is a " + ToString(p.type) +
                         ", not a " + ToString(type));
        return -1;
    }
    return index;
}

int Animator::Lookup(std::string_view name, AnimatorParameterType type) const
{
    const int id = StringToHash(name);
    const AnimatorController* c = Bound();
    const int index = c ? c->ParameterIndex(id) : -1;
    if (index >= 0 && c->parameters[static_cast<size_t>(index)].type == type)
        return index; // the common case builds no text
    const std::string text(name);
    return CheckType(index, id, &text, type);
}

int Animator::Lookup(int id, AnimatorParameterType type) const
{
    const AnimatorController* c = Bound();
    const int index = c ? c->ParameterIndex(id) : -1;
    if (index >= 0 && c->parameters[static_cast<size_t>(index)].type == type) return index;
    return CheckType(index, id, nullptr, type);
}

bool Animator::HasParameter(int id) const
{
    const AnimatorController* c = Bound();
    return c && c->ParameterIndex(id) >= 0;
}

bool Animator::GetParameterType(int id, AnimatorParameterType& type) const
{
    const AnimatorController* c = Bound();
    const int index = c ? c->ParameterIndex(id) : -1;
    if (index < 0) return false;
    type = c->parameters[static_cast<size_t>(index)].type;
    return true;
}

void Animator::SetFloatAt(int index, float value)
{
    // The index is valid for values because Lookup has just called Bound, which brought values in
    // line with the controller.
    if (index >= 0) values[static_cast<size_t>(index)].f = value;
}

float Animator::GetFloatAt(int index) const
{
    return index >= 0 ? values[static_cast<size_t>(index)].f : 0.0f;
}

void Animator::SetIntAt(int index, int value)
{
    if (index >= 0) values[static_cast<size_t>(index)].i = value;
}

int Animator::GetIntAt(int index) const
{
    return index >= 0 ? values[static_cast<size_t>(index)].i : 0;
}

void Animator::SetFlagAt(int index, bool value)
{
    if (index >= 0) values[static_cast<size_t>(index)].b = value;
}

bool Animator::GetFlagAt(int index) const
{
    return index >= 0 && values[static_cast<size_t>(index)].b;
}

int Animator::LayerCount() const
{
    // Bound must run before the size is read, since it may rebuild layers.
    return Bound() ? static_cast<int>(layers.size()) : 0;
}

bool Animator::ValidLayer(int layer, const char* caller) const
{
    if (Bound() && layer >= 0 && layer < static_cast<int>(layers.size())) return true;
    // The mask keeps the sum within int: layer -1 becomes 0xffff, giving 0x7fffffff.
    if (WarnOnce(BAD_LAYER_KEY + (layer & 0xffff)))
        Log::Warning("Animator on '" + Name() + "'." + caller + ": no layer " + std::to_string(layer));
    return false;
}

const std::string& Animator::GetLayerName(int layer) const
{
    const AnimatorController* c = Bound();
    if (!c || layer < 0 || layer >= static_cast<int>(layers.size())) return EMPTY;
    return c->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const
{
    const AnimatorController* c = Bound();
    if (!c) return -1;
    // When names repeat, the first layer wins.
    for (size_t l = 0; l < c->layers.size(); ++l)
        if (c->layers[l].name == name) return static_cast<int>(l);
    return -1;
}

float Animator::GetLayerWeight(int layer) const
{
    if (!ValidLayer(layer, "GetLayerWeight")) return 0.0f;
    return layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (!ValidLayer(layer, "SetLayerWeight")) return;
    layers[static_cast<size_t>(layer)].weight = std::isnan(weight) ? 0.0f : Mathf::Clamp01(weight);
}

const std::string& Animator::StateName(int layer, int stateIndex) const
{
    const AnimatorController* c = Bound();
    if (!c || layer < 0 || layer >= c->LayerCount()) return EMPTY;
    const auto& states = c->layers[static_cast<size_t>(layer)].states;
    // A layer that is not fading has next at -1, which ends here and gives GetNextStateName its
    // empty answer.
    if (stateIndex < 0 || stateIndex >= static_cast<int>(states.size())) return EMPTY;
    return states[static_cast<size_t>(stateIndex)].name;
}

const std::string& Animator::GetCurrentStateName(int layer) const
{
    if (!Bound() || layer < 0 || layer >= static_cast<int>(layers.size())) return EMPTY;
    return StateName(layer, layers[static_cast<size_t>(layer)].current);
}

const std::string& Animator::GetNextStateName(int layer) const
{
    if (!Bound() || layer < 0 || layer >= static_cast<int>(layers.size())) return EMPTY;
    return StateName(layer, layers[static_cast<size_t>(layer)].next);
}

// The caller must have checked layer already; only a negative state is handled here, and it yields
// a snapshot with valid false.
AnimatorStateInfo Animator::Info(int layer, int state, double time) const
{
    AnimatorStateInfo info;
    const AnimatorController* c = Bound();
    if (!c || state < 0) return info;
    const AnimatorState& s = c->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    info.valid = true;
    info.nameHash = c->Compiled(layer).stateHashes[static_cast<size_t>(state)];
    info.length = s.length;
    info.normalizedTime = static_cast<float>(Normalized(s, time));
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    const LayerRun& run = layers[static_cast<size_t>(layer)];
    return Info(layer, run.current, run.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    if (!ValidLayer(layer, "GetNextAnimatorStateInfo")) return {};
    const LayerRun& run = layers[static_cast<size_t>(layer)];
    return Info(layer, run.next, run.nextTime);
}

bool Animator::IsInTransition(int layer) const
{
    if (!Bound() || layer < 0 || layer >= static_cast<int>(layers.size())) return false;
    return layers[static_cast<size_t>(layer)].next >= 0;
}

bool Animator::HasState(int layer, int stateId) const
{
    const AnimatorController* c = Bound();
    return c && c->StateIndex(layer, stateId) >= 0;
}

// Starts a fade when fade is positive, otherwise cuts. The state and layer must already be valid
// indices. The change is recorded when the fade starts, so its completion in StepLayer adds no
// second entry.
void Animator::Enter(int layer, int state, double startTime, float fade, AnimatorChangeKind kind)
{
    LayerRun& run = layers[static_cast<size_t>(layer)];
    AnimatorStateChange change;
    change.layer = layer;
    // Read before the cut below overwrites current. If a fade is already running, this is still
    // the state being left, not the one being faded into.
    change.fromState = run.current;
    change.toState = state;
    change.kind = kind;
    change.duration = fade > 0.0f ? fade : 0.0f;
    change.frame = GetWorld().GetTime().FrameCount();
    if (fade > 0.0f)
    {
        // Replaces the target of a running fade and restarts its clock; the abandoned target
        // leaves no trace in the layer.
        run.next = state;
        run.nextTime = startTime;
        run.fadeDuration = fade;
        run.fadeElapsed = 0.0;
    }
    else
    {
        run.current = state;
        run.time = startTime;
        // A cut also cancels a fade in progress, which would otherwise finish later and replace
        // the new state.
        run.next = -1;
    }
    // Drops the oldest entry, while changeCount goes on: after 40 changes history holds 32 and the
    // count is 40.
    if (history.size() >= HISTORY_LIMIT) history.erase(history.begin());
    history.push_back(change);
    ++changeCount;
}

// layer is both input and output. A negative value searches the layers from 0 upwards and is
// replaced by the first that has the state, so when the result is 0 or more, layer is a valid
// index too. An explicit bad layer is reported by ValidLayer and gets no second warning here.
int Animator::Resolve(int stateId, int& layer, const char* caller) const
{
    const AnimatorController* c = Bound();
    if (!c) return -1;
    int found = -1;
    if (layer < 0)
    {
        for (int l = 0; l < c->LayerCount() && found < 0; ++l)
        {
            found = c->StateIndex(l, stateId);
            if (found >= 0) layer = l;
        }
    }
    else if (ValidLayer(layer, caller))
        found = c->StateIndex(layer, stateId);
    else
        return -1;
    if (found < 0 && WarnOnce(stateId))
        Log::Warning("Animator on '" + Name() + "'." + caller + ": no state with id " +
                     std::to_string(stateId) +
                     (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
    return found;
}

void Animator::Play(int stateId, int layer, float normalizedTime)
{
    const int found = Resolve(stateId, layer, "Play");
    if (found < 0) return;
    // bound can be used directly, since Resolve succeeds only after Bound returned a built
    // controller.
    const AnimatorState& s = bound->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(found)];
    // Turns the normalised time into seconds: 0.25 of a state of length 2 starts at 0.5. Negative,
    // NaN and infinite values start at 0.
    const double start = std::isfinite(normalizedTime) && normalizedTime > 0.0f
                             ? static_cast<double>(normalizedTime) * static_cast<double>(s.length)
                             : 0.0;
    Enter(layer, found, start, 0.0f, AnimatorChangeKind::Play);
}

void Animator::CrossFade(int stateId, float durationSeconds, int layer)
{
    const int found = Resolve(stateId, layer, "CrossFade");
    if (found < 0) return;
    // A fade of 0 makes Enter cut at once, though the change is still recorded as CrossFade.
    const float fade = std::isfinite(durationSeconds) && durationSeconds > 0.0f ? durationSeconds : 0.0f;
    Enter(layer, found, 0.0, fade, AnimatorChangeKind::CrossFade);
}

bool Animator::Holds(const AnimatorController::CompiledCondition& condition) const
{
    const ParameterValue& p = values[static_cast<size_t>(condition.parameter)];
    // Ints and floats are both compared as doubles, which hold either exactly. Equality has no
    // tolerance, and a NaN float passes only NotEqual.
    const double value =
        p.type == AnimatorParameterType::Int ? static_cast<double>(p.i) : static_cast<double>(p.f);
    const double threshold = condition.threshold;
    switch (condition.mode)
    {
    case AnimatorConditionMode::If:
        return p.b;
    case AnimatorConditionMode::IfNot:
        return !p.b;
    case AnimatorConditionMode::Greater:
        return value > threshold;
    case AnimatorConditionMode::Less:
        return value < threshold;
    case AnimatorConditionMode::Equals:
        return value == threshold;
    case AnimatorConditionMode::NotEqual:
        return value != threshold;
    }
    return false;
}

// Needs a usable bound controller, which Advance has checked. Time moves first, then either the
// fade progresses or transitions are tried, so a transition sees the time reached in this step.
void Animator::StepLayer(int layer, double seconds)
{
    const AnimatorController& c = *bound;
    const auto& states = c.layers[static_cast<size_t>(layer)].states;
    const auto& compiled = c.Compiled(layer);
    LayerRun& run = layers[static_cast<size_t>(layer)];
    const AnimatorState& current = states[static_cast<size_t>(run.current)];
    const double rate = static_cast<double>(speed);

    const double prevTime = run.time;
    run.time = std::max(0.0, run.time + seconds * rate * static_cast<double>(current.speed));
    if (run.next >= 0)
    {
        // During a cross-fade both states play; transitions wait for it to finish.
        const AnimatorState& next = states[static_cast<size_t>(run.next)];
        run.nextTime = std::max(0.0, run.nextTime + seconds * rate * static_cast<double>(next.speed));
        // The fade runs on plain seconds, unaffected by speed, so it finishes even at speed 0.
        // With steps of 0.1 a fade of 0.25 ends on the third.
        run.fadeElapsed += seconds;
        if (run.fadeElapsed >= run.fadeDuration)
        {
            run.current = run.next;
            // Carries over the time already played during the fade, so the state does not jump
            // back to its start.
            run.time = run.nextTime;
            run.next = -1;
        }
        return;
    }

    const double prev = Normalized(current, prevTime);
    const double now = Normalized(current, run.time);
    auto tryFire = [&](int index)
    {
        const AnimatorController::CompiledTransition& t = compiled.transitions[static_cast<size_t>(index)];
        // Any-state transitions have a negative from. Without this test, one whose condition stays
        // true would re-enter its own target again and again.
        if (t.from < 0 && t.to == run.current && !t.canTransitionToSelf) return false;
        if (t.hasExitTime && !ExitReached(current, prev, now, t.exitTime)) return false;
        // All conditions are tested before any trigger is cleared; in a single pass, a later
        // condition that fails would already have cost the trigger.
        for (const auto& condition : t.conditions)
            if (!Holds(condition)) return false;
        for (const auto& condition : t.conditions)
            if (values[static_cast<size_t>(condition.parameter)].type == AnimatorParameterType::Trigger)
                values[static_cast<size_t>(condition.parameter)].b = false; // used up, once
        Enter(layer, t.to, 0.0, t.duration, AnimatorChangeKind::Transition);
        return true;
    };
    // Any-state transitions come first, so they win over those of the current state. Returning
    // after the first that fires keeps it to one per step and matters for current, prev and now,
    // which describe the state being left.
    for (int index : compiled.anyState)
        if (tryFire(index)) return;
    for (int index : compiled.fromState[static_cast<size_t>(run.current)])
        if (tryFire(index)) return;
}

void Animator::Advance(double seconds)
{
    // Written as a negated comparison so that NaN is turned away as well.
    if (!Bound() || !(seconds > 0.0) || !std::isfinite(seconds))
        return; // a stopped clock freezes the animator: no time, no transitions
    // Layers share the parameter values, so a trigger used up by layer 0 is already clear when
    // layer 1 is stepped.
    for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer)
        StepLayer(layer, seconds);
}

void Animator::OnEnable()
{
    // With keepStateOnDisable set, only the first enabling resets; later ones resume where the
    // animator stopped.
    if (!keepStateOnDisable || !boundOnce) Rebind();
    GetWorld().Service<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable()
{
    if (system) system->Remove(*this);
    // Resets at deactivation rather than waiting for OnEnable, so state read while the object is
    // inactive already shows the defaults. When only the component is disabled, the object is
    // still active and the reset waits until it is enabled again.
    if (!GetGameObject().ActiveInHierarchy() && !keepStateOnDisable) Rebind();
}

} // namespace engine
