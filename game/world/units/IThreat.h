#pragma once

namespace Units
{

/// A spider-side unit that fights at a reach of its own (army spiders with a fighter's breed): a fleeing
/// civilian turns to fight once it comes within that reach.
class IThreat
{
public:
    virtual ~IThreat() = default;
    /// The unit's attack reach.
    virtual float ThreatReach() const = 0;
};

} // namespace Units
