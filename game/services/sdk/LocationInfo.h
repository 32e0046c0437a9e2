#pragma once

#include "engine/fields/Fields.h"

#include <string>

namespace Oru
{

/// Where the device is, as the host resolves it.
struct Location
{
    /// City.
    std::string city = "";
    /// Country code.
    std::string country_code = "";
    /// Country name.
    std::string country_name = "";
    /// Latitude, as text.
    std::string latitude = "";
    /// Longitude, as text.
    std::string longitude = "";
    /// Province.
    std::string province = "";

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("city", city);
        v("country_code", country_code);
        v("country_name", country_name);
        v("latitude", latitude);
        v("longitude", longitude);
        v("province", province);
    }
};

/// The host's location answer.
struct LocationInfo
{
    /// The device's address.
    std::string ip = "";
    /// Where it is.
    Location location;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("ip", ip);
        v("location", location);
    }
};

} // namespace Oru
