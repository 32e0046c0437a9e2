#pragma once

#if SILK_DEVELOPER_BUILD

#include "game/services/cloud/CloudData.h"

#include <functional>
#include <string>
#include <vector>

namespace Tessarin::Cloud
{

class CloudConnector;

/// What the developer panels ask of the cloud backend. Every request answers later through exactly one of
/// its callbacks: onFail with the error's message, or onSuccess.
class ICloudAdapter
{
public:
    /// Called with a failure's message.
    using OnFail = std::function<void(const std::string&)>;

    virtual ~ICloudAdapter() = default;

    /// Opens the connection with the initialisation data and starts the configuration update.
    virtual void Initialize(CloudConnector& connector, const ParseInitializationData& data) = 0;
    /// The configuration's "base_config" text (empty until one was read).
    virtual std::string GetBaseConfigString() const = 0;
    /// The developer names, as continuation; a failure without a message reads "Unknown Error".
    virtual void GetDevNamesList(OnFail onFail, std::function<void(std::vector<std::string>)> onSuccess) = 0;
    /// The developer names, in the order the backend gives them.
    virtual void GetDevNamesListAsync(OnFail onFail,
                                      std::function<void(std::vector<std::string>)> onSuccess) = 0;
    /// The saves stored under a developer name; none is a failure.
    virtual void GetDevSavesForName(const std::string& name, OnFail onFail,
                                    std::function<void(std::vector<SavesElementData>)> onSuccess) = 0;
    /// Stores one save.
    virtual void SaveDevSaveData(const SavesElementData& data, OnFail onFail,
                                 std::function<void()> onSuccess) = 0;
    /// Deletes one object of a class by id.
    virtual void DeleteObject(const std::string& className, const std::string& objectId, OnFail onFail,
                              std::function<void()> onSuccess) = 0;
    /// Stores one ad impression.
    virtual void LogAdImpression(const AdImpressionData& impressionData, OnFail onFail,
                                 std::function<void()> onSuccess) = 0;
    /// Whether the connection was opened.
    virtual bool IsInitialized() const = 0;
    /// Whether a configuration came back from the backend.
    virtual bool IsConnected() const = 0;
    /// Runs the callbacks of the requests that finished; called once a frame by whoever uses the adapter.
    virtual void Poll() = 0;
};

} // namespace Tessarin::Cloud

#endif
