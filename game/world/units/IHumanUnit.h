#pragma once

namespace Units
{

/// A human of the human side (not a camp building or a scorpion): its kills are counted, its corpse is
/// wrapped, and the registry can clear it from an area.
class IHumanUnit
{
public:
    virtual ~IHumanUnit() = default;
    /// Whether the human was placed in the scene rather than spawned.
    virtual bool IsPreset() const = 0;
    /// Killed without reward (its death takes it onto the corpse list).
    virtual void Kill() = 0;
    /// Back to its pool (off the corpse list first).
    virtual void ReturnToPool() = 0;
};

} // namespace Units
