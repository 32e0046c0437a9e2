#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/util/Currency.h"

namespace UI::Components
{

/// The price shown for one currency on a row or a button: its count written to a text and its shadow, on
/// an object that shows or hides the whole price. A plain record inside the component that owns it.
class PriceUI
{
public:
    /// Shows the price when it is in this widget's currency: both texts get its count; a price in another
    /// currency leaves the widget as it is.
    void Init(const Currency::CurrencyPrice& price);
    /// Shows or hides the price object.
    void SetActive(bool value);

    /// The currency this widget shows.
    Currency::Currency currency = Currency::Currency::Meat;
    /// The count.
    engine::Handle<engine::Text> priceText;
    /// The count's shadow.
    engine::Handle<engine::Text> priceTextShadow;
    /// The object that shows the price.
    engine::Handle<engine::GameObject> priceObject;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("currency", currency);
        v("priceText", priceText);
        v("priceTextShadow", priceTextShadow);
        v("priceObject", priceObject);
    }
};

} // namespace UI::Components
