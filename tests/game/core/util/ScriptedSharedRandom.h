#pragma once

#include "engine/random/Random.h"
#include "engine/random/ScriptedRandomSource.h"

namespace silk::test
{

/// Points the shared random source at scripted draws while it lives, so a test chooses each draw.
class ScriptedSharedRandom
{
public:
    ScriptedSharedRandom() { engine::Random::SetSharedSource(&source); }
    ~ScriptedSharedRandom() { engine::Random::SetSharedSource(nullptr); }
    ScriptedSharedRandom(const ScriptedSharedRandom&) = delete;
    ScriptedSharedRandom& operator=(const ScriptedSharedRandom&) = delete;

    /// The draws to queue.
    engine::ScriptedRandomSource& Source() { return source; }

private:
    engine::ScriptedRandomSource source;
};

} // namespace silk::test
