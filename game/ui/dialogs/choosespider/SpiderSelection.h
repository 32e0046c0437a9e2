#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace UI::Dialogs::ChooseSpider
{

/// One spider card: its background and icon, the tap, and one house marker per army place the kind
/// needs (made at the first set-up only).
class SpiderSelection : public engine::Component
{
    SILK_TYPE(SpiderSelection)

    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Button> button;
    /// Parent of the house markers.
    engine::Handle<engine::Transform> housesParent;
    /// One house marker, copied for every further army place.
    engine::Handle<engine::GameObject> house;

    template <class V> void Fields(V& v)
    {
        v("background", background);
        v("icon", icon);
        v("button", button);
        v("housesParent", housesParent);
        v("house", house);
        v("_firstInit", _firstInit);
    }

    /// At the first call only, makes `limit` house markers in all; then sets both sprites and makes the
    /// tap run `clickAction` alone.
    void Init(const std::string& backgroundSprite, const std::string& spiderIcon, int limit,
              std::function<void()> clickAction);
    /// How many house markers the card shows.
    int HousesCount() const;

    /// Removes the tap's listeners.
    void OnDestroy() override;

protected:
    bool _firstInit = true;
};

/// A card that can also offer the unlock of its kind for a price.
class SpiderUnlockSelection : public SpiderSelection
{
    SILK_TYPE(SpiderUnlockSelection)

    engine::Handle<engine::GameObject> unlockButton;
    engine::Handle<engine::Text> unlockPrice;
    engine::Handle<engine::Text> unlockPriceShadow;

    template <class V> void Fields(V& v)
    {
        SpiderSelection::Fields(v);
        v("unlockButton", unlockButton);
        v("unlockPrice", unlockPrice);
        v("unlockPriceShadow", unlockPriceShadow);
    }

    /// The card's set-up, then the unlock offer shown when not unlocked, with the price on both texts.
    void Init(const std::string& backgroundSprite, const std::string& spiderIcon, int limit,
              std::function<void()> clickAction, int price, bool unlocked);
};

} // namespace UI::Dialogs::ChooseSpider
