/*
 * Keeps a list of animators and advances them from a world hook. Each animator stores its slot in
 * the list, so removal needs no search. Removal leaves a null hole, and Tick closes the holes once
 * its loop is done.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine
{

AnimatorSystem::AnimatorSystem(World& world) : world(world)
{
    hookId = world.AddHook(WorldHook::Tweens, [this] { Tick(); });
}

AnimatorSystem::~AnimatorSystem()
{
    world.RemoveHook(hookId);
    // Animators that outlive the system must not keep a pointer to it.
    for (Animator* a : list)
        if (a)
        {
            a->system = nullptr;
            a->systemSlot = -1;
        }
}

void AnimatorSystem::Add(Animator& animator)
{
    if (animator.systemSlot >= 0) return;
    animator.system = this;
    animator.systemSlot = static_cast<int32_t>(list.size());
    list.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator)
{
    if (animator.system != this || animator.systemSlot < 0) return;
    // Nulled rather than erased, so other slots and a running Tick's position stay valid.
    list[static_cast<size_t>(animator.systemSlot)] = nullptr;
    animator.systemSlot = -1;
    animator.system = nullptr;
    ++holes;
}

void AnimatorSystem::Tick()
{
    const Time& time = world.GetTime();
    ++ticking;
    // Animators added during the loop wait for the next tick.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
    {
        Animator* a = list[i];
        if (!a) continue;
        a->Advance(a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? time.UnscaledDeltaTime()
                                                                       : time.DeltaTime());
    }
    --ticking;
    // Only the outermost Tick compacts, as moving entries would upset an outer loop. [A, null, C]
    // becomes [A, C], with C's slot going from 2 to 1.
    if (ticking == 0 && holes > 0)
    {
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i)
            if (Animator* a = list[i])
            {
                a->systemSlot = static_cast<int32_t>(out);
                list[out++] = a;
            }
        list.resize(out);
        holes = 0;
    }
}

} // namespace engine
