#pragma once

#include "engine/scene/GameObject.h"

namespace engine
{

/// Settings shared by an element and everything below it: an alpha that multiplies into every graphic
/// below, whether the selectables below may be used, and whether the elements below take pointer hits. Each
/// is combined with the groups further up, unless the group ignores parent groups. A group that is switched
/// off (its enabled flag) has no effect.
class CanvasGroup final : public Component
{
    SILK_TYPE(CanvasGroup)

    /// The group's alpha, 0..1.
    float Alpha() const { return alpha; }
    /// Sets the alpha, clamped to 0..1 (NaN counts as 0).
    void SetAlpha(float value);
    /// Whether selectables below may be used.
    bool Interactable() const { return interactable; }
    /// Sets whether selectables below may be used (they show their disabled look when not).
    void SetInteractable(bool value);
    /// Whether the elements below take pointer hits.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    /// Sets whether the elements below take pointer hits.
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    /// Whether the groups above are left out of this group's subtree.
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    /// Sets whether the groups above are left out.
    void SetIgnoreParentGroups(bool value);

    /// Whether the groups on object and above it let its selectables be used.
    static bool AllowsInteraction(const GameObject& object);
    /// Whether the groups on object and above it let it take pointer hits.
    static bool AllowsRaycasts(const GameObject& object);
    /// The product of the alphas of the groups on object and above it.
    static float EffectiveAlpha(const GameObject& object);

    /// The selectables below update their look.
    void OnEnable() override;
    /// The selectables below update their look.
    void OnDisable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }

private:
    void NotifySelectables();

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine
