#pragma once

namespace Units
{

/// A camp building of the human side: projectiles hit it (without poisoning it).
class ICampStructure
{
public:
    virtual ~ICampStructure() = default;
};

} // namespace Units
