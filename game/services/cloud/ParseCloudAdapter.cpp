/*
 * Turns the requests of the developer saves tools into operations on an object store and turns the
 * stored objects back into save data. Both ways of initializing set the store first and then go
 * through Open, which starts fetching the configuration. Answers arrive only while Poll runs, so
 * the adapter counts as initialized at once but as connected only after a configuration has come
 * back. Requests made without a store fail immediately with "Not initialized", inside the call
 * itself.
 */
#if SILK_DEVELOPER_BUILD

#include "game/services/cloud/ParseCloudAdapter.h"

#include "engine/log/Log.h"
#include "game/core/saves/SaveDates.h"
#include "game/services/cloud/CloudConnector.h"
#include "game/services/cloud/RestCloudBackend.h"

namespace Tessarin::Cloud
{

namespace
{
void Write(const std::string& message)
{
    // No space is added after the prefix, so "On Init" is logged as "[Parse Adapter]On Init".
    engine::Log::Info("[Parse Adapter]" + message);
}

// A failure whose message is empty reads as an unknown error.
ICloudAdapter::OnFail WithUnknown(ICloudAdapter::OnFail onFail)
{
    // Only GetDevNamesList wraps its callback this way; the other requests pass an empty message
    // on unchanged.
    return [onFail = std::move(onFail)](const std::string& message)
    { onFail(message.empty() ? std::string("Unknown Error") : message); };
}
} // namespace

void ParseCloudAdapter::Initialize(CloudConnector& owner, const ParseInitializationData& data)
{
    CloudDeploymentSettings settings;
    settings.applicationId = data.ApplicationID;
    settings.clientKey = data.Key;
    settings.serverAddress = data.ServerURI;
    backend = std::make_unique<RestCloudBackend>(std::move(settings));
    Open(owner, data);
}

void ParseCloudAdapter::Init(CloudConnector& owner, const ParseInitializationData& data,
                             std::unique_ptr<ICloudBackend> store)
{
    backend = std::move(store);
    Open(owner, data);
}

// The store must be in place before this runs, because UpdateConfig uses it without a check. With
// a null store the adapter stays uninitialized and nothing is fetched.
void ParseCloudAdapter::Open(CloudConnector& owner, const ParseInitializationData& data)
{
    connector = &owner;
    initializationData = data;
    isInitialized = backend != nullptr;
    if (!isInitialized) return;
    // Uses whatever configuration is already held, so the text is up to date with it before the
    // new fetch completes.
    ReadBaseConfig();
    UpdateConfig();
    Write("On Init");
}

void ParseCloudAdapter::ReadBaseConfig()
{
    auto it = config.find(BASE_CONFIG_KEY);
    // A missing or non-text value leaves the previous base configuration standing instead of
    // clearing it.
    if (it != config.end() && it->is_string()) baseConfig = it->get<std::string>();
}

// Only queues the fetch. A failure is logged without its message and leaves the configuration, the
// base text and the connected flag as they were.
void ParseCloudAdapter::UpdateConfig()
{
    backend->FetchConfig(
        [this](engine::Json params)
        {
            Write("GetBaseConfig Completed");
            config = std::move(params);
            ReadBaseConfig();
            isConnected = true;
            // Told last, so that a connector asking for the base configuration or the connected
            // state from this call sees the new values.
            if (connector) connector->OnConfigUpdated();
        },
        [](const std::string&) { Write("GetBaseConfig Faulted"); });
}

void ParseCloudAdapter::Poll()
{
    if (backend) backend->Poll();
}

void ParseCloudAdapter::GetDevNamesList(OnFail onFail,
                                        std::function<void(std::vector<std::string>)> onSuccess)
{
    // Differs from the Async form only in the failure text: an empty message becomes "Unknown
    // Error".
    GetDevNamesListAsync(WithUnknown(std::move(onFail)), std::move(onSuccess));
}

void ParseCloudAdapter::GetDevNamesListAsync(OnFail onFail,
                                             std::function<void(std::vector<std::string>)> onSuccess)
{
    if (!backend) return onFail("Not initialized");
    backend->Find(
        DEV_TEAM_CLASS, std::nullopt,
        [onSuccess = std::move(onSuccess)](std::vector<CloudObject> objects)
        {
            std::vector<std::string> names;
            names.reserve(objects.size());
            // Gives one entry per object in the backend's order. Duplicates are kept, and an
            // object without a "name" text adds an empty string.
            for (const CloudObject& object : objects)
                names.push_back(object.Text("name"));
            onSuccess(std::move(names));
        },
        std::move(onFail));
}

void ParseCloudAdapter::GetDevSavesForName(const std::string& name, OnFail onFail,
                                           std::function<void(std::vector<SavesElementData>)> onSuccess)
{
    if (!backend) return onFail("Not initialized");
    // Both callbacks may need to fail, so a copy is made before onFail is moved into the call.
    // Capturing onFail directly there could read it after the move, as the order in which
    // arguments are evaluated is not fixed.
    OnFail fail = onFail;
    backend->Find(
        SAVES_CLASS, FieldEquals{"name", name},
        [name, fail, onSuccess = std::move(onSuccess)](std::vector<CloudObject> objects)
        {
            // An empty result counts as a failure here, so onSuccess always receives at least one
            // save.
            if (objects.empty()) return fail("There is no saves for the user: " + name);
            std::vector<SavesElementData> saves;
            saves.reserve(objects.size());
            for (const CloudObject& object : objects)
            {
                SavesElementData data;
                data.ObjectId = object.objectId;
                // A missing or unreadable update time becomes the current UTC time, so such a save
                // looks as if it had just been made.
                if (!TryParseBackendDate(object.updatedAt, data.Date)) data.Date = Saves::SaveDates::UtcNow();
                data.Name = object.Text("name");
                data.Version = object.Text("version");
                // A level that is missing, not a number or outside the int range reads as 0.
                data.Level = object.Int("level");
                data.SavedData = object.Text("savedData");
                saves.push_back(std::move(data));
            }
            onSuccess(std::move(saves));
        },
        std::move(onFail));
}

// Always creates a new object and never looks for an existing one, so saving twice under one name
// leaves two saves, both returned by GetDevSavesForName. The new id is dropped; a caller that
// wants to delete the save gets its id from that list. The field names here must match the ones
// read there.
void ParseCloudAdapter::SaveDevSaveData(const SavesElementData& data, OnFail onFail,
                                        std::function<void()> onSuccess)
{
    if (!backend) return onFail("Not initialized");
    engine::Json fields = engine::Json::object();
    fields["name"] = data.Name;
    fields["version"] = data.Version;
    fields["level"] = data.Level;
    fields["savedData"] = data.SavedData;
    backend->Create(
        SAVES_CLASS, fields, [onSuccess = std::move(onSuccess)](CloudObject) { onSuccess(); },
        std::move(onFail));
}

// The class name is passed through as given, so this is not limited to the classes the adapter
// writes.
void ParseCloudAdapter::DeleteObject(const std::string& className, const std::string& objectId, OnFail onFail,
                                     std::function<void()> onSuccess)
{
    if (!backend) return onFail("Not initialized");
    backend->Delete(className, objectId, std::move(onSuccess), std::move(onFail));
}

void ParseCloudAdapter::LogAdImpression(const AdImpressionData& impression, OnFail onFail,
                                        std::function<void()> onSuccess)
{
    if (!backend) return onFail("Not initialized");
    engine::Json fields = engine::Json::object();
    fields["platform"] = impression.platform;
    fields["adProvider"] = impression.adProvider;
    fields["country"] = impression.country;
    fields["networkName"] = impression.networkName;
    fields["adUnitId"] = impression.adUnitId;
    fields["adUnitFormat"] = impression.adUnitFormat;
    fields["placement"] = impression.placement;
    fields["creativeId"] = impression.creativeId;
    fields["revenue"] = engine::DoubleToJson(impression.revenue);
    // Anything other than an object is replaced by an empty one, so the stored field has the same
    // type in each impression.
    fields["additionalData"] =
        impression.additionalData.is_object() ? impression.additionalData : engine::Json::object();
    backend->Create(
        AD_IMPRESSION_CLASS, fields, [onSuccess = std::move(onSuccess)](CloudObject) { onSuccess(); },
        std::move(onFail));
}

} // namespace Tessarin::Cloud

#endif
