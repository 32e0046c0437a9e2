/*
 * Makes sound clip assets and keeps their length finite and at least 0, whether it is set in code
 * or read from a file.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_ASSET(AudioClip);

std::unique_ptr<AudioClip> AudioClip::Make(double lengthSeconds, std::string file)
{
    auto clip = std::make_unique<AudioClip>();
    clip->SetLength(lengthSeconds);
    clip->file = std::move(file);
    return clip;
}

void AudioClip::SetLength(double seconds)
{
    length = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

void AudioClip::OnLoaded()
{
    // Field reading writes the member directly, past SetLength, so the same rule is applied here.
    if (!std::isfinite(length) || length < 0)
    {
        Log::Warning("AudioClip '" + ResourcePath() + "': the length must be 0 or more; it is 0");
        length = 0;
    }
}

} // namespace engine
