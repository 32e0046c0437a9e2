#pragma once

#if SILK_DEVELOPER_BUILD

#include "engine/json/Json.h"
#include "engine/text/DateTime.h"

#include <string>
#include <string_view>

namespace Tessarin::Cloud
{

/// How the adapter reaches the backend.
struct ParseInitializationData
{
    /// The backend's application id.
    std::string ApplicationID;
    /// The client key.
    std::string Key;
    /// The server's address.
    std::string ServerURI;
};

/// One stored developer save.
struct SavesElementData
{
    /// The backend's object id.
    std::string ObjectId;
    /// The developer name it belongs to.
    std::string Name;
    /// The application's version text at upload.
    std::string Version;
    /// The mutation tree's level at upload.
    int Level = 0;
    /// The object's update time, UTC.
    engine::DateTime Date;
    /// The whole save document, as JSON text.
    std::string SavedData;
};

/// One ad impression as the "AdImpression" class stores it.
struct AdImpressionData
{
    /// The fields, named as the class names them.
    std::string platform, adProvider, country, networkName, adUnitId, adUnitFormat, placement, creativeId;
    /// Its revenue.
    double revenue = 0;
    /// Further attributes (an object).
    engine::Json additionalData = engine::Json::object();
};

/// The ad formats the backend's analytics name.
enum class AdFormat
{
    Inter = 0,
    Banner = 1,
    Rewarded = 2,
    Xpromo = 3,
    Mrec = 4,
    RewardedInter = 5,
};

/// The mediation providers the backend's analytics name.
enum class AdProvider
{
    Max = 0,
    IronSource = 1,
};

/// Reads the backend's update time ("2026-12-31T10:28:32.038Z"); false (out untouched) when malformed.
bool TryParseBackendDate(std::string_view text, engine::DateTime& out);

} // namespace Tessarin::Cloud

#endif
