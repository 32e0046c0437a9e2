/*
 * Owns the process-wide cloud adapter and answers queries with empty text or false while there is
 * none.
 */
#if SILK_DEVELOPER_BUILD

#include "game/services/cloud/CloudConnector.h"

namespace Tessarin::Cloud
{

CloudConnector& CloudConnector::Shared()
{
    static CloudConnector connector;
    return connector;
}

ICloudAdapter& CloudConnector::Install(std::unique_ptr<ICloudAdapter> adapter)
{
    // Destroys the adapter held before, so pointers and references to it end here. The new one
    // must not be null, as it is dereferenced next.
    sharedAdapter = std::move(adapter);
    return *sharedAdapter;
}

void CloudConnector::Shutdown()
{
    sharedAdapter.reset();
}

std::string CloudConnector::GetBaseConfigString()
{
    return sharedAdapter ? sharedAdapter->GetBaseConfigString() : std::string();
}

bool CloudConnector::IsInitialized()
{
    return sharedAdapter && sharedAdapter->IsInitialized();
}

bool CloudConnector::IsConnected()
{
    return sharedAdapter && sharedAdapter->IsConnected();
}

} // namespace Tessarin::Cloud

#endif
