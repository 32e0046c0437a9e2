#pragma once

/// Takes poison: damage in ticks over a few seconds (humans and scorpions).
class IPoisonable
{
public:
    virtual ~IPoisonable() = default;

    /// Whether a poisoning is running now.
    virtual bool IsPoisoned() const = 0;
    /// Starts a poisoning; ignored while one runs or once the owner is dead.
    virtual void Poisoning() = 0;
    /// Ends the poisoning and takes the tint back.
    virtual void StopPoisoning() = 0;
};
