#include "game/core/CloudDeploymentSettings.h"

#include "engine/fields/RecordCodec.h"
#include "engine/json/Json.h"

#include <cstdlib>
#include <string_view>

namespace
{
// The keys travel with every request: only an encrypted address may carry them off this machine. Plain
// http is for a server on the loopback interface (the test server).
bool KeysTravelSafely(std::string_view address)
{
    constexpr std::string_view HTTPS = "https://", HTTP = "http://";
    if (address.substr(0, HTTPS.size()) == HTTPS) return address.size() > HTTPS.size();
    if (address.substr(0, HTTP.size()) != HTTP) return false;
    const std::string_view rest = address.substr(HTTP.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // A name before '@' is a user, not the host.
    if (host.find('@') != std::string_view::npos) return false;
    for (std::string_view loopback : {"127.0.0.1", "localhost", "[::1]"})
        if (host == loopback || (host.substr(0, loopback.size()) == loopback &&
                                 host.size() > loopback.size() && host[loopback.size()] == ':'))
            return true;
    return false;
}
} // namespace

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
    if (!KeysTravelSafely(settings.serverAddress))
        return fail("the server address is neither https nor on this machine's loopback");
    return settings;
}
