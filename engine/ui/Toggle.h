#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine
{

/// An on/off control: a tap flips isOn while it may be used; its check mark graphic shows only when on.
class Toggle final : public Selectable, public IPointerClickHandler
{
    SILK_TYPE(Toggle)

    /// Whether it is on.
    bool IsOn() const { return isOn; }
    /// Turns it on or off; a change raises OnValueChanged.
    void SetIsOn(bool value);
    /// Turns it on or off without raising anything.
    void SetIsOnWithoutNotify(bool value);
    /// Raised with the new value when it changes.
    Event<bool>& OnValueChanged() { return onValueChanged; }

    /// The check mark graphic shown when on.
    Graphic* CheckGraphic() const { return graphic.Get(); }
    /// Sets the check mark graphic.
    void SetCheckGraphic(Graphic* value);

    /// A tap flips the value when usable.
    void OnPointerClick(PointerEventData& data) override;
    /// Shows the check mark as the value says.
    void OnEnable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        SelectableFields(v);
        v("isOn", isOn);
        v("graphic", graphic);
    }

private:
    void ShowValue();

    bool isOn = true;
    Handle<Graphic> graphic;
    Event<bool> onValueChanged;
};

} // namespace engine
