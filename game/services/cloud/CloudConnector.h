#pragma once

#if SILK_DEVELOPER_BUILD

#include "engine/event/Event.h"
#include "game/services/cloud/ICloudAdapter.h"

#include <memory>

namespace Tessarin::Cloud
{

/// The door to the cloud backend: one adapter shared by the whole process, opened by Initialize.
class CloudConnector
{
public:
    /// The platform the backend records for this build.
    static constexpr const char* PlatformString = "Android";

    /// Raised when the adapter took a new configuration from the backend.
    engine::Event<> OnConfigUpdatedEvent;

    /// The connector of the process.
    static CloudConnector& Shared();
    /// Makes a new adapter of type T the shared one and opens it with the data.
    template <class T> void Initialize(const ParseInitializationData& data)
    {
        Install(std::make_unique<T>()).Initialize(*this, data);
    }
    /// Makes an adapter the shared one as it is (for one already opened); returns it.
    ICloudAdapter& Install(std::unique_ptr<ICloudAdapter> adapter);
    /// Drops the shared adapter; the connector reads as not initialised again.
    static void Shutdown();

    /// The shared adapter, or null while none was made.
    static ICloudAdapter* Adapter() { return sharedAdapter.get(); }
    /// The shared adapter's "base_config" text, or empty without one.
    static std::string GetBaseConfigString();
    /// Whether the shared adapter exists and was opened.
    static bool IsInitialized();
    /// Whether the shared adapter exists and took a configuration.
    static bool IsConnected();

    /// Raises OnConfigUpdatedEvent.
    void OnConfigUpdated() { OnConfigUpdatedEvent(); }
    /// Does nothing.
    void SubscribeMaxImpressions() {}

private:
    static inline std::unique_ptr<ICloudAdapter> sharedAdapter;
};

} // namespace Tessarin::Cloud

#endif
