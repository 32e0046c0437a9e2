#pragma once

#include "engine/assets/SettingsAsset.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// One output of a mixer that sources play into; its volume is one of the mixer's exposed parameters.
struct AudioMixerGroup
{
    /// The group's name ("Effects", "Music").
    std::string name;
    /// The exposed parameter holding the group's volume in dB; empty for a fixed 0 dB.
    std::string volume;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("name", name);
        v("volume", volume);
    }
};

/// A mixer: exposed float parameters (volumes in dB) that the game sets and reads by name, and the groups
/// sources play into. Authored as a settings asset:
///   {"type": "AudioMixer", "fields": {"parameters": {"EffectVolume": 0, "MusicVolume": 0},
///    "groups": [{"name": "Effects", "volume": "EffectVolume"}, {"name": "Music", "volume": "MusicVolume"}]}}
/// The values set at run time are kept apart from the authored ones, so ClearFloat can go back.
class AudioMixer : public SettingsAsset
{
    SILK_TYPE(AudioMixer)

    /// Quieter than this is silence.
    static constexpr float MIN_DECIBELS = -80.0f;
    /// Louder than this is cut to it.
    static constexpr float MAX_DECIBELS = 20.0f;

    /// An empty mixer made in code (tests, tools).
    static std::unique_ptr<AudioMixer> Make();

    /// Sets an exposed parameter; false (a warning) when the mixer exposes no such name or the value is not
    /// finite. The value is kept as given.
    bool SetFloat(std::string_view name, float value);
    /// Reads an exposed parameter into value; false (value untouched) when there is no such name.
    bool GetFloat(std::string_view name, float& value) const;
    /// Puts a parameter back to its authored value; false when there is no such name.
    bool ClearFloat(std::string_view name);
    /// Puts every parameter back to its authored value.
    void ResetParameters();
    /// Whether the mixer exposes a parameter of that name.
    bool HasParameter(std::string_view name) const { return values.count(name) > 0; }
    /// The exposed parameter names, in name order.
    std::vector<std::string> ParameterNames() const;

    /// Adds (or re-authors) an exposed parameter with its authored value (code-made mixers).
    void AddParameter(std::string name, float value);
    /// Adds a group whose volume is an exposed parameter (code-made mixers).
    void AddGroup(std::string name, std::string volumeParameter);
    /// The group of that name, or null.
    const AudioMixerGroup* FindGroup(std::string_view name) const;
    /// Every group, in authored order.
    const std::vector<AudioMixerGroup>& Groups() const { return groups; }
    /// The linear gain of a group's volume (1 for an unknown group or one without a volume parameter).
    float GroupGain(std::string_view group) const;

    /// Linear gain of a level in dB: 0 at MIN_DECIBELS and below, 1 at 0 dB, capped at MAX_DECIBELS.
    static float DecibelsToGain(float decibels);

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("parameters", parameters);
        v("groups", groups);
    }
    /// Starts the run-time values from the authored ones.
    void OnLoaded() override;

private:
    std::map<std::string, float, std::less<>> parameters;
    std::vector<AudioMixerGroup> groups;
    std::map<std::string, float, std::less<>> values;
};

} // namespace engine
