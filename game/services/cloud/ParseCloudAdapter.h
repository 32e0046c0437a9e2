#pragma once

#if SILK_DEVELOPER_BUILD

#include "game/services/cloud/ICloudAdapter.h"
#include "game/services/cloud/ICloudBackend.h"

#include <memory>

namespace Tessarin::Cloud
{

/// The adapter over the object store: developer names in the class "DevTeam", saves in "Saves", ad
/// impressions in "AdImpression", and the configuration's "base_config" text. Its console lines start with
/// "[Parse Adapter]".
class ParseCloudAdapter : public ICloudAdapter
{
public:
    /// The class of the developer names.
    static constexpr const char* DEV_TEAM_CLASS = "DevTeam";
    /// The class of the saves.
    static constexpr const char* SAVES_CLASS = "Saves";
    /// The class of the ad impressions.
    static constexpr const char* AD_IMPRESSION_CLASS = "AdImpression";
    /// The configuration key of the base configuration text.
    static constexpr const char* BASE_CONFIG_KEY = "base_config";

    /// Opens a REST store at the data's address with its keys.
    void Initialize(CloudConnector& connector, const ParseInitializationData& data) override;
    /// The same over a store already set up (the data is kept, not used to connect).
    void Init(CloudConnector& connector, const ParseInitializationData& data,
              std::unique_ptr<ICloudBackend> store);

    std::string GetBaseConfigString() const override { return baseConfig; }
    void GetDevNamesList(OnFail onFail, std::function<void(std::vector<std::string>)> onSuccess) override;
    void GetDevNamesListAsync(OnFail onFail,
                              std::function<void(std::vector<std::string>)> onSuccess) override;
    void GetDevSavesForName(const std::string& name, OnFail onFail,
                            std::function<void(std::vector<SavesElementData>)> onSuccess) override;
    void SaveDevSaveData(const SavesElementData& data, OnFail onFail,
                         std::function<void()> onSuccess) override;
    void DeleteObject(const std::string& className, const std::string& objectId, OnFail onFail,
                      std::function<void()> onSuccess) override;
    void LogAdImpression(const AdImpressionData& impressionData, OnFail onFail,
                         std::function<void()> onSuccess) override;
    bool IsInitialized() const override { return isInitialized; }
    bool IsConnected() const override { return isConnected; }
    void Poll() override;

    /// The store the adapter talks to (null before Initialize).
    ICloudBackend* Store() { return backend.get(); }

private:
    void Open(CloudConnector& connector, const ParseInitializationData& data);
    void UpdateConfig();
    void ReadBaseConfig();

    CloudConnector* connector = nullptr;
    ParseInitializationData initializationData;
    std::unique_ptr<ICloudBackend> backend;
    engine::Json config = engine::Json::object();
    std::string baseConfig;
    bool isInitialized = false;
    bool isConnected = false;
};

} // namespace Tessarin::Cloud

#endif
