#pragma once

namespace Units
{

/// A target a musketeer must come closer to before it fires (eggs and webs): its squared reach is cut to
/// a fifth.
class ICloseRangeTarget
{
public:
    virtual ~ICloseRangeTarget() = default;
};

} // namespace Units
