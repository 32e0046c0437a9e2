/*
 * Drives the HUD numbers and the houses that fly to the army counter. A new number travels through
 * a pop: the target grows, a callback writes the text at the peak, and the target shrinks back.
 * Army counters take their texts from the army controller's events, and the top one also turns
 * each place won into a pending house that ends in Arrive, which tells the controller. Callbacks
 * that run later reach their counter through a handle, so a destroyed counter is skipped while its
 * place can still be added to the army.
 */
#include "game/ui/hud/Counter.h"

#include "engine/math/Color.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/BuyArmyPlaceDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/hud/UpgradeButton.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/transitions/TransitionTweens.h"
#include "game/world/army/ArmyController.h"

namespace UI::Counters
{

SILK_REGISTER_COMPONENT(Counter);
SILK_REGISTER_COMPONENT(MeatCounter);
SILK_REGISTER_COMPONENT(MutagenCounter);
SILK_REGISTER_COMPONENT(HopletsRVTicketsCounter);
SILK_REGISTER_COMPONENT(ArmySizeCounter);
SILK_REGISTER_COMPONENT(HouseIcon);
SILK_REGISTER_COMPONENT(TopArmySizeCounter);

namespace
{
constexpr float POP_SCALE = 1.15f;
constexpr float POP_STEP = 0.07f;
constexpr float SHOW_DURATION = 0.3f;
constexpr int32_t ARMY_SIZE_FIRST_ID = 1002006;
} // namespace

// The static string gives the returned reference something that outlives the call when the counter
// has no text.
const std::string& Counter::Shown() const
{
    static const std::string none;
    const engine::Text* t = text.Get();
    return t ? t->GetText() : none;
}

void Counter::SetTexts(const std::string& value)
{
    if (engine::Text* t = text.Get()) t->SetText(value);
    if (engine::Text* t = shadow.Get()) t->SetText(value);
}

void Counter::CounterScaleTween(engine::World& world, int32_t id, engine::Transform& target,
                                std::function<void()> action)
{
    engine::TweenManager& tweens = world.Service<engine::TweenManager>();
    // Ends a pop still running under this id, so two of the same id never scale the target at
    // once. Both scales are absolute, so a pop cut short at 1.1 still goes on to 1.15 and back to
    // 1.
    tweens.KillById(id);
    engine::Sequence pop = tweens.CreateSequence();
    pop.Append(tweens.Scale(target, POP_SCALE, POP_STEP))
        .AppendCallback(std::move(action))
        .Append(tweens.Scale(target, 1.0f, POP_STEP))
        .SetId(id)
        .SetUnscaled();
}

void Counter::UpdateCounter(int32_t count)
{
    engine::Text* t = text.Get();
    if (!t) return;
    engine::Transform* parent = t->GetTransform().Parent();
    engine::Handle<Counter> self(this);
    const std::string shown = UIManager::ConvertFloat(static_cast<float>(count));
    auto write = [self, shown]
    {
        if (Counter* counter = self.Get()) counter->SetTexts(shown);
    };
    // The text is written at the peak, 0.07 seconds in, and until then Shown still gives the old
    // number. With no parent to scale, it is written at once.
    if (parent)
        CounterScaleTween(GetWorld(), sequenceID, *parent, std::move(write));
    else
        write();
}

void Counter::Show(bool)
{
    // _isVisible starts true, so a Show before any Hide changes nothing here.
    if (_isVisible) return;
    _isVisible = true;
    GetGameObject().SetActive(true);
    engine::Transform& t = GetTransform();
    t.SetLocalScale(engine::Vector3(0, 0, 0));
    engine::TweenManager::Of(GetWorld()).Scale(t, 1.0f, SHOW_DURATION).SetEase(engine::Ease::OutBack);
}

void Counter::Hide()
{
    if (!_isVisible) return;
    _isVisible = false;
    GetGameObject().SetActive(false);
}

void MeatCounter::Show(bool withAnimation)
{
    // The base may return early for a visible counter, but the steps below still run, so a
    // repeated Show refreshes the button and calls MeatCountChanged.
    Counter::Show(withAnimation);
    if (Screens::GameScreen* screen = gameScreen.Get())
    {
        if (Components::HUD::UpgradeButton* b = screen->MeatUpgradesButton())
            b->ToggleVisibility(true, withAnimation);
        screen->MeatCountChanged();
    }
}

void MeatCounter::Hide()
{
    if (Screens::GameScreen* screen = gameScreen.Get())
        if (Components::HUD::UpgradeButton* b = screen->MeatUpgradesButton())
            b->ToggleVisibility(false, false);
    Counter::Hide();
}

void MutagenCounter::Show(bool withAnimation)
{
    Counter::Show(withAnimation);
    if (Screens::GameScreen* screen = gameScreen.Get())
    {
        if (Components::HUD::UpgradeButton* b = screen->MutagenButtonHandler())
            b->ToggleVisibility(true, withAnimation);
        screen->MutagenCountChanged();
    }
}

void MutagenCounter::Hide()
{
    if (Screens::GameScreen* screen = gameScreen.Get())
        if (Components::HUD::UpgradeButton* b = screen->MutagenButtonHandler())
            b->ToggleVisibility(false, false);
    Counter::Hide();
}

void ArmySizeCounter::Awake()
{
    // Each army counter takes two ids, so its number pop and its red flash do not cancel each
    // other: the first counter gets 1002006 for the flash and 1002007 for the number.
    sequenceID = ARMY_SIZE_FIRST_ID + _idCounter;
    _idCounter += 2;
    if (engine::Button* b = button.Get()) b->AddListener(this, [this] { BuySize(); });
    if (!armyController) return;
    armyConnections.Add(armyController->OnArmySizeChange.Add(this, [this](std::string value) { SetCounter(value); }));
    armyConnections.Add(armyController->OnArmyLimitAchieved.Add(this, [this] { ArmyLimitAchieved(); }));
}

void ArmySizeCounter::OnDestroy()
{
    if (engine::Button* b = button.Get()) b->RemoveAllListeners();
    armyConnections.DisconnectAll();
}

void ArmySizeCounter::BuySize()
{
    if (!playerUpgrades || !dialogsManager) return;
    const std::optional<PlayerProgress::UpgradeContext> upgrade =
        playerUpgrades->GetUpgrade(PlayerProgress::UpgradeParameter::ArmySize);
    // No offer opens when the upgrade is not found or is already at its top level.
    if (!upgrade || upgrade->IsMax) return;
    dialogsManager->OpenDialog<Dialogs::BuyArmyPlaceDialog>();
}

void ArmySizeCounter::SetCounter(const std::string& value)
{
    engine::Handle<ArmySizeCounter> self(this);
    CounterScaleTween(GetWorld(), sequenceID + 1, GetTransform(),
                      [self, value]
                      {
                          if (ArmySizeCounter* counter = self.Get()) counter->SetTexts(value);
                      });
}

void ArmySizeCounter::ArmyLimitAchieved()
{
    engine::Text* t = text.Get();
    if (!t) return;
    // The text reddens while the counter grows, both in 0.07 seconds, and the callback at the peak
    // starts the way back to white.
    UI::Transitions::TransitionTweens::ColorTo(*t, engine::Color(1, 0, 0, 1), POP_STEP);
    engine::Handle<engine::Text> handle(t);
    CounterScaleTween(GetWorld(), sequenceID, GetTransform(),
                      [handle]
                      {
                          if (engine::Text* label = handle.Get())
                              UI::Transitions::TransitionTweens::ColorTo(*label, engine::Color(1, 1, 1, 1),
                                                                         POP_STEP);
                      });
}

void TopArmySizeCounter::Awake()
{
    ArmySizeCounter::Awake();
    if (!armyController) return;
    // Kept in the base's connection set, so the base OnDestroy drops this listener too.
    armyConnections.Add(armyController->OnArmySizeIncrease.Add(
        this, [this](engine::Vector3 from, int count, bool fromWorld, bool increaseAdditionalSize)
        { ArmySizeIncrease(from, count, fromWorld, increaseAdditionalSize); }));
}

void TopArmySizeCounter::ArmySizeIncrease(const engine::Vector3& from, int count, bool fromWorld,
                                          bool increaseAdditionalSize)
{
    // The houses run on the tween clock, not on a routine of this counter: the counter is switched off with
    // the game screen while another screen is current, and a place whose house never lands would be lost.
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Handle<TopArmySizeCounter> self(this);
    ArmyController* army = armyController;
    for (int i = 0; i < count; ++i)
    {
        // Counted on request rather than at take-off: three houses are all pending from the start,
        // although with a pauseDuration of 1 they leave at 0, 1 and 2 seconds.
        ++pendingHouses;
        if (i == 0)
        {
            FlyHouse(from, fromWorld, increaseAdditionalSize);
            continue;
        }
        // The start point is captured by copy, because `from` is a reference that may be gone when
        // the call runs.
        tweens.DelayedCall(
            pauseDuration * static_cast<float>(i),
            [self, army, from, fromWorld, increaseAdditionalSize]
            {
                // With the counter gone, the place goes straight to the army; a house that adds no
                // place needs nothing more.
                if (TopArmySizeCounter* counter = self.Get())
                    counter->FlyHouse(from, fromWorld, increaseAdditionalSize);
                else if (army && increaseAdditionalSize)
                    army->IncreaseAdditionalArmySize(1);
            },
            true);
    }
}

void TopArmySizeCounter::FlyHouse(const engine::Vector3& from, bool fromWorld, bool increaseAdditionalSize)
{
    HouseIcon* house = poolController ? poolController->GetItem<HouseIcon>() : nullptr;
    UIManager* ui = UIManager::Instance();
    engine::RectTransform* canvas = ui ? ui->Canvas() : nullptr;
    engine::RectTransform* target = houseIcon.Get();
    auto* rect = house ? house->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!house || !canvas || !target || !rect)
    {
        // Nothing to fly: the place counts at once.
        if (house && poolController) poolController->Return(house);
        Arrive(increaseAdditionalSize);
        return;
    }
    engine::Transform& icon = house->GetTransform();
    // Parent and scale are noted before the icon is changed, since the pool gets it back with both
    // restored; the scale is also what the icon grows to.
    engine::Handle<engine::Transform> oldParent(icon.Parent());
    const engine::Vector3 scale = icon.LocalScale();
    icon.SetParent(&canvas->GetTransform(), false);
    icon.SetLocalScale(engine::Vector3(0, 0, 0));
    // Placed after the reparenting, as an anchored position counts from the parent.
    if (fromWorld)
        rect->SetAnchoredPosition(ui->WorldToCanvasPosition(from));
    else
        icon.SetPosition(from);

    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Handle<TopArmySizeCounter> self(this);
    engine::Handle<HouseIcon> flying(house);
    ArmyController* army = armyController;
    PoolingSystem::PoolController* pools = poolController;
    // Read once at take-off, so the house does not follow a target that moves during the flight.
    const engine::Vector3 destination = target->GetTransform().Position();
    engine::Sequence flight = tweens.CreateSequence();
    // With the default durations the icon grows for 0.3 seconds, waits 1 and flies 0.5, so the
    // place counts at 1.8 seconds and the icon returns to its pool at 2.1.
    flight.Append(tweens.Scale(icon, scale, scaleDuration))
        .AppendInterval(pauseDuration)
        .Append(tweens.Move(icon, destination, flyDuration))
        .AppendCallback(
            [self, army, increaseAdditionalSize]
            {
                if (TopArmySizeCounter* counter = self.Get())
                    counter->Arrive(increaseAdditionalSize);
                else if (army && increaseAdditionalSize)
                    army->IncreaseAdditionalArmySize(1);
            })
        .Append(tweens.Scale(icon, 0.0f, scaleDuration))
        .AppendCallback(
            [flying, oldParent, scale, pools]
            {
                HouseIcon* item = flying.Get();
                // An icon destroyed in flight leaves nothing to give back.
                if (!item) return;
                item->GetTransform().SetParent(oldParent.Get(), false);
                item->GetTransform().SetLocalScale(scale);
                if (pools) pools->Return(item);
            })
        .SetUnscaled(true);
}

void TopArmySizeCounter::Arrive(bool increaseAdditionalSize)
{
    // Reached both at the end of a flight and directly when no house could fly; the test keeps the
    // count from dropping below zero.
    if (pendingHouses > 0) --pendingHouses;
    if (!armyController) return;
    if (increaseAdditionalSize)
        armyController->IncreaseAdditionalArmySize(1);
    else
        armyController->SendChangeSizeEvent();
}

} // namespace UI::Counters
