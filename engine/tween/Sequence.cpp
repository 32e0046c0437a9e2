/*
 * Builds a sequence's timeline one entry at a time. Each call resolves the core, checks that it
 * can still be edited, works out a start time and hands the entry to Place; a tween must first be
 * adopted through the manager. A refused call places nothing but still returns the sequence, so a
 * chain carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace engine
{
namespace
{
// Negative, NaN and infinite times become 0, so Insert(-1, tween) places at the start.
double Seconds(float value)
{
    return std::isfinite(value) && value > 0.0f ? static_cast<double>(value) : 0.0;
}

// A dead handle gives null silently, while a sequence that is no longer editable also logs a
// warning naming the call.
detail::SequenceCore* EditableCore(detail::TweenCore* core, const char* how)
{
    detail::SequenceCore* sequence = core ? core->AsSequence() : nullptr;
    if (!sequence) return nullptr;
    if (!sequence->Editable())
    {
        Log::Warning(std::string("Sequence.") + how + " refused: the sequence has already started");
        return nullptr;
    }
    return sequence;
}

// The length is measured here, once, so delay, loops and speed have to be set before the tween is
// added.
detail::SequenceCore::Entry TweenEntry(detail::TweenCore& tween, double at)
{
    detail::SequenceCore::Entry entry;
    entry.kind = detail::SequenceCore::EntryKind::Tween;
    entry.at = at;
    entry.span = tween.Span();
    entry.tween = &tween;
    return entry;
}
} // namespace

Sequence& Sequence::Append(const TweenHandle& tween)
{
    detail::SequenceCore* sequence = EditableCore(Core(), "Append");
    // Adopt has to come first: the tween's core is dereferenced unchecked, which counts on Adopt
    // accepting only live tweens. The manager needs no check, because a non-null sequence was
    // found through it.
    if (sequence && manager->Adopt(*sequence, tween, "Append"))
        sequence->Place(TweenEntry(*tween.Core(), sequence->End()), false);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween)
{
    detail::SequenceCore* sequence = EditableCore(Core(), "Join");
    // After appending tweens of 1 s and 2 s, the last start is 1, so the joined tween also starts
    // at 1.
    if (sequence && manager->Adopt(*sequence, tween, "Join"))
        sequence->Place(TweenEntry(*tween.Core(), sequence->lastStart), false);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween)
{
    detail::SequenceCore* sequence = EditableCore(Core(), "Insert");
    if (sequence && manager->Adopt(*sequence, tween, "Insert"))
        sequence->Place(TweenEntry(*tween.Core(), Seconds(at)), false);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween)
{
    detail::SequenceCore* sequence = EditableCore(Core(), "Prepend");
    if (sequence && manager->Adopt(*sequence, tween, "Prepend"))
    {
        detail::TweenCore& child = *tween.Core();
        // Shifting comes before placing, or the new tween would be moved too. With a 0.5 s child,
        // an entry at 1 moves to 1.5 and the child takes 0.
        sequence->Shift(child.Span());
        sequence->Place(TweenEntry(child, 0.0), true);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (detail::SequenceCore* sequence = EditableCore(Core(), "AppendInterval"))
    {
        detail::SequenceCore::Entry entry;
        entry.kind = detail::SequenceCore::EntryKind::Interval;
        entry.at = sequence->End();
        entry.span = Seconds(seconds);
        sequence->Place(std::move(entry), false);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (detail::SequenceCore* sequence = EditableCore(Core(), "PrependInterval"))
    {
        // The cleaned length is used for both the shift and the entry, so the gap opened matches
        // the pause exactly.
        const double span = Seconds(seconds);
        sequence->Shift(span);
        detail::SequenceCore::Entry entry;
        entry.kind = detail::SequenceCore::EntryKind::Interval;
        entry.span = span;
        sequence->Place(std::move(entry), true);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call)
{
    if (detail::SequenceCore* sequence = EditableCore(Core(), "AppendCallback"))
    {
        // No span is set, as a callback marks a moment and takes up no time.
        detail::SequenceCore::Entry entry;
        entry.kind = detail::SequenceCore::EntryKind::Callback;
        entry.at = sequence->End();
        entry.call = std::move(call);
        sequence->Place(std::move(entry), false);
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> call)
{
    if (detail::SequenceCore* sequence = EditableCore(Core(), "InsertCallback"))
    {
        detail::SequenceCore::Entry entry;
        entry.kind = detail::SequenceCore::EntryKind::Callback;
        entry.at = Seconds(at);
        entry.call = std::move(call);
        sequence->Place(std::move(entry), false);
    }
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> call)
{
    if (detail::SequenceCore* sequence = EditableCore(Core(), "PrependCallback"))
    {
        // Unlike the other prepends there is no Shift, since a callback needs no room.
        detail::SequenceCore::Entry entry;
        entry.kind = detail::SequenceCore::EntryKind::Callback;
        entry.call = std::move(call);
        sequence->Place(std::move(entry), true);
    }
    return *this;
}

} // namespace engine
