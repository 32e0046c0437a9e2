/*
 * Keeps a mixer's authored parameters beside a run-time copy, and turns a group's decibel level
 * into a linear gain. Setting and reading work on the run-time map, while clearing and resetting
 * copy back from the authored one. Both maps must hold the same names, which AddParameter and
 * OnLoaded see to.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine
{

SILK_REGISTER_ASSET(AudioMixer);

std::unique_ptr<AudioMixer> AudioMixer::Make()
{
    return std::make_unique<AudioMixer>();
}

bool AudioMixer::SetFloat(std::string_view name, float value)
{
    auto it = values.find(name);
    if (it == values.end())
    {
        Log::Warning("AudioMixer '" + Name() + "' exposes no parameter '" + std::string(name) + "'");
        return false;
    }
    if (!std::isfinite(value))
    {
        Log::Warning("AudioMixer '" + Name() + "': '" + std::string(name) +
                     "' cannot be set to a value that is not finite");
        return false;
    }
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const
{
    auto it = values.find(name);
    if (it == values.end()) return false;
    value = it->second;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name)
{
    auto it = values.find(name);
    if (it == values.end()) return false;
    // The lookup is used unchecked because a name in the run-time map is also in the authored map.
    // Adding to one map alone would break this.
    it->second = parameters.find(name)->second;
    return true;
}

void AudioMixer::ResetParameters()
{
    values = parameters;
}

std::vector<std::string> AudioMixer::ParameterNames() const
{
    std::vector<std::string> names;
    names.reserve(values.size());
    for (const auto& [name, value] : values)
        names.push_back(name);
    return names;
}

void AudioMixer::AddParameter(std::string name, float value)
{
    if (!std::isfinite(value)) value = 0;
    // The name is copied here and moved on the next line, so this order matters. Re-adding a name
    // also discards its run-time value.
    parameters.insert_or_assign(name, value);
    values.insert_or_assign(std::move(name), value);
}

void AudioMixer::AddGroup(std::string name, std::string volumeParameter)
{
    groups.push_back({std::move(name), std::move(volumeParameter)});
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const
{
    // With duplicate names, the first group added wins.
    for (const AudioMixerGroup& group : groups)
    {
        if (group.name == name) return &group;
    }
    return nullptr;
}

float AudioMixer::GroupGain(std::string_view group) const
{
    const AudioMixerGroup* found = FindGroup(group);
    float decibels = 0;
    // GetFloat reads the run-time value, so a SetFloat changes the gain from the next call on.
    if (!found || found->volume.empty() || !GetFloat(found->volume, decibels)) return 1.0f;
    return DecibelsToGain(decibels);
}

float AudioMixer::DecibelsToGain(float decibels)
{
    if (!(decibels > MIN_DECIBELS)) // NaN is silence too
        return 0.0f;
    // Every 20 dB is a factor of ten: -20 dB gives 0.1, 0 dB gives 1, and 30 dB is cut to 20 dB
    // and gives 10.
    return std::pow(10.0f, std::min(decibels, MAX_DECIBELS) / 20.0f);
}

void AudioMixer::OnLoaded()
{
    for (auto& [name, value] : parameters)
    {
        if (!std::isfinite(value))
        {
            Log::Warning("AudioMixer '" + ResourcePath() + "': parameter '" + name +
                         "' is not finite; it is 0");
            value = 0;
        }
    }
    for (const AudioMixerGroup& group : groups)
    {
        if (!group.volume.empty() && !parameters.count(group.volume))
            Log::Warning("AudioMixer '" + ResourcePath() + "': group '" + group.name +
                         "' names the parameter '" + group.volume +
                         "', which is not exposed; it plays at 0 dB");
    }
    // Must follow the repairs above, so that the run-time copy starts with finite values.
    values = parameters;
}

} // namespace engine
