/*
 * Writes a price to a widget tied to one currency, so a caller can offer it any price and only a
 * matching one is shown.
 */
#include "game/ui/components/PriceUI.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace UI::Components
{

void PriceUI::Init(const Currency::CurrencyPrice& price)
{
    // A mismatch does not hide the object either: a price shown earlier stays visible with its old
    // count.
    if (price.Currency != currency) return;
    SetActive(true);
    const std::string text = engine::Format("{0}", price.Count);
    if (engine::Text* label = priceText.Get()) label->SetText(text);
    if (engine::Text* shadow = priceTextShadow.Get()) shadow->SetText(text);
}

void PriceUI::SetActive(bool value)
{
    if (engine::GameObject* object = priceObject.Get()) object->SetActive(value);
}

} // namespace UI::Components
