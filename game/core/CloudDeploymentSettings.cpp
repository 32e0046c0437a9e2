#include "game/core/CloudDeploymentSettings.h"

#include "engine/fields/RecordCodec.h"
#include "engine/json/Json.h"

#include <cstdlib>

std::filesystem::path CloudDeploymentSettings::ConfiguredFile()
{
    const char* value = std::getenv(ENVIRONMENT_VARIABLE);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::optional<CloudDeploymentSettings> CloudDeploymentSettings::Read(const std::filesystem::path& file,
                                                                     std::string* why)
{
    auto fail = [why](std::string reason) -> std::optional<CloudDeploymentSettings>
    {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (file.empty()) return fail("no settings file is configured");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return fail("the settings file is missing");
    engine::Json json;
    if (!engine::ReadJsonFile(file, json, nullptr)) return fail("the settings file is not JSON");
    // The parser's messages may quote the text, so they are not passed on.
    CloudDeploymentSettings settings;
    if (!engine::RecordFromJson(json, settings, nullptr))
        return fail("the settings file is not a settings record");
    if (settings.applicationId.empty() || settings.clientKey.empty() || settings.serverAddress.empty())
        return fail("the settings file lacks a value");
    return settings;
}
