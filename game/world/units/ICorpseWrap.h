#pragma once

namespace Units
{

/// The cocoon that grows around a dead human while a spider wraps it; the nest's cocoon component
/// implements it, on the human's cocoon object.
class ICorpseWrap
{
public:
    virtual ~ICorpseWrap() = default;
    /// Grows the wrap by one frame of a wrapping that takes `creationTime` seconds in all.
    virtual void FillCocoon(float creationTime) = 0;
    /// Back to no wrap.
    virtual void ResetCocoon() = 0;
    /// Whether the wrap is complete.
    virtual bool IsFilled() const = 0;
};

} // namespace Units
