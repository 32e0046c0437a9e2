#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine
{

/// A control that raises OnClick when tapped. A tap reaches the listeners only while the button may be used
/// (IsInteractable: active and enabled, its own flag, every canvas group above it interactable).
class Button final : public Selectable, public IPointerClickHandler
{
    SILK_TYPE(Button)

    /// The click notice: Add a listener, Remove one, Clear them all.
    Event<>& OnClick() { return onClick; }
    /// Adds a click listener.
    Connection AddListener(Event<>::Handler handler) { return onClick.Add(std::move(handler)); }
    /// Adds a click listener that lives as long as owner.
    Connection AddListener(const Object* owner, Event<>::Handler handler)
    {
        return onClick.Add(owner, std::move(handler));
    }
    /// Removes every click listener.
    void RemoveAllListeners() { onClick.Clear(); }
    /// Replaces every click listener by this one.
    Connection ReplaceListeners(Event<>::Handler handler)
    {
        onClick.Clear();
        return onClick.Add(std::move(handler));
    }
    /// How many listeners a click would reach.
    size_t ListenerCount() const { return onClick.SubscriberCount(); }

    /// A click from code (tests, the tenth-tap rule): raises OnClick when the button may be used, exactly
    /// as a tap would; returns whether it did.
    bool Click();

    /// A tap: Click for the primary button.
    void OnPointerClick(PointerEventData& data) override;

    /// Authored fields.
    template <class V> void Fields(V& v) { SelectableFields(v); }

private:
    Event<> onClick;
};

} // namespace engine
