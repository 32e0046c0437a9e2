#pragma once

#include "engine/event/Event.h"
#include "engine/math/Vector3.h"

#include <functional>

namespace engine
{
class Transform;
}
class Stack;

namespace Units
{

/// A corpse a spider can wrap into a cocoon for its stack (a dead human implements it).
class IWrappable
{
public:
    virtual ~IWrappable() = default;
    /// Raised when the finished cocoon has been put on the carrier's stack.
    virtual engine::Event<>& OnCocoonCreated() = 0;
    /// Whether the corpse's cocoon is finished.
    virtual bool IsCocoonFilled() const = 0;
    /// One frame of wrapping by the spider at `spiderTransform`: the corpse turns to it, is lifted to
    /// `cocoonPoint` and its cocoon fills in `creationTime` seconds; once finished and the stack has room
    /// the cocoon goes onto `stack`. `startCreationAction` runs each frame once the corpse faces the spider.
    virtual void RotateToSpider(engine::Transform& spiderTransform, const engine::Vector3& cocoonPoint,
                                Stack& stack, float creationTime,
                                const std::function<void()>& startCreationAction) = 0;
    /// Ends the wrapping pose.
    virtual void BackOnGround() = 0;
};

} // namespace Units
