#pragma once

#include <cstddef>
#include <vector>

namespace engine
{

class ParticleSystem;
class World;

/// The world's live particle effects (playing, paused or with particles out), moved on once a frame in the
/// tweens phase; an effect leaves the list once it has stopped and its last particle is gone. A world
/// service, made on first use.
class ParticleSimulation
{
public:
    /// Hooks into the world's frame.
    explicit ParticleSimulation(World& world);
    ~ParticleSimulation();
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;

    /// Starts moving an effect on (a second add is ignored).
    void Add(ParticleSystem& system);
    /// Stops moving an effect on (safe during a tick).
    void Remove(ParticleSystem& system);
    /// Moves every live effect on by its clock's frame step.
    void Tick();
    /// Number of live effects.
    size_t Count() const { return list.size() - static_cast<size_t>(holes); }
    /// The live effects, for drawing; an entry is null where an effect left during this frame's tick.
    const std::vector<ParticleSystem*>& Systems() const { return list; }

private:
    World& world;
    int hookId = 0;
    std::vector<ParticleSystem*> list;
    int holes = 0;
    int ticking = 0;
};

} // namespace engine
