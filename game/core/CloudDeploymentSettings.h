#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Where the developer cloud-save backend lives and the keys to it. These belong to a deployment, never to
/// the game's sources or content: they are read from a settings file outside the source tree, named by the
/// environment variable SILK_CLOUD_SETTINGS. The values are never logged or shown.
struct CloudDeploymentSettings
{
    /// The environment variable that names the settings file.
    static constexpr const char* ENVIRONMENT_VARIABLE = "SILK_CLOUD_SETTINGS";

    /// The backend's application id.
    std::string applicationId;
    /// The backend's client key.
    std::string clientKey;
    /// The backend's secure web address.
    std::string serverAddress;

    template <class V> void Fields(V& v)
    {
        v("applicationId", applicationId);
        v("clientKey", clientKey);
        v("serverAddress", serverAddress);
    }

    /// The settings file the environment names, or empty when it names none.
    static std::filesystem::path ConfiguredFile();
    /// Reads a settings file: {"applicationId": ..., "clientKey": ..., "serverAddress": ...}, each a
    /// non-empty text, the address https (or plain http on the loopback interface only, since the keys go
    /// with every request). Nothing when the file is missing or incomplete; the reason (without any value) goes to
    /// `why`.
    static std::optional<CloudDeploymentSettings> Read(const std::filesystem::path& file,
                                                       std::string* why = nullptr);
};
