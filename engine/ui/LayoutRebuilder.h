#pragma once

#include "engine/object/Handle.h"

#include <vector>

namespace engine
{

class LayoutGroup;
class RectTransform;
class World;

/// Runs layout passes. Changes that affect a layout (a group's settings, a child's size, text, a group
/// switched off and on, children added, removed, moved or (de)activated) mark the topmost layout root
/// above them; marked roots are laid out before pointer events are handled each frame, at the end of each
/// frame, whenever a scroll view reads or sets its position, and on ForceRebuildLayoutImmediate.
///
/// A pass over a root works out sizes children first and then sets rectangles parents first, widths before
/// heights, as the layout components describe.
class LayoutRebuilder
{
public:
    /// The world's rebuilder (made with the world's interface state on first use).
    static LayoutRebuilder& Of(World& world);
    /// The world's rebuilder if any interface exists yet, else null.
    static LayoutRebuilder* Find(World& world);

    /// An idle rebuilder (the world's interface state makes one).
    LayoutRebuilder() = default;

    /// Marks the layout that rect belongs to: the topmost chain of enabled layout groups above it, or rect
    /// itself when it controls its own layout. Ignored while a pass runs (the pass covers it) and for rects
    /// that no layout touches.
    void MarkLayoutForRebuild(RectTransform& rect);
    /// Lays out every marked root now (parents' roots first). Also notices groups whose children changed.
    void RebuildDirty();
    /// Lays out rect's subtree now, with rect as the root.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    /// Whether a pass is running.
    bool IsRebuilding() const { return rebuilding > 0; }
    /// How many roots wait for a pass.
    size_t PendingCount() const { return dirty.size(); }

    /// A group that is active and enabled (its children are watched for changes).
    void Register(LayoutGroup& group);
    /// A group that stopped being active and enabled.
    void Unregister(LayoutGroup& group);

private:
    void Rebuild(RectTransform& root);

    std::vector<Handle<RectTransform>> dirty;
    std::vector<Handle<RectTransform>> working;
    std::vector<Handle<LayoutGroup>> groups;
    int rebuilding = 0;
};

} // namespace engine
