/*
 * Fills a spider card from the values its caller hands in. The base set-up makes the house markers
 * once, then sets both sprites and the tap on each call; the unlock card runs that set-up before
 * it adds its offer and price. Each part is tested before use, so a card with one part unset still
 * gets the others.
 */
#include "game/ui/dialogs/choosespider/SpiderSelection.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/World.h"

#include <string>

namespace UI::Dialogs::ChooseSpider
{

SILK_REGISTER_COMPONENT(SpiderSelection);
SILK_REGISTER_COMPONENT(SpiderUnlockSelection);

void SpiderSelection::Init(const std::string& backgroundSprite, const std::string& spiderIcon, int limit,
                           std::function<void()> clickAction)
{
    if (_firstInit)
    {
        _firstInit = false;
        // The given marker counts as the first, so a limit of 3 adds two copies and a limit of 1
        // or 0 adds none.
        const engine::GameObject* marker = house.Get();
        engine::Transform* parent = housesParent.Get();
        if (marker && parent)
            for (int k = 1; k < limit; ++k)
                GetWorld().Instantiate(*marker, parent);
    }
    if (engine::Image* image = background.Get()) image->SetSprite(backgroundSprite);
    if (engine::Image* image = icon.Get()) image->SetSprite(spiderIcon);
    if (engine::Button* tap = button.Get())
    {
        // Clearing first keeps a repeated set-up from stacking taps; an empty action leaves the
        // card without one.
        tap->RemoveAllListeners();
        if (clickAction) tap->AddListener(std::move(clickAction));
    }
}

int SpiderSelection::HousesCount() const
{
    const engine::Transform* parent = housesParent.Get();
    return parent ? static_cast<int>(parent->ChildCount()) : 0;
}

void SpiderSelection::OnDestroy()
{
    if (engine::Button* tap = button.Get()) tap->RemoveAllListeners();
}

void SpiderUnlockSelection::Init(const std::string& backgroundSprite, const std::string& spiderIcon, int limit,
                                 std::function<void()> clickAction, int price, bool unlocked)
{
    SpiderSelection::Init(backgroundSprite, spiderIcon, limit, std::move(clickAction));
    if (engine::GameObject* offer = unlockButton.Get()) offer->SetActive(!unlocked);
    const std::string text = std::to_string(price);
    if (engine::Text* main = unlockPrice.Get()) main->SetText(text);
    if (engine::Text* shadow = unlockPriceShadow.Get()) shadow->SetText(text);
}

} // namespace UI::Dialogs::ChooseSpider
