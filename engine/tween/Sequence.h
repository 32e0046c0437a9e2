#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace engine
{

/// A timeline of tweens, pauses and calls that plays as one tween. Each entry sits at a time on the
/// sequence's clock; the sequence's end is the latest end of its entries. A tween placed in a sequence is
/// driven by it (its own update mode is ignored, its timing is fixed from then on) and dies with it. Entries
/// can only be added before the sequence first updates, and a sequence placed inside another is final.
/// The sequence itself takes every option of a tween except the ease: its clock runs linearly.
class Sequence final : public TweenBuilder<Sequence>
{
public:
    /// An empty handle.
    Sequence() = default;

    /// Places a tween at the sequence's current end (the latest end of everything so far, inserted entries
    /// included).
    Sequence& Append(const TweenHandle& tween);
    /// Places a tween at the start time of the last entry added, so that they run side by side.
    Sequence& Join(const TweenHandle& tween);
    /// Places a tween at a time from the sequence's start.
    Sequence& Insert(float at, const TweenHandle& tween);
    /// Places a tween at the start, moving everything already there later by its length.
    Sequence& Prepend(const TweenHandle& tween);
    /// Adds a pause at the current end.
    Sequence& AppendInterval(float seconds);
    /// Adds a pause at the start, moving everything later.
    Sequence& PrependInterval(float seconds);
    /// Adds a call at the current end.
    Sequence& AppendCallback(std::function<void()> call);
    /// Adds a call at a time from the sequence's start (past the end it lengthens the sequence).
    Sequence& InsertCallback(float at, std::function<void()> call);
    /// Adds a call at the start, moving nothing.
    Sequence& PrependCallback(std::function<void()> call);

private:
    friend class TweenManager;
    Sequence(TweenManager& owner, uint32_t slotIndex, uint32_t slotGeneration)
        : TweenBuilder<Sequence>(owner, slotIndex, slotGeneration)
    {
    }
};

} // namespace engine
