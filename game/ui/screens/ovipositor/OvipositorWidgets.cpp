/*
 * Drives the visible pieces of the ovipositor screen: group headers, cards of spider kinds, the
 * row of queue slots and the haven rows. Queue items come from a pool, are handed from slot to
 * slot when the row moves, and go back to the pool after the last slot or on a clear. A haven row
 * is first set up as locked or owned, then shows a spider icon while one timer drains for laying
 * and another counts down growth. Tween callbacks hold handles rather than pointers, so they do
 * nothing once their target is gone.
 */
#include "game/ui/screens/ovipositor/OvipositorWidgets.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/math/Mathf.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenManager.h"
#include "game/core/util/Currency.h"
#include "game/world/units/HealthHandler.h"

namespace UI::Screens::Ovipositor
{

SILK_REGISTER_COMPONENT(GroupContainer);
SILK_REGISTER_COMPONENT(SpiderButton);
SILK_REGISTER_COMPONENT(SlotItem);
SILK_REGISTER_COMPONENT(Slot);
SILK_REGISTER_COMPONENT(NestUI);

namespace
{

// Writes one string to a label and its shadow so the two cannot drift apart; either handle may be
// empty.
void SetBoth(const engine::Handle<engine::Text>& main, const engine::Handle<engine::Text>& shadow,
             const std::string& text)
{
    if (engine::Text* t = main.Get()) t->SetText(text);
    if (engine::Text* t = shadow.Get()) t->SetText(text);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

void GroupContainer::Init(const std::string& group, const std::string& titleBackgroundSprite)
{
    if (engine::Text* title = groupName.Get()) title->SetText(group);
    if (engine::Image* image = titleBackground.Get()) image->SetSprite(titleBackgroundSprite);
}

void GroupContainer::DisableLine()
{
    Show(line, false);
}

// Three states come out of two flags. With couldUnlock false the lock part and unlockText show,
// and price and tap are dropped. With it true the base set-up receives the tap, the price and the
// unlocked flag, so a kind that is within reach but not yet bought still takes this path.
void SpiderButton::Init(const std::string& backgroundSprite, const std::string& spiderIcon, int limit,
                        std::function<void()> tap, int price, bool unlocked, bool couldUnlock,
                        const std::string& unlockText)
{
    Show(lockPart, !couldUnlock);
    if (engine::Image* image = icon.Get()) image->GetGameObject().SetActive(couldUnlock);
    if (engine::Transform* houses = housesParent.Get()) houses->GetGameObject().SetActive(couldUnlock);
    if (couldUnlock)
    {
        SpiderUnlockSelection::Init(backgroundSprite, spiderIcon, limit, std::move(tap), price, unlocked);
        return;
    }
    // Out of reach: the houses are still made once, but the card takes no tap.
    SpiderSelection::Init(backgroundSprite, spiderIcon, limit, nullptr);
    Show(unlockButton, false);
    SetBoth(unlockLevel, unlockLevelShadow, unlockText);
}

void SlotItem::Init(const std::string& backgroundSprite, const std::string& iconSprite)
{
    if (engine::Image* image = background.Get()) image->SetSprite(backgroundSprite);
    if (engine::Image* image = icon.Get()) image->SetSprite(iconSprite);
}

void Slot::Init(bool active)
{
    if (engine::Image* image = background.Get()) image->SetSprite(active ? activeSprite : disabledSprite);
    // Forgets only the item in flight; a resting item stays in the slot, and Clear is what gives
    // items back to the pool.
    _slotInMove = {};
}

// Call on an empty slot: the new item replaces the handle without returning a previous one to the
// pool. Gives null when there is no pool or it yields no item, so callers must check.
SlotItem* Slot::Occupy(const std::string& backgroundSprite, const std::string& iconSprite, bool appear)
{
    SlotItem* item = poolController ? poolController->GetItem<SlotItem>() : nullptr;
    if (!item) return nullptr;
    item->Init(backgroundSprite, iconSprite);
    engine::Transform& transform = item->GetTransform();
    // A pooled item may still carry the parent, position and scale of its last use, so all three
    // are reset.
    transform.SetParent(&GetTransform());
    transform.SetLocalPosition(engine::Vector3(0, 0, 0));
    transform.SetLocalScale(engine::Vector3(1, 1, 1));
    _slotItem = engine::Handle<SlotItem>(item);
    if (appear)
    {
        transform.SetLocalScale(engine::Vector3(0, 0, 0));
        // Unscaled time lets the item grow in even while the game is paused.
        engine::TweenManager::Of(GetWorld()).Scale(transform, 1.0f, appearDuration).SetUnscaled(true);
    }
    return item;
}

void Slot::Receive(SlotItem* item)
{
    if (!item) return;
    item->GetTransform().SetParent(&GetTransform());
    item->GetTransform().SetLocalPosition(engine::Vector3(0, 0, 0));
    _slotItem = engine::Handle<SlotItem>(item);
}

// Hands the item to the next slot in two steps. It leaves _slotItem at once, so this slot can take
// its neighbour's item during the same move, and stays reachable through _slotInMove until it
// arrives. With slots A, B and C in a chain, B's item ends in C while A's ends in B, and C's goes
// to the pool.
void Slot::MoveToNextSlot(float duration)
{
    SlotItem* item = _slotItem.Get();
    if (!item) return;
    _slotInMove = _slotItem;
    _slotItem = {};
    const engine::Transform* point = movePoint.Get();
    // World position, because the item remains a child of this slot until the next one receives
    // it.
    const engine::Vector3 to = point ? point->Position() : GetTransform().Position();
    engine::Handle<Slot> self(this);
    engine::Handle<SlotItem> moving(item);
    engine::TweenManager::Of(GetWorld())
        .Move(item->GetTransform(), to, duration)
        .OnComplete(
            [self, moving]
            {
                Slot* slot = self.Get();
                SlotItem* arrived = moving.Get();
                if (!slot || !arrived) return;
                // A later move may already have put another item here, so the handle is cleared
                // only if it is still this one.
                if (slot->_slotInMove == moving) slot->_slotInMove = {};
                if (Slot* next = slot->nextSlot.Get())
                    next->Receive(arrived);
                else
                    slot->Return(arrived);
            });
}

void Slot::Return(SlotItem* item)
{
    if (!item) return;
    // A tween left running would go on moving the item after the pool has handed it out again.
    engine::TweenManager::Of(GetWorld()).KillByTarget(&item->GetTransform());
    if (poolController) poolController->Return(item);
}

// Covers both the resting item and the one in flight, since a moving item is no longer in
// _slotItem.
void Slot::Clear()
{
    Return(_slotItem.Get());
    Return(_slotInMove.Get());
    _slotItem = {};
    _slotInMove = {};
}

void NestUI::Awake()
{
    if (engine::Button* button = buyButton.Get()) button->ReplaceListeners([this] { OnBuy.Raise(this); });
}

void NestUI::OnDestroy()
{
    KillTimers();
    if (engine::Button* button = buyButton.Get()) button->RemoveAllListeners();
}

// Hides every price widget, so UpdatePrices must come after this for a locked haven to show its
// cost.
void NestUI::Init(bool locked)
{
    if (engine::Button* button = buyButton.Get()) button->SetInteractable(locked);
    for (Components::PriceUI& price : prices)
        price.SetActive(false);
    Show(nestPart, !locked);
    Show(iconPart, false);
}

void NestUI::ShowBuyButton(bool shown)
{
    if (engine::Button* button = buyButton.Get()) button->GetGameObject().SetActive(shown);
}

// Matches widgets to prices by currency. A widget without a match keeps its state, a price without
// a widget is not shown, and of two prices in one currency the later wins.
void NestUI::UpdatePrices(const std::vector<Currency::CurrencyPrice>& offered)
{
    for (Components::PriceUI& widget : prices)
        for (const Currency::CurrencyPrice& price : offered)
            if (price.Currency == widget.currency)
            {
                widget.SetActive(true);
                widget.Init(price);
            }
}

void NestUI::SetSpider(const std::string& backgroundSprite, const std::string& iconSprite)
{
    Show(iconPart, true);
    if (engine::Image* image = background.Get()) image->SetSprite(backgroundSprite);
    if (engine::Image* image = icon.Get()) image->SetSprite(iconSprite);
}

// The icon part's own active flag is the only record of whether the row holds a spider; hidden
// parents do not affect it.
bool NestUI::ShowsSpider() const
{
    const engine::GameObject* part = iconPart.Get();
    return part && part->ActiveSelf();
}

void NestUI::KillTimers()
{
    _layingTween.Kill();
    _growingTween.Kill();
}

// Drains the ring from currentProgress to empty, so layingTime is the time left, not the full
// time. Starting at 0.5 with 4 seconds left, the fill is 0.375 after one second. The icon stays on
// at the end, ready for the growth stage.
void NestUI::LayingEgg(float layingTime, float currentProgress)
{
    KillTimers();
    Show(timerObject, false);
    engine::Image* fill = roundTimer.Get();
    if (!fill) return;
    fill->SetFillAmount(currentProgress);
    engine::Handle<engine::Image> target(fill);
    _layingTween = engine::TweenManager::Of(GetWorld())
                       .Value(currentProgress, 0.0f, layingTime,
                              [target](const float& value)
                              {
                                  if (engine::Image* image = target.Get()) image->SetFillAmount(value);
                              })
                       .SetEase(engine::Ease::Linear);
}

void NestUI::SetGrowingEgg(int seconds, ::HealthHandler* eggHealth)
{
    // Both timers write to the same row, so the previous one has to stop before a new one starts.
    KillTimers();
    if (engine::Image* fill = roundTimer.Get()) fill->SetFillAmount(0.0f);
    Show(timerObject, true);
    engine::Handle<NestUI> self(this);
    engine::Handle<::HealthHandler> health(eggHealth);
    // Remembers whether an egg was given at all; later an empty handle alone could not tell "none
    // given" from "destroyed since".
    const bool watched = eggHealth != nullptr;
    // Value and duration are both the seconds, so with linear easing the value is the time left:
    // from 30, it reads 18 after 12 seconds. A negative count gets a duration of zero.
    _growingTween = engine::TweenManager::Of(GetWorld())
                        .Value(static_cast<float>(seconds), 0.0f, static_cast<float>(seconds > 0 ? seconds : 0),
                               [self, health, watched](const float& value)
                               {
                                   NestUI* row = self.Get();
                                   if (!row) return;
                                   const ::HealthHandler* egg = health.Get();
                                   // A dead or vanished egg hides the spider at the next tick
                                   // instead of waiting for the countdown to end.
                                   if (watched && (!egg || egg->IsDead()))
                                   {
                                       Show(row->iconPart, false);
                                       return;
                                   }
                                   SetBoth(row->timerText, row->timerTextShadow,
                                           engine::Format("{0}s", engine::Mathf::ClampToInt(value)));
                               })
                        .SetEase(engine::Ease::Linear)
                        .OnComplete(
                            [self]
                            {
                                if (NestUI* row = self.Get()) Show(row->iconPart, false);
                            });
}

} // namespace UI::Screens::Ovipositor
