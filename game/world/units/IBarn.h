#pragma once

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Units
{

/// The nest's barn as carriers see it when they unload: whether it has a free place, and a cocoon sent
/// into one. The barn provides it as the world's single instance.
class IBarn
{
public:
    virtual ~IBarn() = default;
    /// Whether no place is free for booking.
    virtual bool IsFull() const = 0;
    /// Books a free place and sends a cocoon model taken off a stack to it; it is stored on landing.
    virtual void JumpToBarn(engine::GameObject& cocoon) = 0;

    // What a thief sees: places by index, so a place is never held past its barn.
    /// A random stored cocoon that nobody claimed, as its place's index; -1 when there is none.
    virtual int StealableCocoon() { return -1; }
    /// Whether a place holds a stored cocoon.
    virtual bool HoldsCocoon(int /*place*/) const { return false; }
    /// A place's cocoon model, or null.
    virtual engine::Transform* CocoonAt(int /*place*/) const { return nullptr; }
    /// A theft: the place's cocoon is hidden at once and the place is free.
    virtual void StealCocoon(int /*place*/) {}
};

} // namespace Units
