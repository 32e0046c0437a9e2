/*
 * Implements what game code holds of a tween: targets, weak handles and typed tweeners. The state
 * lives in cores owned by the manager, and each handle call looks its core up again by slot and
 * generation, doing nothing or returning a neutral value when none is found. Completing, pausing,
 * playing and restarting first ask the manager whether the tween is nested. Setters write to the
 * core directly, and those for delay, loops and speed first check whether the timing is locked.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <exception>

namespace engine
{
namespace
{
// Turns negative, NaN and infinite delays into 0, so the tween's clock never receives them.
double Seconds(float value)
{
    return std::isfinite(value) && value > 0.0f ? static_cast<double>(value) : 0.0;
}

// True when timing may no longer change. Only the nested case logs a warning; a tween that has
// merely started is refused silently.
bool TimingLocked(const detail::TweenCore& core)
{
    if (core.parent)
    {
        Log::Warning("A tween inside a sequence keeps the timing it had when it was added");
        return true;
    }
    // Delay, loops and speed are read when the tween starts; later changes would tear its clock.
    return core.started;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Targets

TweenTarget::TweenTarget(const Object* object)
{
    if (!object) return;
    // Slot and generation are kept instead of the pointer, so a freed object is found to be
    // missing rather than read. The kind recorded below lets Alive cast without testing the type
    // again.
    index = object->SlotIndex();
    generation = object->SlotGeneration();
    if (dynamic_cast<const Component*>(object))
        kind = Kind::Component;
    else if (dynamic_cast<const GameObject*>(object))
        kind = Kind::GameObject;
    else
        kind = Kind::Object;
}

// A null key leaves the target unset, just as a null object does.
TweenTarget TweenTarget::Key(const void* key)
{
    TweenTarget target;
    if (key)
    {
        target.kind = Kind::Key;
        target.key = key;
    }
    return target;
}

// Keys match by address, and a key never equals an object. Objects match by slot and generation
// alone, as those already identify them; two unset targets are equal.
bool TweenTarget::operator==(const TweenTarget& other) const
{
    if (kind == Kind::Key || other.kind == Kind::Key) return kind == other.kind && key == other.key;
    return index == other.index && generation == other.generation;
}

// An unset target counts as alive, so a tween without one is not taken for an orphan. Components
// and game objects stop counting as soon as their destroy is requested, while other objects count
// until their slot no longer resolves.
bool TweenTarget::Alive() const
{
    switch (kind)
    {
    case Kind::None:
    case Kind::Key:
        return true;
    case Kind::Object:
        return Object::Resolve(index, generation) != nullptr;
    case Kind::Component:
    {
        const Object* object = Object::Resolve(index, generation);
        // The static cast holds because the constructor recorded this kind from a dynamic cast,
        // and a matching generation means it is the same object.
        return object && !static_cast<const Component*>(object)->IsDestroyRequested();
    }
    case Kind::GameObject:
    {
        const Object* object = Object::Resolve(index, generation);
        return object && !static_cast<const GameObject*>(object)->IsDestroyRequested();
    }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Handles

TweenHandle::TweenHandle(TweenManager& owner, uint32_t slotIndex, uint32_t slotGeneration)
    : manager(&owner), slot(slotIndex), generation(slotGeneration)
{
}

// Null when the manager is gone or the slot no longer holds this generation. Callers test the
// result before each use and do not store it.
detail::TweenCore* TweenHandle::Core() const
{
    TweenManager* owner = manager.Get();
    return owner ? owner->Find(slot, generation) : nullptr;
}

bool TweenHandle::IsActive() const
{
    return Core() != nullptr;
}

bool TweenHandle::IsPlaying() const
{
    const detail::TweenCore* core = Core();
    if (!core || core->complete) return false;
    // A nested tween has no pause state of its own that counts, so the outermost sequence decides.
    // An unfinished child of a paused sequence reads as not playing; under a running one it reads
    // as playing even before its turn comes.
    const detail::TweenCore* top = core;
    while (top->parent)
        top = top->parent;
    return top->playing && !top->complete;
}

bool TweenHandle::IsComplete() const
{
    const detail::TweenCore* core = Core();
    return core && core->complete;
}

bool TweenHandle::IsStarted() const
{
    const detail::TweenCore* core = Core();
    return core && core->started;
}

bool TweenHandle::IsNested() const
{
    const detail::TweenCore* core = Core();
    return core && core->parent;
}

double TweenHandle::Elapsed() const
{
    const detail::TweenCore* core = Core();
    return core ? core->elapsed : 0.0;
}

double TweenHandle::Duration() const
{
    const detail::TweenCore* core = Core();
    return core ? core->duration : 0.0;
}

double TweenHandle::FullDuration() const
{
    const detail::TweenCore* core = Core();
    return core ? core->Span() : 0.0;
}

int TweenHandle::CompletedLoops() const
{
    const detail::TweenCore* core = Core();
    if (!core) return 0;
    // The core's counter can exceed an int, so the result is capped: 3,000,000,000 loops read as
    // 2,147,483,647.
    return core->completedLoops > INT32_MAX ? INT32_MAX : static_cast<int>(core->completedLoops);
}

void TweenHandle::Kill(bool complete)
{
    // Passes the handle itself rather than the core, and makes no nested check here, unlike the
    // calls below.
    if (TweenManager* owner = manager.Get()) owner->Kill(*this, complete);
}

void TweenHandle::Complete()
{
    detail::TweenCore* core = Core();
    // The manager is used without a check because a non-null core can only have come from a live
    // one. The same holds in the three calls that follow.
    if (core && !manager->NestedRefused(*core, "completed")) manager->CompleteCore(*core);
}

void TweenHandle::Pause()
{
    detail::TweenCore* core = Core();
    if (core && !manager->NestedRefused(*core, "paused")) core->playing = false;
}

void TweenHandle::Play()
{
    detail::TweenCore* core = Core();
    // Only sets the flag. A completed tween stays complete and IsPlaying still reads false, so
    // replaying it takes Restart.
    if (core && !manager->NestedRefused(*core, "played")) core->playing = true;
}

void TweenHandle::Restart()
{
    detail::TweenCore* core = Core();
    if (core && !manager->NestedRefused(*core, "restarted")) manager->RestartCore(*core);
}

void TweenHandle::DoSetDelay(float seconds) const
{
    detail::TweenCore* core = Core();
    if (core && !TimingLocked(*core)) core->delay = Seconds(seconds);
}

void TweenHandle::DoSetEase(Ease ease, float overshoot) const
{
    detail::TweenCore* core = Core();
    // Sequences drop the ease silently, as their clock runs linearly. No timing lock applies here,
    // so an ordinary tween accepts a new ease even after it has started.
    if (!core || core->AsSequence()) return;
    core->ease = ease;
    // A NaN or infinite overshoot would spread through the back curves into the tweened value, so
    // the default replaces it.
    core->overshoot = std::isfinite(overshoot) ? overshoot : DEFAULT_OVERSHOOT;
}

void TweenHandle::DoSetLoops(int loops, LoopType type) const
{
    detail::TweenCore* core = Core();
    if (!core || TimingLocked(*core)) return;
    // Any negative count is stored as -1, meaning endless, and 0 becomes 1: -3 gives -1, 0 gives
    // 1, 4 gives 4.
    core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    // A timeline has no change of its own to add up, so incremental loops of a sequence restart.
    core->loopType = core->AsSequence() && type == LoopType::Incremental ? LoopType::Restart : type;
}

void TweenHandle::DoSetRelative(bool relative) const
{
    if (detail::TweenCore* core = Core()) core->relative = relative;
}

void TweenHandle::DoSetSpeedBased(bool speedBased) const
{
    detail::TweenCore* core = Core();
    // The sequence test comes before the lock test, so a nested sequence is skipped without a
    // warning.
    if (core && !core->AsSequence() && !TimingLocked(*core)) core->speedBased = speedBased;
}

void TweenHandle::DoSetUnscaled(bool unscaled) const
{
    if (detail::TweenCore* core = Core()) core->unscaled = unscaled;
}

void TweenHandle::DoSetId(int id) const
{
    if (detail::TweenCore* core = Core())
    {
        // A tween carries one kind of id at a time, so setting one clears the other. The flags,
        // not the values, tell which is set, which leaves 0 usable as an id.
        core->intId = id;
        core->hasIntId = true;
        core->textId.clear();
        core->hasTextId = false;
    }
}

void TweenHandle::DoSetId(std::string id) const
{
    if (detail::TweenCore* core = Core())
    {
        core->textId = std::move(id);
        core->hasTextId = true;
        core->intId = 0;
        core->hasIntId = false;
    }
}

void TweenHandle::DoSetTarget(const TweenTarget& target) const
{
    if (detail::TweenCore* core = Core()) core->target = target;
}

void TweenHandle::DoSetAutoKill(bool autoKill) const
{
    if (detail::TweenCore* core = Core()) core->autoKill = autoKill;
}

// Replaces any callback set before rather than adding to it, as do the other callback setters
// below.
void TweenHandle::DoOnStart(std::function<void()> call) const
{
    if (detail::TweenCore* core = Core()) core->onStart = std::move(call);
}

void TweenHandle::DoOnUpdate(std::function<void()> call) const
{
    if (detail::TweenCore* core = Core()) core->onUpdate = std::move(call);
}

void TweenHandle::DoOnStepComplete(std::function<void()> call) const
{
    if (detail::TweenCore* core = Core()) core->onStepComplete = std::move(call);
}

void TweenHandle::DoOnComplete(std::function<void()> call) const
{
    if (detail::TweenCore* core = Core()) core->onComplete = std::move(call);
}

void TweenHandle::DoOnKill(std::function<void()> call) const
{
    if (detail::TweenCore* core = Core()) core->onKill = std::move(call);
}

// ---------------------------------------------------------------------------------------------------------
// Typed tweens

template <class T> Tweener<T>& Tweener<T>::From(const T& start, bool jumpNow)
{
    // The cast is unchecked: it relies on TweenManager, the only class given access to the private
    // constructor, pairing a Tweener<T> with a TypedCore<T>.
    if (auto* core = static_cast<detail::TypedCore<T>*>(this->Core()))
    {
        // Writing the start value can throw. The error is logged and goes no further, so the rest
        // of the option chain still applies.
        try
        {
            core->SetFrom(start, jumpNow);
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("A tween's start value could not be written: ") + e.what());
        }
        catch (...)
        {
            Log::Error("A tween's start value could not be written");
        }
    }
    return *this;
}

// From is defined in this source rather than the header, so each value type needs its own
// instantiation here; using From with another type would fail to link.
template class Tweener<float>;
template class Tweener<double>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Vector4>;
template class Tweener<Color>;
template class Tweener<Quaternion>;

} // namespace engine
