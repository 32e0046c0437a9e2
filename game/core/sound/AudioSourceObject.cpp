/*
 * Sets up a pooled source for one effect and clears it afterwards, with the object's active state
 * marking it as taken.
 */
#include "game/core/sound/AudioSourceObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

SILK_REGISTER_COMPONENT(AudioSourceObject);

void AudioSourceObject::Init(engine::AudioClip* clip, float volume, bool is3DSound,
                             const engine::Vector3& position)
{
    engine::GameObject& object = GetGameObject();
    object.SetActive(true);
    GetTransform().SetPosition(position);
    engine::AudioSource* source = audioSource.Get();
    // Without a source the object stays active, so it counts as in use until Disable.
    if (!source) return;
    source->SetSpatialBlend(is3DSound ? POSITIONAL_BLEND : FLAT_BLEND);
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
}

void AudioSourceObject::Disable()
{
    if (engine::AudioSource* source = audioSource.Get())
    {
        source->Stop();
        source->SetVolume(0);
        source->SetClip(nullptr);
    }
    // Comes last because going inactive puts the copy back on the pool's free list.
    GetGameObject().SetActive(false);
}
