/*
 * Collects the layout roots that need work and runs passes over their subtrees. Marking climbs
 * from a changed rectangle through parents with an active layout group and stores the topmost one
 * once. RebuildDirty first polls the registered groups for changed children, then sorts the marked
 * roots by depth and rebuilds each. A rebuild calculates and sets widths before it calculates
 * heights, so a height can depend on a width already set. The rebuilding counter makes marks
 * raised by the pass's own writes go nowhere.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine
{

namespace
{

template <class I> bool HasActive(const GameObject& object)
{
    for (const auto& component : object.Components())
    {
        if (dynamic_cast<const I*>(component.get()) && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Counts disabled components too, so Calculate still descends through an object whose group is
// switched off.
template <class I> bool HasAny(const GameObject& object)
{
    for (const auto& component : object.Components())
    {
        if (dynamic_cast<const I*>(component.get())) return true;
    }
    return false;
}

// Counts the ancestors: 0 for a transform without a parent, 2 for a grandchild of one.
int Depth(const Transform& transform)
{
    int depth = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent())
        ++depth;
    return depth;
}

enum class Pass
{
    Horizontal,
    Vertical,
};

// Sizes are worked out children first: a parent's needs depend on its children's.
void Calculate(RectTransform& rect, Pass pass)
{
    GameObject& object = rect.GetGameObject();
    // Below an object with no layout part the children are roots of their own.
    if (!HasActive<ILayoutElement>(object) && !HasAny<ILayoutGroup>(object)) return;
    for (Transform* child : rect.GetTransform().Children())
    {
        if (auto* childRect = child->GetGameObject().GetComponent<RectTransform>())
            Calculate(*childRect, pass);
    }
    // Goes by index and reads the size again each round, because element code runs inside the loop
    // and no iterator is held across it.
    for (size_t i = 0; i < object.Components().size(); ++i)
    {
        Component* component = object.Components()[i].get();
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !component->IsActiveAndEnabled()) continue;
        World::Guard(*component,
                     pass == Pass::Horizontal ? "CalculateLayoutInputHorizontal"
                                              : "CalculateLayoutInputVertical",
                     [&]
                     {
                         if (pass == Pass::Horizontal)
                             element->CalculateLayoutInputHorizontal();
                         else
                             element->CalculateLayoutInputVertical();
                     });
    }
}

void RunController(Component& component, ILayoutController& controller, Pass pass)
{
    World::Guard(component, pass == Pass::Horizontal ? "SetLayoutHorizontal" : "SetLayoutVertical",
                 [&]
                 {
                     if (pass == Pass::Horizontal)
                         controller.SetLayoutHorizontal();
                     else
                         controller.SetLayoutVertical();
                 });
}

// Rectangles are set parents first: a child's place depends on its parent's size.
void Control(RectTransform& rect, Pass pass)
{
    GameObject& object = rect.GetGameObject();
    // The walk ends here, so groups further down are not reached from this root; they are laid out
    // when marked as roots themselves.
    if (!HasActive<ILayoutController>(object)) return;
    // Self-sizing first, so the groups on the same object place children in the final size.
    for (int round = 0; round < 2; ++round)
    {
        for (size_t i = 0; i < object.Components().size(); ++i)
        {
            Component* component = object.Components()[i].get();
            auto* controller = dynamic_cast<ILayoutController*>(component);
            if (!controller || !component->IsActiveAndEnabled()) continue;
            const bool self = dynamic_cast<ILayoutSelfController*>(component) != nullptr;
            if (self == (round == 0)) RunController(*component, *controller, pass);
        }
    }
    for (Transform* child : rect.GetTransform().Children())
    {
        if (auto* childRect = child->GetGameObject().GetComponent<RectTransform>()) Control(*childRect, pass);
    }
}

} // namespace

LayoutRebuilder& LayoutRebuilder::Of(World& world)
{
    return CanvasSystem::Of(world).Layouts();
}

LayoutRebuilder* LayoutRebuilder::Find(World& world)
{
    CanvasSystem* system = world.FindService<CanvasSystem>();
    return system ? &system->Layouts() : nullptr;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    if (rebuilding > 0) return;
    RectTransform* root = &rect;
    // If a panel and a row inside it both have active groups, marking a label in the row climbs to
    // the panel. A parent without an active group ends the climb, even if there are groups above
    // it.
    for (;;)
    {
        RectTransform* parent = root->ParentRect();
        if (!parent || !HasActive<ILayoutGroup>(parent->GetGameObject())) break;
        root = parent;
    }
    if (root == &rect && !HasActive<ILayoutController>(rect.GetGameObject())) return;
    const Handle<RectTransform> handle(root);
    // A root marked several times before the next pass is laid out once.
    if (std::find(dirty.begin(), dirty.end(), handle) == dirty.end()) dirty.push_back(handle);
}

void LayoutRebuilder::RebuildDirty()
{
    if (rebuilding > 0) return;
    for (const Handle<LayoutGroup>& handle : groups)
    {
        // ChildrenChanged is tested last because it updates the snapshot; a group that is not
        // active keeps its old one. SetDirty adds to dirty and leaves groups alone, so this loop
        // stays valid.
        LayoutGroup* group = handle.Get();
        if (group && group->IsActiveAndEnabled() && group->ChildrenChanged()) group->SetDirty();
    }
    if (dirty.empty()) return;
    working.swap(dirty);
    dirty.clear();
    // A shallow root's pass may resize a deeper one, so the shallow one goes first. Roots of equal
    // depth keep the order in which they were marked, and dead handles sort as depth 0 and are
    // skipped below.
    std::stable_sort(working.begin(), working.end(),
                     [](const Handle<RectTransform>& a, const Handle<RectTransform>& b)
                     {
                         const RectTransform* ra = a.Get();
                         const RectTransform* rb = b.Get();
                         return (ra ? Depth(ra->GetTransform()) : 0) < (rb ? Depth(rb->GetTransform()) : 0);
                     });
    for (const Handle<RectTransform>& handle : working)
    {
        // Resolved only now, since an earlier rebuild in this loop may have destroyed or
        // deactivated the root. The mark of an inactive root is dropped; a layout group marks
        // itself again in OnEnable.
        RectTransform* root = handle.Get();
        if (root && !root->IsDestroyRequested() && root->GetGameObject().ActiveInHierarchy()) Rebuild(*root);
    }
    working.clear();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    LayoutRebuilder::Of(rect.GetWorld()).Rebuild(rect);
}

// Rebuilding is a counter because a forced rebuild may start inside a running pass: it goes 1, 2,
// 1, and marks stay ignored until the outer pass ends. A root forced this way keeps its entry in
// dirty, if it had one, and is laid out again by RebuildDirty.
void LayoutRebuilder::Rebuild(RectTransform& root)
{
    ++rebuilding;
    Calculate(root, Pass::Horizontal);
    Control(root, Pass::Horizontal);
    Calculate(root, Pass::Vertical);
    Control(root, Pass::Vertical);
    --rebuilding;
}

void LayoutRebuilder::Register(LayoutGroup& group)
{
    const Handle<LayoutGroup> handle(&group);
    if (std::find(groups.begin(), groups.end(), handle) == groups.end()) groups.push_back(handle);
}

// Dead handles are removed from groups only here; RebuildDirty just passes over them.
void LayoutRebuilder::Unregister(LayoutGroup& group)
{
    const Handle<LayoutGroup> handle(&group);
    groups.erase(std::remove(groups.begin(), groups.end(), handle), groups.end());
    // Drop entries whose group is gone while we are here.
    groups.erase(
        std::remove_if(groups.begin(), groups.end(), [](const Handle<LayoutGroup>& h) { return !h; }),
        groups.end());
}

} // namespace engine
