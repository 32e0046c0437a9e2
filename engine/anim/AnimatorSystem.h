#pragma once

#include <cstddef>
#include <vector>

namespace engine
{

class Animator;
class World;

/// The world's running animators, moved on once a frame in the tweens phase (after updates and routines,
/// before late updates), so a trigger set in any update is seen in the same frame. Made on first use as a
/// world service.
class AnimatorSystem
{
public:
    /// Hooks into the world's frame.
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    /// Starts ticking an animator (once; a second add is ignored).
    void Add(Animator& animator);
    /// Stops ticking an animator (safe during a tick).
    void Remove(Animator& animator);
    /// Moves every running animator on by its clock's frame step.
    void Tick();
    /// Number of animators ticked.
    size_t Count() const { return list.size() - static_cast<size_t>(holes); }

private:
    World& world;
    int hookId = 0;
    std::vector<Animator*> list;
    int holes = 0;
    int ticking = 0;
};

} // namespace engine
