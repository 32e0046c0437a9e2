/*
 * Combines the groups on an object and its ancestors to tell whether it may be used, whether it
 * takes pointer hits and how opaque it is. The three static queries share one upward walk and
 * cache nothing, so each call sees the current hierarchy. Changes that affect interaction are
 * pushed to the selectables below, while a new alpha simply waits for the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(CanvasGroup);

namespace
{

// Walks the active and enabled groups from object up, stopping after one that ignores its parents.
template <class F> void ForEachGroup(const GameObject& object, F&& visit)
{
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    {
        bool stop = false;
        for (const auto& component : t->GetGameObject().Components())
        {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->IsActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->IgnoreParentGroups();
        }
        // Tested only after the whole object was scanned, so other groups beside the ignoring one
        // still count.
        if (stop) return;
    }
}

} // namespace

void CanvasGroup::SetAlpha(float value)
{
    // NaN is caught first because comparisons with it are false, which a clamp cannot be relied on
    // to handle.
    alpha = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
}

void CanvasGroup::SetInteractable(bool value)
{
    if (interactable == value) return;
    interactable = value;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    if (ignoreParentGroups == value) return;
    ignoreParentGroups = value;
    NotifySelectables();
}

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    bool allowed = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group)
                 {
                     // Plain assignment is enough: the first refusal ends the walk, and with no
                     // group the answer stays true.
                     allowed = group.Interactable();
                     return allowed;
                 });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object)
{
    bool allowed = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group)
                 {
                     allowed = group.BlocksRaycasts();
                     return allowed;
                 });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object)
{
    // Two nested groups of 0.5 give 0.25, or 0.5 if the inner one ignores its parents.
    float product = 1.0f;
    ForEachGroup(object,
                 [&](const CanvasGroup& group)
                 {
                     product *= group.Alpha();
                     return true;
                 });
    return product;
}

void CanvasGroup::NotifySelectables()
{
    if (!GetGameObject().ActiveInHierarchy() || IsDestroyRequested()) return;
    for (Selectable* selectable : GetGameObject().GetComponentsInChildren<Selectable>())
        selectable->RefreshState();
}

void CanvasGroup::OnEnable()
{
    NotifySelectables();
}

void CanvasGroup::OnDisable()
{
    NotifySelectables();
}

} // namespace engine
