#pragma once

namespace Units
{

/// Marks the humans of the human side (not camp buildings or scorpions): their kills are counted, their
/// corpses are wrapped.
class IHumanUnit
{
public:
    virtual ~IHumanUnit() = default;
};

} // namespace Units
