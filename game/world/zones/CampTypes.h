#pragma once

namespace Zones::Camps
{

/// A camp's kind of place in its zone.
enum class CampVariant : int
{
    Small = 0,
    Bonus = 1,
    Lab = 2,
};

/// A camp's trade, which chooses its buildings and defenders.
enum class CampType : int
{
    Default = 0,
    Woodcutter = 1,
    Mine = 2,
    Shaft = 3,
    Scorpions = 4,
};

} // namespace Zones::Camps
