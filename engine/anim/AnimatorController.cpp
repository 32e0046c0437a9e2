/*
 * Turns authored animator parameters and layers into index-based lookup tables, checking them on
 * the way. Loading runs Build, which stops at the first fault; OnLoaded then throws it as a
 * ContentError. Parameters are indexed before layers, and each layer's states before its
 * transitions, because later steps resolve names through the earlier tables. Names are matched by
 * hash alone, both here and in the lookups. The tables hold positions in the authored vectors, so
 * Build has to run again after those change.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/fields/ContentError.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine
{

SILK_REGISTER_ASSET(AnimatorController);

// The result may be negative, so it can't double as a "not found" mark; lookups signal that
// through the index. An empty name gives the start value, 2166136261, which wraps to -2128831035.
int AnimatorNameHash(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (char c : name)
    {
        // Without the cast, a byte above 127 would sign-extend where char is signed, and the same
        // name would hash differently across platforms.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    // Two's-complement wrap, well defined since C++20.
    return static_cast<int>(hash);
}

namespace
{

// An entry's position is its enum value, for reading and writing alike, so both tables must keep
// the order of their enums.
constexpr const char* PARAMETER_TYPE_NAMES[] = {"Float", "Int", "Bool", "Trigger"};
constexpr const char* CONDITION_MODE_NAMES[] = {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};

// Matches the text exactly, case included, and casts the matching position to the enum: "Bool" is
// entry 2, hence Bool = 2. If nothing matches, the error lists all accepted names.
template <class E, size_t N>
void ReadNamedEnum(const Json& json, E& value, ReadContext& context, const char* const (&names)[N],
                   const char* what)
{
    if (!json.is_string()) context.Fail(std::string("expected ") + what + " name");
    const std::string& text = json.get_ref<const std::string&>();
    for (size_t i = 0; i < N; ++i)
        if (text == names[i])
        {
            value = static_cast<E>(i);
            return;
        }
    std::string known;
    for (size_t i = 0; i < N; ++i)
        known += (i ? ", " : "") + std::string(names[i]);
    context.Fail("unknown " + std::string(what) + " '" + text + "' (one of " + known + ")");
}

// Triggers can only be tested for being set, and floats have no equality tests. A type outside the
// enum fits no mode.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode)
{
    switch (type)
    {
    case AnimatorParameterType::Trigger:
        return mode == AnimatorConditionMode::If;
    case AnimatorParameterType::Bool:
        return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Int:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less ||
               mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual;
    case AnimatorParameterType::Float:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    }
    return false;
}

// Needs a table sorted by hash. Stored indices start at 0, so the key (hash, -1) sorts just before
// the entry with that hash. With {(5,0), (9,1)}, searching 9 lands on (9,1) and returns 1;
// searching 7 lands there too, but the hash differs, so the result is -1.
int FindSorted(const std::vector<std::pair<int, int>>& table, int hash)
{
    auto it = std::lower_bound(table.begin(), table.end(), std::pair<int, int>(hash, -1));
    return it != table.end() && it->first == hash ? it->second : -1;
}

// Builds one step of an error path; nested calls give "fields.layers[0].states[2]".
std::string Indexed(const std::string& base, const char* key, size_t index)
{
    return base + "." + key + "[" + std::to_string(index) + "]";
}

} // namespace

const char* ToString(AnimatorParameterType type)
{
    // A negative value becomes a huge size_t, so the single upper-bound check covers both ends.
    const auto index = static_cast<size_t>(type);
    return index < std::size(PARAMETER_TYPE_NAMES) ? PARAMETER_TYPE_NAMES[index] : "?";
}

const char* ToString(AnimatorConditionMode mode)
{
    const auto index = static_cast<size_t>(mode);
    return index < std::size(CONDITION_MODE_NAMES) ? CONDITION_MODE_NAMES[index] : "?";
}

void FieldIO<AnimatorParameterType>::Read(const Json& json, AnimatorParameterType& value,
                                          ReadContext& context)
{
    ReadNamedEnum(json, value, context, PARAMETER_TYPE_NAMES, "a parameter type");
}

Json FieldIO<AnimatorParameterType>::Write(const AnimatorParameterType& value, WriteContext&)
{
    return Json(ToString(value));
}

void FieldIO<AnimatorConditionMode>::Read(const Json& json, AnimatorConditionMode& value,
                                          ReadContext& context)
{
    ReadNamedEnum(json, value, context, CONDITION_MODE_NAMES, "a condition mode");
}

Json FieldIO<AnimatorConditionMode>::Write(const AnimatorConditionMode& value, WriteContext&)
{
    return Json(ToString(value));
}

void AnimatorController::OnLoaded()
{
    std::string path;
    std::string message;
    if (!Build(&path, &message)) throw ContentError("assets/" + ResourcePath() + ".json", path, message);
}

bool AnimatorController::Build(std::string* errorPath, std::string* errorMessage)
{
    // Cleared first, so that the index lookups answer -1 if this run fails, even when an earlier
    // one succeeded.
    built = false;
    parameterIndex.clear();
    compiled.clear();
    // Drops half-filled tables before reporting. Its false result lets each check return it
    // directly.
    auto fail = [&](std::string path, std::string message)
    {
        parameterIndex.clear();
        compiled.clear();
        if (errorPath) *errorPath = std::move(path);
        if (errorMessage) *errorMessage = std::move(message);
        return false;
    };

    for (size_t i = 0; i < parameters.size(); ++i)
    {
        const std::string where = Indexed("fields", "parameters", i);
        const AnimatorParameter& p = parameters[i];
        if (p.name.empty()) return fail(where + ".name", "a parameter needs a name");
        if (static_cast<size_t>(p.type) >= std::size(PARAMETER_TYPE_NAMES))
            return fail(where + ".type", "unknown parameter type");
        const int hash = AnimatorNameHash(p.name);
        // Compares hashes, not text: two different names with one hash are refused as well, since
        // a lookup by hash couldn't tell them apart.
        if (FindSorted(parameterIndex, hash) >= 0)
            return fail(where + ".name", "parameter '" + p.name + "' is declared twice (or its id clashes)");
        // Inserting at the lower bound keeps the table sorted, which the duplicate check of the
        // next round already relies on.
        parameterIndex.insert(
            std::lower_bound(parameterIndex.begin(), parameterIndex.end(), std::pair(hash, -1)),
            {hash, static_cast<int>(i)});
    }

    // Sized once up front, so the reference to each layer's entry stays valid while it is filled.
    // No layers at all is accepted.
    compiled.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l)
    {
        const std::string where = Indexed("fields", "layers", l);
        const AnimatorLayer& layer = layers[l];
        CompiledLayer& out = compiled[l];
        if (layer.states.empty()) return fail(where + ".states", "layer '" + layer.name + "' has no states");
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        if (!(layer.defaultWeight >= 0.0f && layer.defaultWeight <= 1.0f))
            return fail(where + ".defaultWeight", "a layer weight lies between 0 and 1");
        out.defaultWeight = layer.defaultWeight;
        for (size_t s = 0; s < layer.states.size(); ++s)
        {
            const std::string stateWhere = Indexed(where, "states", s);
            const AnimatorState& state = layer.states[s];
            if (state.name.empty()) return fail(stateWhere + ".name", "a state needs a name");
            // The negation catches NaN and negatives, isfinite catches infinity; a length of 0
            // passes.
            if (!(state.length >= 0.0f) || !std::isfinite(state.length))
                return fail(stateWhere + ".length",
                            "a state's length is a finite number of seconds, not negative");
            // Zero and negative speeds are allowed.
            if (!std::isfinite(state.speed))
                return fail(stateWhere + ".speed", "a state's speed must be finite");
            const int hash = AnimatorNameHash(state.name);
            if (FindSorted(out.stateIndex, hash) >= 0)
                return fail(stateWhere + ".name",
                            "state '" + state.name + "' appears twice in layer '" + layer.name + "'");
            out.stateIndex.insert(
                std::lower_bound(out.stateIndex.begin(), out.stateIndex.end(), std::pair(hash, -1)),
                {hash, static_cast<int>(s)});
            // Kept in authored order, unlike stateIndex, so a state index leads straight back to
            // its hash.
            out.stateHashes.push_back(hash);
        }
        // Index 0 exists because a layer without states was refused above.
        out.defaultState = 0;
        if (!layer.defaultState.empty())
        {
            out.defaultState = FindSorted(out.stateIndex, AnimatorNameHash(layer.defaultState));
            if (out.defaultState < 0)
                return fail(where + ".defaultState",
                            "no state '" + layer.defaultState + "' in layer '" + layer.name + "'");
        }

        // One list per state, empty or not, so any resolved source index can be used below.
        out.fromState.assign(layer.states.size(), {});
        for (size_t t = 0; t < layer.transitions.size(); ++t)
        {
            const std::string tWhere = Indexed(where, "transitions", t);
            const AnimatorTransition& tr = layer.transitions[t];
            CompiledTransition c;
            c.from = -1;
            if (!tr.from.empty())
            {
                // An unknown source name must fail here, because -1 would otherwise pass for "any
                // state".
                c.from = FindSorted(out.stateIndex, AnimatorNameHash(tr.from));
                if (c.from < 0)
                    return fail(tWhere + ".from", "no state '" + tr.from + "' in layer '" + layer.name + "'");
            }
            c.to = FindSorted(out.stateIndex, AnimatorNameHash(tr.to));
            if (c.to < 0)
                return fail(tWhere + ".to", "no state '" + tr.to + "' in layer '" + layer.name + "'");
            // Checked even when hasExitTime is off. Values above 1 are allowed.
            if (!(tr.exitTime >= 0.0f) || !std::isfinite(tr.exitTime))
                return fail(tWhere + ".exitTime", "an exit time cannot be negative");
            if (!(tr.duration >= 0.0f) || !std::isfinite(tr.duration))
                return fail(tWhere + ".duration", "a cross-fade cannot last a negative time");
            // With neither, nothing would hold the transition back.
            if (tr.conditions.empty() && !tr.hasExitTime)
                return fail(tWhere, "a transition needs a condition or an exit time");
            c.hasExitTime = tr.hasExitTime;
            c.exitTime = tr.exitTime;
            c.duration = tr.duration;
            c.canTransitionToSelf = tr.canTransitionToSelf;
            for (size_t k = 0; k < tr.conditions.size(); ++k)
            {
                const std::string cWhere = Indexed(tWhere, "conditions", k);
                const AnimatorCondition& cond = tr.conditions[k];
                const int index = FindSorted(parameterIndex, AnimatorNameHash(cond.parameter));
                if (index < 0) return fail(cWhere + ".parameter", "no parameter '" + cond.parameter + "'");
                // The mode can only be judged once the name is resolved, as the type belongs to
                // the parameter.
                const AnimatorParameterType type = parameters[static_cast<size_t>(index)].type;
                if (!ModeFits(type, cond.mode))
                    return fail(cWhere + ".mode", std::string("a ") + ToString(type) +
                                                      " parameter cannot be tested with " +
                                                      ToString(cond.mode));
                c.conditions.push_back({index, cond.mode, cond.threshold});
            }
            // Taken before the push, so it is the position the transition is about to get. Indices
            // are appended in rising order, which keeps authored order within each list: if
            // transitions 0 and 2 leave state 1, fromState[1] is {0, 2}.
            const int compiledIndex = static_cast<int>(out.transitions.size());
            if (c.from < 0)
                out.anyState.push_back(compiledIndex);
            else
                out.fromState[static_cast<size_t>(c.from)].push_back(compiledIndex);
            out.transitions.push_back(std::move(c));
        }
    }
    // Set only after every check has passed.
    built = true;
    return true;
}

int AnimatorController::ParameterIndex(int hash) const
{
    return built ? FindSorted(parameterIndex, hash) : -1;
}

int AnimatorController::StateIndex(int layer, int hash) const
{
    // The range check comes before the cast to size_t, so a negative layer gives -1 instead of a
    // huge index.
    if (!built || layer < 0 || layer >= static_cast<int>(compiled.size())) return -1;
    return FindSorted(compiled[static_cast<size_t>(layer)].stateIndex, hash);
}

} // namespace engine
