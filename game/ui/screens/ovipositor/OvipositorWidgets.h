#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/ui/components/PriceUI.h"
#include "game/ui/dialogs/choosespider/SpiderSelection.h"

#include <functional>
#include <string>
#include <vector>

class HealthHandler;
namespace Currency
{
struct CurrencyPrice;
}

namespace UI::Screens::Ovipositor
{

/// The title and card container of one spider group on the egg-laying screen.
class GroupContainer : public engine::Component
{
    SILK_TYPE(GroupContainer)

    engine::Handle<engine::Text> groupName;
    engine::Handle<engine::Image> titleBackground;
    engine::Handle<engine::GameObject> line;
    /// Where the group's buttons go.
    engine::Handle<engine::Transform> Container;

    template <class V> void Fields(V& v)
    {
        v("groupName", groupName);
        v("titleBackground", titleBackground);
        v("line", line);
        v("Container", Container);
    }

    /// The group's title and its background.
    void Init(const std::string& group, const std::string& titleBackgroundSprite);
    /// The last group shows no separator.
    void DisableLine();
};

/// A spider kind on the egg-laying screen: its army-place houses, its unlock offer, and the lock look with
/// the level it opens at while the player is below it.
class SpiderButton : public Dialogs::ChooseSpider::SpiderUnlockSelection
{
    SILK_TYPE(SpiderButton)

    engine::Handle<engine::GameObject> lockPart;
    engine::Handle<engine::Text> unlockLevel;
    engine::Handle<engine::Text> unlockLevelShadow;

    template <class V> void Fields(V& v)
    {
        SpiderUnlockSelection::Fields(v);
        v("lockPart", lockPart);
        v("unlockLevel", unlockLevel);
        v("unlockLevelShadow", unlockLevelShadow);
    }

    /// Within reach (`couldUnlock`): the card's look and tap, the unlock offer when not unlocked. Out of
    /// reach: the lock look with `unlockText` and no tap. The look follows every call, so a player level
    /// that falls and rises again shows the right one.
    void Init(const std::string& backgroundSprite, const std::string& spiderIcon, int limit,
              std::function<void()> tap, int price, bool unlocked, bool couldUnlock,
              const std::string& unlockText);
};

/// A pooled picture of one queued kind.
class SlotItem : public PoolingSystem::PoolableObject
{
    SILK_TYPE(SlotItem)

    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> icon;

    template <class V> void Fields(V& v)
    {
        v("background", background);
        v("icon", icon);
    }

    /// Shows the kind's group background and icon.
    void Init(const std::string& backgroundSprite, const std::string& iconSprite);
};

/// One place of the build-queue row.
class Slot : public engine::Component
{
    SILK_TYPE(Slot)

    /// The items' pool.
    PoolingSystem::PoolController* poolController = nullptr;
    engine::Handle<engine::Image> background;
    std::string activeSprite;
    std::string disabledSprite;
    /// The slot toward the ovipositor; null for the first.
    engine::Handle<Slot> nextSlot;
    /// Where an item moving on goes.
    engine::Handle<engine::Transform> movePoint;
    /// Seconds an appearing item grows.
    float appearDuration = 0.2f;

    template <class V> void Fields(V& v)
    {
        v("poolController", poolController);
        v("background", background);
        v("activeSprite", activeSprite);
        v("disabledSprite", disabledSprite);
        v("nextSlot", nextSlot);
        v("movePoint", movePoint);
        v("appearDuration", appearDuration);
    }

    /// The item resting here, or null.
    SlotItem* Item() const { return _slotItem.Get(); }
    bool IsOccupied() const { return _slotItem.Get() != nullptr; }
    bool IsFirst() const { return !nextSlot; }

    /// The active or disabled look, no item on its way.
    void Init(bool active);
    /// Rests a pooled item showing the kind here; with `appear` it grows in on unscaled time.
    SlotItem* Occupy(const std::string& backgroundSprite, const std::string& iconSprite, bool appear);
    /// Takes an item arriving from the slot behind.
    void Receive(SlotItem* item);
    /// The resting item moves on toward the next slot (or, from the first, back to the pool).
    void MoveToNextSlot(float duration);
    /// Ends the tweens of the resting and moving items and gives both back to the pool.
    void Clear();

private:
    void Return(SlotItem* item);

    engine::Handle<SlotItem> _slotItem;
    engine::Handle<SlotItem> _slotInMove;
};

/// One ovipositor haven on the egg-laying screen: bought or for sale, with the kind being laid into it or
/// growing in it.
class NestUI : public engine::Component
{
    SILK_TYPE(NestUI)

    /// The haven's ID.
    int ID = 0;
    engine::Handle<engine::Button> buyButton;
    std::vector<Components::PriceUI> prices;
    engine::Handle<engine::GameObject> nestPart;
    engine::Handle<engine::GameObject> iconPart;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> roundTimer;
    engine::Handle<engine::GameObject> timerObject;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> timerTextShadow;

    /// Raised when the buy button is tapped.
    engine::Event<NestUI*> OnBuy;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("buyButton", buyButton);
        v("prices", prices);
        v("nestPart", nestPart);
        v("iconPart", iconPart);
        v("background", background);
        v("icon", icon);
        v("roundTimer", roundTimer);
        v("timerObject", timerObject);
        v("timerText", timerText);
        v("timerTextShadow", timerTextShadow);
    }

    /// Locked or bought look; no prices, no icon.
    void Init(bool locked);
    /// Shows and offers the prices.
    void UpdatePrices(const std::vector<Currency::CurrencyPrice>& offered);
    /// Whether the buy button shows.
    void ShowBuyButton(bool shown);
    /// Shows the kind.
    void SetSpider(const std::string& backgroundSprite, const std::string& iconSprite);
    /// The laying's round timer, from `currentProgress` down to 0 over `layingTime`.
    void LayingEgg(float layingTime, float currentProgress);
    /// The growing egg's countdown; the icon hides when the egg dies or hatches.
    void SetGrowingEgg(int seconds, ::HealthHandler* eggHealth);
    /// Whether the icon part shows.
    bool ShowsSpider() const;

    /// Wires the buy button to OnBuy.
    void Awake() override;
    void OnDestroy() override;

private:
    void KillTimers();

    engine::TweenHandle _layingTween;
    engine::TweenHandle _growingTween;
};

} // namespace UI::Screens::Ovipositor
