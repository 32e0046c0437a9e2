/*
 * Runs the egg-laying screen: a row of queue slots, a card per spider kind and a row per nest.
 * StartUp waits for the game, builds the cards and registers the screen; each Show then redraws
 * everything from OvipositorModel and the havens before listening to the model's events. Taps
 * change the model or the session's currencies, and the queue and nest rows follow through those
 * events. Hide stops listening at once and clears the slots and messages when its transition ends,
 * so the next Show starts from an empty row. _units holds the cards by kind, while _activeSlots
 * and _buildQueue hold the usable and the filled slots.
 */
#include "game/ui/screens/ovipositor/OvipositorScreen.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/IGameSession.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/IQuestGate.h"
#include "game/core/util/Currency.h"
#include "game/core/util/LocalizedFormat.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "game/ui/dialogs/ResourceShortage.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ISpiderCollectionScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/ui/transitions/ScaleTransition.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/spiders/prices/SpidersPrices.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <string>

namespace UI::Screens::Ovipositor
{

SILK_REGISTER_COMPONENT(OvipositorScreen);

using Spiders::Data::SpiderModel;
using Spiders::Data::SpiderType;

namespace
{

void SetBoth(const engine::Handle<engine::Text>& main, const engine::Handle<engine::Text>& shadow,
             const std::string& text)
{
    if (engine::Text* t = main.Get()) t->SetText(text);
    if (engine::Text* t = shadow.Get()) t->SetText(text);
}

void ShowObject(const engine::Handle<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

void OvipositorScreen::Awake()
{
    BaseScreen::Awake();
    // Makes the screen reachable through the interface alone; OnDestroy takes the entry back.
    engine::SingleInstances::Of(GetWorld()).Provide<Nest::Ovipositor::IOvipositorScreen>(*this);
    ShowObject(alertPart, false);
    ShowObject(queueFullPart, false);
}

void OvipositorScreen::OnDestroy()
{
    // The model and the rows must not call into a destroyed screen, so both sets of connections
    // are dropped here.
    Unsubscribe();
    _rowBuy.clear();
    if (engine::Button* button = backgroundCloseButton.Get()) button->RemoveAllListeners();
    if (engine::Button* button = buySlotButton.Get()) button->RemoveAllListeners();
    engine::SingleInstances::Of(GetWorld()).Release<Nest::Ovipositor::IOvipositorScreen>(*this);
}

void OvipositorScreen::Start()
{
    // The setup may have to wait several frames for the game, so it runs as a routine.
    StartRoutine(StartUp());
}

void OvipositorScreen::Open()
{
    if (screenManager) screenManager->ChangeScreen<OvipositorScreen>();
}

bool OvipositorScreen::IsMutagenUnlocked() const
{
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    if (!gate) return false;
    const IQuestGate::IDPairValue at = gate->IDPair();
    // The pair is compared block first: (2, 9) and (3, -1) are still locked, while (3, 0) and (4,
    // -1) are unlocked. Without a gate the answer is no.
    return at.block > 3 || (at.block == 3 && at.quest >= 0);
}

engine::Routine OvipositorScreen::StartUp()
{
    SetTransition(std::make_shared<Transitions::ScaleTransition>(panel, transitionDuration));
    if (engine::Button* button = backgroundCloseButton.Get()) button->ReplaceListeners([this] { Close(); });
    if (engine::Button* button = buySlotButton.Get()) button->ReplaceListeners([this] { BuyNewSlot(); });

    // Slot counts and kinds are only read once both the session and the model report ready; until
    // then the check repeats each frame.
    while (true)
    {
        const IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
        if (session && session->Initialized() && ovipositorModel && ovipositorModel->Initialized) break;
        co_yield engine::WaitNextFrame{};
    }

    // Keeps the usable slots in row order, which AddItemToBuildQueue relies on to fill the first
    // free one. With ActiveSlotsCount 2 and five slots, slots 0 and 1 are active and 2 to 4 are
    // set up as inactive.
    _activeSlots.clear();
    for (size_t i = 0; i < slots.size(); ++i)
    {
        Slot* slot = slots[i].Get();
        if (!slot) continue;
        const bool active = static_cast<int64_t>(i) < ovipositorModel->ActiveSlotsCount;
        slot->Init(active);
        if (active) _activeSlots.push_back(slot);
    }
    PlaceBuySlotButton();
    UpdateBuySlotButton();

    GroupContainer* groupCopy = groupTemplate.Get();
    SpiderButton* buttonCopy = spiderButtonTemplate.Get();
    engine::GameObject* placeholderCopy = placeholderTemplate.Get();
    engine::Transform* groupsParent = groupsContainer.Get();
    if (armyController && groupCopy && buttonCopy && groupsParent)
    {
        // The templates are switched on while copying so that the copies come out active, and
        // switched off again below so that they do not show among the real cards.
        groupCopy->GetGameObject().SetActive(true);
        buttonCopy->GetGameObject().SetActive(true);
        if (placeholderCopy) placeholderCopy->SetActive(true);
        GroupContainer* last = nullptr;
        for (const Spiders::Data::GroupData& group : armyController->GroupsData)
        {
            engine::GameObject* made = GetWorld().Instantiate(groupCopy->GetGameObject(), groupsParent);
            auto* container = made ? made->GetComponent<GroupContainer>() : nullptr;
            if (!container) continue;
            container->Init(group.LocalizedGroupName(), group.TitleBackgroundSprite);
            last = container;
            engine::Transform* cards = container->Container.Get();
            if (!cards) continue;
            for (SpiderModel* model : group.SpiderModels)
            {
                if (!model) continue;
                engine::GameObject* card = GetWorld().Instantiate(buttonCopy->GetGameObject(), cards);
                auto* button = card ? card->GetComponent<SpiderButton>() : nullptr;
                if (!button) continue;
                // The group's circle background is kept with the kind because the card, the queue
                // slot and the nest row all draw it.
                Unit unit{model, group.IconCircleBackground, engine::Handle<SpiderButton>(button)};
                InitSpiderButton(unit);
                // A kind listed twice keeps its first entry, and later lookups reach that one.
                _units.emplace(model->Type, unit);
            }
            if (placeholderCopy)
                for (size_t k = 0; k < group.PlaceholdersLevels.size(); ++k)
                    GetWorld().Instantiate(*placeholderCopy, cards);
        }
        // Only the last group made loses its line, as nothing follows it.
        if (last) last->DisableLine();
        groupCopy->GetGameObject().SetActive(false);
        buttonCopy->GetGameObject().SetActive(false);
        if (placeholderCopy) placeholderCopy->SetActive(false);
    }
    // Set even when the templates or the army are missing and no card was made. The screen is
    // registered after this, once its slots and cards are in place.
    _built = true;
    if (screenManager) screenManager->RegisterScreen(this, false);
}

// Null for a kind without a card, or when the card itself is gone.
SpiderButton* OvipositorScreen::ButtonOf(SpiderType type) const
{
    auto it = _units.find(type);
    return it == _units.end() ? nullptr : it->second.button.Get();
}

// Runs when the card is made and again at each Show, because the player level, the kind's level
// and the quest progress may have changed in between.
void OvipositorScreen::InitSpiderButton(const Unit& unit)
{
    SpiderButton* button = unit.button.Get();
    SpiderModel* model = unit.model;
    if (!button || !model) return;
    const IPlayerLevelSource* player = engine::SingleInstances::Of(GetWorld()).Get<IPlayerLevelSource>();
    const int level = player ? player->PlayerLevel() : 0;
    const int L = model->Level();
    const int U = model->UnlockLevel;
    const bool couldUnlock = level >= U;
    const bool unlocked = L >= 0 || (model->Type != SpiderType::Warrior && !IsMutagenUnlocked());
    // For a kind opening at player level 5: level 4 gives the locked background, level 5 with the
    // kind's level at -1 the unlock one, and level 5 with the kind at 0 or more the group's own.
    const std::string background =
        level < U ? lockedBackgroundIcon : (L < 0 ? unlockBackgroundIcon : unit.background);
    const std::string icon = L >= 0 ? model->Icon : model->GreyIcon;
    // Asked for with the kind's present level, which is negative while it is locked.
    const int price = spidersPrices ? spidersPrices->GetPrice(model->Type, L, Currency::Currency::Mutagen) : 0;
    const std::string unlockText =
        Utils::LocalizedFormat::Of(GetWorld()).GetLocalizedString(LOCALIZATION_TABLE_NAME, LOCALIZATION_FIELD_LOCK_NAME, U);
    // The handler keeps the kind by value and TapSpider looks the card up again, so it does not
    // depend on the unit passed in here.
    const SpiderType type = model->Type;
    button->Init(background, icon, model->RequiredSlots, [this, type] { TapSpider(type); }, price, unlocked,
                 couldUnlock, unlockText);
}

// Goes through the cases in order and stops at the first that fits: out of reach, still locked,
// can be queued, queue full, army full. The order decides which message is shown when several
// apply.
void OvipositorScreen::TapSpider(SpiderType type)
{
    auto it = _units.find(type);
    if (it == _units.end() || !ovipositorModel || !armyController) return;
    SpiderModel* model = it->second.model;
    const IPlayerLevelSource* player = engine::SingleInstances::Of(GetWorld()).Get<IPlayerLevelSource>();
    if ((player ? player->PlayerLevel() : 0) < model->UnlockLevel) return;
    if (type != SpiderType::Warrior && !IsMutagenUnlocked()) return;
    // A locked kind cannot be laid, so the tap leads to its card in the collection. The game is
    // paused before that screen opens.
    if (model->Level() < 0)
    {
        engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
        if (IGameSession* session = instances.Get<IGameSession>()) session->PauseGame(true);
        if (auto* collection = instances.Get<ISpiderCollectionScreen>()) collection->Open(type);
        return;
    }
    // With 3 places left and a kind needing 4 the result is -1, so there is no room; 3 and 3 gives
    // 0, which still fits. Saturating keeps extreme values from wrapping round to the other sign.
    const bool room = engine::Mathf::SaturatingSubtract(armyController->RemainedCapacity(), model->RequiredSlots) >= 0;
    if (room && ovipositorModel->CouldAddToBuildQueue())
    {
        // The army places are booked when the egg is queued, not when it hatches, so later taps
        // already see less room. No picture is placed here: AddItemToBuildQueue listens to the
        // model's OnAddToBuildQueue.
        armyController->ChangeSlots(model->RequiredSlots);
        ovipositorModel->AddToBuildQueue(type);
        return;
    }
    // Tested before the army's room, so with both full the player reads about the queue.
    if (static_cast<int64_t>(ovipositorModel->BuildQueue.size()) >= ovipositorModel->ActiveSlotsCount)
    {
        ShowQueueFull(Utils::LocalizedFormat::Of(GetWorld()).GetLocalizedString(LOCALIZATION_TABLE_NAME,
                                                                          LOCALIZATION_FIELD_QUEUE_FULL_NAME));
        return;
    }
    // While the head moves to the ovipositor a tap does nothing; otherwise the army has no room.
    if (!room && !ovipositorModel->InMove())
    {
        ShowAlert(ALERT_DURATION);
        armyController->ArmyLimitAchieved();
    }
}

// The button shows while mutagen is unlocked and the row still has an inactive slot. Both sides
// are widened to signed 64 bits so that the count is not compared as unsigned.
void OvipositorScreen::UpdateBuySlotButton()
{
    engine::Button* button = buySlotButton.Get();
    if (!button || !ovipositorModel) return;
    button->GetGameObject().SetActive(IsMutagenUnlocked() &&
                                      static_cast<int64_t>(ovipositorModel->ActiveSlotsCount) <
                                          static_cast<int64_t>(slots.size()));
}

void OvipositorScreen::PlaceBuySlotButton()
{
    engine::Button* button = buySlotButton.Get();
    if (!button || !ovipositorModel) return;
    // Slots count from 0, so the active count is also the index of the first inactive slot: with 2
    // active, the button stands on slots[2], the third.
    const int index = ovipositorModel->ActiveSlotsCount;
    // A stored count may reach past the row: the button then has no slot to stand on.
    if (index < 0 || index >= static_cast<int>(slots.size())) return;
    if (const Slot* slot = slots[static_cast<size_t>(index)].Get())
        button->GetTransform().SetPosition(slot->GetTransform().Position());
    SetBoth(slotPriceText, slotPriceTextShadow, std::to_string(ovipositorModel->GetNextSlotPrice()));
}

// Rows are matched by their ID and not by their place in the list; null when no row has it.
NestUI* OvipositorScreen::Row(int id) const
{
    for (const engine::Handle<NestUI>& handle : nestUIs)
        if (NestUI* row = handle.Get(); row && row->ID == id) return row;
    return nullptr;
}

// Offers a locked row for sale. Called for the first locked nest at Show and for the next one
// after a purchase.
void OvipositorScreen::MakeRowBuyable(NestUI& row)
{
    const Nest::Ovipositor::OvipositorModel::NestPrice* price =
        ovipositorModel ? ovipositorModel->FindNestPrice(row.ID) : nullptr;
    if (!price) return;
    // While mutagen is locked, a single mutagen price is enough to leave the row without its
    // button, even if the rest is meat.
    if (!IsMutagenUnlocked())
        for (const Currency::CurrencyPrice& p : price->Prices)
            if (p.Currency == Currency::Currency::Mutagen) return;
    row.ShowBuyButton(true);
    row.UpdatePrices(price->Prices);
    // One handler per row, however often the screen is shown.
    _rowBuy[row.ID] = row.OnBuy.Add([this](NestUI* tapped) { BuyNest(tapped); });
}

// Redraws the whole screen from the present state, since the events raised while it was hidden did
// not reach it.
void OvipositorScreen::Show(Action onEnd)
{
    UpdateBuySlotButton();
    for (const auto& [type, unit] : _units)
        InitSpiderButton(unit);
    if (armyController) SetBoth(counterText, counterTextShadow, armyController->CounterValue());
    // Hide emptied the slots, so the queue is laid out again from the model, in its order and
    // without the appearing effect.
    if (ovipositorModel)
        for (SpiderType type : ovipositorModel->BuildQueue)
            AddItemToBuildQueue(type, false);

    const auto* havens = engine::SingleInstances::Of(GetWorld()).Get<Nest::Ovipositor::IOvipositorHavens>();
    // Only the first locked nest in the list gets a buy button. With nest 0 open and 1 and 2
    // locked, 1 is offered and 2 waits until 1 is bought.
    bool offered = false;
    for (const engine::Handle<NestUI>& handle : nestUIs)
    {
        NestUI* row = handle.Get();
        const Nest::Ovipositor::HavenView haven = row && havens ? havens->Haven(row->ID) : Nest::Ovipositor::HavenView{};
        if (!haven.exists) continue;
        row->Init(haven.locked);
        if (haven.locked)
        {
            row->ShowBuyButton(false);
            if (!offered)
            {
                offered = true;
                MakeRowBuyable(*row);
            }
            continue;
        }
        // An egg being laid while the screen was closed is picked up at its present progress.
        if (ovipositorModel && ovipositorModel->PlantingProgress > 0.0f &&
            ovipositorModel->CurrentPlantingNestID == row->ID)
            StartLayingEgg(ovipositorModel->CurrentPlantingNestID, ovipositorModel->CurrentPlantingSpider);
        // Stays null for an empty nest or a kind the army does not know, and the row is then left
        // as Init made it.
        const SpiderModel* kind = haven.occupied && armyController ? armyController->GetModelByType(haven.kind) : nullptr;
        if (kind)
        {
            row->SetSpider(armyController->GetIconCircleBackground(kind), kind->Icon);
            row->SetGrowingEgg(engine::Mathf::ClampToInt(haven.cooldown), haven.health);
        }
    }
    // Comes after the queue has been copied from the model, so an egg is not placed once from the
    // list and again from an event.
    Subscribe();
    if (engine::CanvasGroup* group = canvasGroup.Get())
    {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    BaseScreen::Show(std::move(onEnd));
}

void OvipositorScreen::Subscribe()
{
    // Dropping the old connections first keeps one set, however often Show runs; with two, each
    // queued egg would fill two slots.
    Unsubscribe();
    if (!ovipositorModel) return;
    _modelEvents.emplace_back(ovipositorModel->OnAddToBuildQueue.Add([this](SpiderType type)
                                                                     { AddItemToBuildQueue(type, true); }));
    _modelEvents.emplace_back(ovipositorModel->OnMoveBuildQueue.Add([this] { MoveBuildQueue(); }));
    _modelEvents.emplace_back(
        ovipositorModel->OnStartLayingEgg.Add([this](int id, SpiderType type) { StartLayingEgg(id, type); }));
    _modelEvents.emplace_back(ovipositorModel->OnStartGrowingEgg.Add(
        [this](int id, int seconds, ::HealthHandler* health) { StartGrowingEgg(id, seconds, health); }));
}

void OvipositorScreen::Unsubscribe()
{
    _modelEvents.clear();
}

// Works in two stages: listening and input stop at once, while the contents are cleared only after
// the transition, so they do not vanish in view.
void OvipositorScreen::Hide(Action onHide)
{
    Unsubscribe();
    // No tap may reach the screen while it hides: a dialog opened now would stay open behind the game.
    if (engine::CanvasGroup* group = canvasGroup.Get())
    {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    // The screen may be destroyed before the transition ends; the callback then only passes the
    // end on.
    engine::Handle<OvipositorScreen> self(this);
    BaseScreen::Hide(
        [self, onHide = std::move(onHide)]
        {
            OvipositorScreen* screen = self.Get();
            if (!screen)
            {
                if (onHide) onHide();
                return;
            }
            // The game resumes only when the game screen is what follows. On the way to the
            // collection it must stay paused, as TapSpider paused it for that.
            const BaseScreen* current = screen->screenManager ? screen->screenManager->CurrentScreen() : nullptr;
            if (dynamic_cast<const GameScreen*>(current))
                if (IGameSession* session = engine::SingleInstances::Of(screen->GetWorld()).Get<IGameSession>())
                    session->PauseGame(false);
            // Show fills the slots from the model again, so anything left here would appear twice.
            for (Slot* slot : screen->_activeSlots)
                slot->Clear();
            screen->_buildQueue.clear();
            // Stopped before the parts are hidden: a timer left running could switch off a message
            // raised after the screen opens again.
            screen->_alertTween.Kill();
            engine::TweenManager& tweens = engine::TweenManager::Of(screen->GetWorld());
            for (const engine::Handle<engine::Graphic>& graphic : screen->graphics)
                if (engine::Graphic* g = graphic.Get()) tweens.KillByTarget(g);
            ShowObject(screen->alertPart, false);
            if (engine::Text* t = screen->queueFullText.Get()) tweens.KillByTarget(t);
            if (engine::Text* t = screen->queueFullShadow.Get()) tweens.KillByTarget(t);
            ShowObject(screen->queueFullPart, false);
            if (engine::CanvasGroup* group = screen->canvasGroup.Get())
            {
                group->SetAlpha(0.0f);
                group->SetInteractable(false);
                group->SetBlocksRaycasts(false);
            }
            // Told last, so whoever waits for the end finds the screen already cleared.
            if (onHide) onHide();
        });
}

// Does not resume the game itself; the callback in Hide does that once the screen is gone.
void OvipositorScreen::Close()
{
    if (screenManager) screenManager->ChangeScreen<GameScreen>();
}

// Puts a kind's picture on the first free active slot. Returns null when the row is full, the kind
// has no card or the slot gives no item.
SlotItem* OvipositorScreen::AddItemToBuildQueue(SpiderType type, bool appear)
{
    // _buildQueue counts the filled slots, so with three active slots a fourth egg is turned away
    // here.
    if (_buildQueue.size() >= _activeSlots.size()) return nullptr;
    auto it = _units.find(type);
    if (it == _units.end()) return nullptr;
    for (Slot* slot : _activeSlots)
    {
        if (slot->IsOccupied()) continue;
        SlotItem* item = slot->Occupy(it->second.background, it->second.model->Icon, appear);
        if (!item) return nullptr;
        _buildQueue.push_back(slot);
        return item;
    }
    return nullptr;
}

// Passes the queue one step along in row order.
void OvipositorScreen::MoveBuildQueue()
{
    const float duration = ovipositorModel ? ovipositorModel->MoveQueueSpeed : 0.0f;
    for (Slot* slot : _activeSlots)
    {
        if (slot->IsOccupied()) slot->MoveToNextSlot(duration);
        // The first slot no longer counts as filled, which makes room for one more under the size
        // check in AddItemToBuildQueue.
        if (slot->IsFirst())
            if (auto found = std::find(_buildQueue.begin(), _buildQueue.end(), slot); found != _buildQueue.end())
                _buildQueue.erase(found);
    }
}

// Serves both the model's event and Show. The time left and the progress come from the model, so a
// row can start in the middle of a laying.
void OvipositorScreen::StartLayingEgg(int havenID, SpiderType type)
{
    NestUI* row = Row(havenID);
    auto it = _units.find(type);
    if (!row || it == _units.end() || !ovipositorModel) return;
    row->SetSpider(it->second.background, it->second.model->Icon);
    row->LayingEgg(ovipositorModel->PlantingTimeLeft, ovipositorModel->PlantingProgress);
}

// An event for a nest without a row is dropped.
void OvipositorScreen::StartGrowingEgg(int havenID, int duration, ::HealthHandler* eggHealth)
{
    if (NestUI* row = Row(havenID)) row->SetGrowingEgg(duration, eggHealth);
}

// Checks everything before it changes anything: on a short balance the slot, the count and the
// mutagen stay as they were.
void OvipositorScreen::BuyNewSlot()
{
    if (!ovipositorModel) return;
    const int index = ovipositorModel->ActiveSlotsCount;
    if (index < 0 || index >= static_cast<int>(slots.size())) return;
    // Taken while ActiveSlotsCount still has its old value, so it is the price of the slot being
    // bought.
    const int price = ovipositorModel->GetNextSlotPrice();
    IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    if (!session) return;
    if (session->Mutagen() < price)
    {
        Dialogs::ResourceShortage::MutagenShort(GetWorld());
        return;
    }
    // A price of zero or less opens the slot without touching the balance.
    if (price > 0) session->ChangeMutagen(-price);
    if (Slot* slot = slots[static_cast<size_t>(index)].Get())
    {
        slot->Init(true);
        _activeSlots.push_back(slot);
    }
    // Raised before the button is placed, because PlaceBuySlotButton reads the count to find the
    // next slot and its price. Going from 4 to 5 in a row of five leaves nothing to sell, so the
    // button is switched off instead.
    ovipositorModel->ActiveSlotsCount = index + 1;
    if (ovipositorModel->ActiveSlotsCount >= static_cast<int>(slots.size()))
    {
        if (engine::Button* button = buySlotButton.Get()) button->GetGameObject().SetActive(false);
        return;
    }
    PlaceBuySlotButton();
}

void OvipositorScreen::BuyNest(NestUI* row)
{
    if (!row || !ovipositorModel) return;
    IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    if (!session) return;
    const auto* price = ovipositorModel->FindNestPrice(row->ID);
    // The prices are gone through twice, first to check and then to charge. If the meat suffices
    // but the mutagen does not, the purchase stops here with the meat still in hand.
    if (price)
        for (const Currency::CurrencyPrice& p : price->Prices)
        {
            if (p.Currency == Currency::Currency::Meat && p.Count > session->Meat())
            {
                Dialogs::ResourceShortage::PopTip(GetWorld());
                return;
            }
            if (p.Currency == Currency::Currency::Mutagen && p.Count > session->Mutagen())
            {
                Dialogs::ResourceShortage::MutagenShort(GetWorld());
                return;
            }
        }
    if (price)
        for (const Currency::CurrencyPrice& p : price->Prices)
        {
            // A purchase never gives: a negative price in the data charges nothing.
            const int charge = p.Count > 0 ? p.Count : 0;
            if (p.Currency == Currency::Currency::Meat)
                session->ChangeMeat(-charge);
            else
                session->ChangeMutagen(-charge);
        }
    // The row is sold, so its buy handler goes together with its button.
    _rowBuy.erase(row->ID);
    row->ShowBuyButton(false);
    // The model is also given where the row stands. The row is then set up as open, just as Show
    // does for a nest that is not locked.
    ovipositorModel->BuyNest(row->ID, row->GetTransform().Position());
    row->Init(false);
    // Passes the offer on to the next ID. With three rows, buying nest 1 offers 2, and buying 2
    // offers nothing, since 3 is past the last row.
    if (row->ID + 1 < static_cast<int>(nestUIs.size()))
        if (NestUI* next = Row(row->ID + 1)) MakeRowBuyable(*next);
}

// Fades a graphic in, holds it for the duration and fades it out, then calls end if there is one.
// If a fade took 0.5 s and the duration were 2, it would fade in until 0.5, hold until 2.5 and be
// gone at 3.
void OvipositorScreen::FadeText(engine::Graphic& graphic, float duration, std::function<void()> end)
{
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // Fades left from an earlier message would set the same alpha as the new ones, so they are
    // stopped first.
    tweens.KillByTarget(&graphic);
    graphic.SetAlpha(0.0f);
    engine::Handle<engine::Graphic> target(&graphic);
    const auto setAlpha = [target](const float& alpha)
    {
        if (engine::Graphic* g = target.Get()) g->SetAlpha(alpha);
    };
    // Both fades are created now and the second waits out its delay. They use unscaled time, so
    // they run while the game is paused, and carry the graphic as target so that KillByTarget
    // finds them.
    tweens.Value(0.0f, 1.0f, FADE_DURATION, setAlpha).SetUnscaled(true).SetTarget(&graphic);
    auto out = tweens.Value(1.0f, 0.0f, FADE_DURATION, setAlpha)
                   .SetUnscaled(true)
                   .SetDelay(FADE_DURATION + duration)
                   .SetTarget(&graphic);
    if (end) out.OnComplete(std::move(end));
}

void OvipositorScreen::ShowAlert(float duration)
{
    // A second tap starts the alert afresh; without this the first tap's timer would hide it too
    // early.
    _alertTween.Kill();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    for (const engine::Handle<engine::Graphic>& graphic : graphics)
        if (engine::Graphic* g = graphic.Get()) tweens.KillByTarget(g);
    ShowObject(alertPart, true);
    // The fades get no end callback, as the delayed call below hides the part for all the graphics
    // together.
    for (const engine::Handle<engine::Graphic>& graphic : graphics)
        if (engine::Graphic* g = graphic.Get()) FadeText(*g, duration, nullptr);
    engine::Handle<OvipositorScreen> self(this);
    _alertTween = tweens.DelayedCall(
        duration,
        [self]
        {
            if (OvipositorScreen* screen = self.Get()) ShowObject(screen->alertPart, false);
        },
        true);
}

// Label and shadow fade over the same time, and only the label's end hides the part, so it is
// switched off once. Repeated taps restart both fades through FadeText.
void OvipositorScreen::ShowQueueFull(const std::string& text)
{
    ShowObject(queueFullPart, true);
    SetBoth(queueFullText, queueFullShadow, text);
    engine::Handle<OvipositorScreen> self(this);
    if (engine::Text* shadow = queueFullShadow.Get()) FadeText(*shadow, QUEUE_FULL_DURATION, nullptr);
    if (engine::Text* main = queueFullText.Get())
        FadeText(*main, QUEUE_FULL_DURATION,
                 [self]
                 {
                     if (OvipositorScreen* screen = self.Get()) ShowObject(screen->queueFullPart, false);
                 });
}

// Tells whether the alert part itself is switched on, which says nothing about its parents; false
// when there is no part.
bool OvipositorScreen::AlertShown() const
{
    const engine::GameObject* part = alertPart.Get();
    return part && part->ActiveSelf();
}

bool OvipositorScreen::QueueFullShown() const
{
    const engine::GameObject* part = queueFullPart.Get();
    return part && part->ActiveSelf();
}

} // namespace UI::Screens::Ovipositor
