#pragma once

namespace PoolingSystem
{

/// What the camp pools ask of a camp template: its camp type, its variant (both as their enum values) and
/// whether it is a notified camp. The camp classes implement it.
class ICampPoolItem
{
public:
    virtual ~ICampPoolItem() = default;
    /// The camp type's value.
    virtual int CampTypeValue() const = 0;
    /// The camp variant's value.
    virtual int CampVariantValue() const = 0;
    /// Whether this is a notified camp.
    virtual bool IsNotifiedCamp() const = 0;
};

} // namespace PoolingSystem
