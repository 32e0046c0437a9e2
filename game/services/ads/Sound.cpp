/*
 * Pauses the world's audio and later puts it back from one remembered flag, which SoundMute or
 * SoundStatus must fill before SoundOpen uses it. Without a current world, audio reads as not
 * paused and nothing is changed.
 */
#include "game/services/ads/Sound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"
#include "game/services/sdk/CoreManager.h"
#include "engine/scene/SingleInstances.h"

namespace Oru::Extend
{

namespace
{
void SoundLog(const std::string& message)
{
    if (CoreManager* core = CoreManager::Instance()) core->Log("Sound", message);
}
} // namespace

Sound::State& Sound::Current()
{
    return engine::SingleInstances::Current().State<State>();
}

bool Sound::AudioPaused()
{
    engine::World* world = engine::World::Current();
    return world && world->Service<engine::AudioSystem>().IsPaused();
}

void Sound::SoundMute()
{
    SoundLog("Sound 保存打开广告前，音效状态");
    // Read before the pause below: taken afterwards, the flag would be true and SoundOpen would
    // leave the audio paused.
    Current().audioListennerPause = AudioPaused();
    if (engine::World* world = engine::World::Current())
        world->Service<engine::AudioSystem>().SetPaused(true);
}

void Sound::SoundOpen()
{
    SoundLog("Sound 恢复打开广告前，音效状态");
    if (engine::World* world = engine::World::Current())
        world->Service<engine::AudioSystem>().SetPaused(Current().audioListennerPause);
}

void Sound::SoundStatus()
{
    SoundLog("Sound 保存当前，音效状态");
    Current().audioListennerPause = AudioPaused();
}

} // namespace Oru::Extend
