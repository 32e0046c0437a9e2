#pragma once

namespace engine
{
class GameObject;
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
};

} // namespace Units
