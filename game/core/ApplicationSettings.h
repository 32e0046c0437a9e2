#pragma once

#include "engine/assets/SettingsAsset.h"

#include <string>

namespace engine
{
class World;
}

/// The application's own settings: its version text, written into every save and compared with the
/// version of a loaded save to decide on migrations.
class ApplicationSettings : public engine::SettingsAsset
{
    SILK_TYPE(ApplicationSettings)

    /// Where the settings live.
    static constexpr const char* RESOURCE_PATH = "Data/Settings/ApplicationSettings";

    /// The version text ("1.0.3").
    std::string version;

    template <class V> void Fields(V& v) { v("version", version); }

    /// The version of the world's settings, or empty when the world has none.
    static std::string Version(engine::World& world);
    /// The version of the current world's settings, or empty without a world or settings.
    static std::string CurrentVersion();
};
