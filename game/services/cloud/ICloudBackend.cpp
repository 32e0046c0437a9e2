#if SILK_DEVELOPER_BUILD

#include "game/services/cloud/ICloudBackend.h"

#include <cmath>
#include <limits>

namespace Tessarin::Cloud
{

std::string CloudObject::Text(const std::string& field) const
{
    auto it = fields.find(field);
    return it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int CloudObject::Int(const std::string& field) const
{
    auto it = fields.find(field);
    if (it == fields.end() || !it->is_number()) return 0;
    // The backend keeps numbers as doubles: only a finite value within int range converts.
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

} // namespace Tessarin::Cloud

#endif
