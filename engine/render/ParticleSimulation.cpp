/*
 * Keeps a list of raw pointers to live effects and steps them from a world hook. Each effect
 * stores its own slot index, so Remove needs no search: it nulls the slot and counts a hole. Tick
 * closes the holes only after its loop, so indices hold while effects come and go.
 */
#include "engine/render/ParticleSimulation.h"

#include "engine/render/ParticleSystem.h"

namespace engine
{

ParticleSimulation::ParticleSimulation(World& world) : world(world)
{
    hookId = world.AddHook(WorldHook::Tweens, [this] { Tick(); });
}

ParticleSimulation::~ParticleSimulation()
{
    world.RemoveHook(hookId);
    // Effects may outlive this list, so their back pointers are cleared to keep their destructors
    // from calling into it.
    for (ParticleSystem* s : list)
        if (s)
        {
            s->simulation = nullptr;
            s->simulationSlot = -1;
        }
}

void ParticleSimulation::Add(ParticleSystem& system)
{
    if (system.simulationSlot >= 0) return;
    system.simulation = this;
    system.simulationSlot = static_cast<int32_t>(list.size());
    list.push_back(&system);
}

void ParticleSimulation::Remove(ParticleSystem& system)
{
    if (system.simulation != this || system.simulationSlot < 0) return;
    list[static_cast<size_t>(system.simulationSlot)] = nullptr;
    system.simulationSlot = -1;
    system.simulation = nullptr;
    ++holes;
}

void ParticleSimulation::Tick()
{
    const Time& time = world.GetTime();
    ++ticking;
    // Effects added during the loop land past this count and take their first step next tick.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
    {
        ParticleSystem* s = list[i];
        if (!s) continue;
        s->Simulate(s->UseUnscaledTime() ? time.UnscaledDeltaTime() : time.DeltaTime());
        if (!s->IsAlive()) Remove(*s);
    }
    --ticking;
    // Only the outermost tick compacts, as a nested one would shift slots under the loop still
    // running.
    if (ticking == 0 && holes > 0)
    {
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i)
            if (ParticleSystem* s = list[i])
            {
                s->simulationSlot = static_cast<int32_t>(out);
                list[out++] = s;
            }
        list.resize(out);
        holes = 0;
    }
}

} // namespace engine
