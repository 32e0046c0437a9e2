#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"

/// One pooled effect source of the audio manager: busy from Init until Disable, and free (its object
/// inactive) in between.
class AudioSourceObject : public engine::Component
{
    SILK_TYPE(AudioSourceObject)

    /// The spatial blend of a positional sound.
    static constexpr float POSITIONAL_BLEND = 1.0f;
    /// The spatial blend of a flat sound.
    static constexpr float FLAT_BLEND = 0.0f;

    /// The source the effect plays on.
    engine::Handle<engine::AudioSource> audioSource;

    /// Authored fields.
    template <class V> void Fields(V& v) { v("audioSource", audioSource); }

    /// Activates the object at the position and plays the clip on it at the volume, positional or flat.
    void Init(engine::AudioClip* clip, float volume, bool is3DSound, const engine::Vector3& position);
    /// Stops the sound, clears the clip and volume and deactivates the object: the source is free again.
    void Disable();
};
