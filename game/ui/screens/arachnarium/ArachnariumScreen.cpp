/*
 * Builds the spider collection from the army's group data and sells spider levels for mutagen. A
 * routine started by GateStart waits for the session, makes the cards, fills _units and only then
 * registers the screen, so it cannot be opened earlier. Each Show refreshes the cards and connects
 * their taps; Hide disconnects them and afterwards announces the last purchase. Taps, refreshes
 * and scrolling all find their card through _units, which pairs a kind's model with its card.
 */
#include "game/ui/screens/arachnarium/ArachnariumScreen.h"

#include "engine/l10n/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventsManager.h"
#include "game/core/IGameSession.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/util/Currency.h"
#include "game/core/util/LocalizedFormat.h"
#include "game/core/util/TimerCoroutine.h"
#include "game/core/util/UIExtension.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/dialogs/ResourceShortage.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/spiders/prices/SpidersPrices.h"
#include "game/world/units/UnitsManager.h"

#include <algorithm>

namespace UI::Screens::Arachnarium
{

SILK_REGISTER_COMPONENT(ArachnariumScreen);

using Spiders::Data::SpiderModel;
using Spiders::Data::SpiderType;

namespace
{

void ShowTemplate(engine::Component* component, bool active)
{
    if (component) component->GetGameObject().SetActive(active);
}

} // namespace

// Provided under the interface so that other panels can open the collection without knowing this
// class; OnDestroy releases it.
void ArachnariumScreen::Awake()
{
    GateScreen::Awake();
    engine::SingleInstances::Of(GetWorld()).Provide<ISpiderCollectionScreen>(*this);
}

void ArachnariumScreen::OnDestroy()
{
    StopListening();
    GateScreen::OnDestroy();
    engine::SingleInstances::Of(GetWorld()).Release<ISpiderCollectionScreen>(*this);
}

void ArachnariumScreen::GateStart()
{
    GateScreen::GateStart();
    StartRoutine(BuildCards());
}

// Gives 0 when no level source is present, so kinds with a higher unlock level then read as not
// reached.
int32_t ArachnariumScreen::PlayerLevel() const
{
    const IPlayerLevelSource* player = engine::SingleInstances::Of(GetWorld()).Get<IPlayerLevelSource>();
    return player ? player->PlayerLevel() : 0;
}

// Runs once the session is initialized. The three templates are switched on while they are copied
// and hidden again at the end; a copy lacking its expected component is skipped and the rest go
// on.
engine::Routine ArachnariumScreen::BuildCards()
{
    while (true)
    {
        const IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
        if (session && session->Initialized()) break;
        co_yield engine::WaitNextFrame{};
    }
    SpidersGroup* groupCopy = groupTemplate.Get();
    SpiderUnit* cardCopy = unitTemplate.Get();
    UnitPlaceholder* placeholderCopy = placeholder.Get();
    ShowTemplate(groupCopy, true);
    ShowTemplate(cardCopy, true);
    ShowTemplate(placeholderCopy, true);
    engine::Transform* parent = groupsContainer.Get();
    if (armyController && groupCopy && cardCopy && parent)
        for (const Spiders::Data::GroupData& group : armyController->GroupsData)
        {
            engine::GameObject* made = GetWorld().Instantiate(groupCopy->GetGameObject(), parent);
            auto* groupView = made ? made->GetComponent<SpidersGroup>() : nullptr;
            if (!groupView) continue;
            groupView->Init(group.BackgroundSprite, group.LineSprite, group.TitleBackgroundSprite,
                            group.LocalizedGroupName(), group.TitleColor);
            engine::Transform* cards = groupView->Container.Get();
            if (!cards) continue;
            for (SpiderModel* model : group.SpiderModels)
            {
                if (!model) continue;
                engine::GameObject* cardObject = GetWorld().Instantiate(cardCopy->GetGameObject(), cards);
                auto* card = cardObject ? cardObject->GetComponent<SpiderUnit>() : nullptr;
                if (!card) continue;
                card->Init(group.UnitBackgroundSprite, model->Icon, group.IconSquareBackground, model->RequiredSlots,
                           model->Type, model->LocalizedDescription(), group.ParametersBackgroundSprite,
                           group.BlinkColor, group.UnitTitleColor, model->Level());
                const Unit unit{model, engine::Handle<SpiderUnit>(card)};
                // Full refresh, since a new card has no figures yet; later ones go through _units.
                RefreshUnit(unit, true);
                // The first card of a kind is the one the screen drives.
                _units.emplace(model->Type, unit);
            }
            // Placeholders follow the group's real cards in the same container and stay out of
            // _units, so they are never refreshed or tapped through this screen.
            if (placeholderCopy)
                for (int32_t level : group.PlaceholdersLevels)
                {
                    engine::GameObject* copy = GetWorld().Instantiate(placeholderCopy->GetGameObject(), cards);
                    if (auto* card = copy ? copy->GetComponent<UnitPlaceholder>() : nullptr)
                        card->Init(group.UnitBackgroundSprite, group.IconSquareBackground, level,
                                   group.UnitTitleColor);
                }
        }
    ShowTemplate(groupCopy, false);
    ShowTemplate(cardCopy, false);
    ShowTemplate(placeholderCopy, false);
    _built = true;
    // Registration comes last: until then ChangeScreen finds no screen of this class and returns
    // null, so nobody sees a half-built list. Registering as not current also switches the panel
    // off.
    if (screenManager) screenManager->RegisterScreen(this, false);
}

SpiderUnit* ArachnariumScreen::UnitOf(SpiderType type) const
{
    auto it = _units.find(type);
    return it == _units.end() ? nullptr : it->second.card.Get();
}

// Looks at levels alone; whether the player can pay is tested at the tap. With an unlock level of
// 5, a player at 4 gets false and a player at 5 gets true unless the spider is at its maximum.
bool ArachnariumScreen::IsAvailableForUpgrade(const SpiderModel& model) const
{
    return PlayerLevel() >= model.UnlockLevel && !model.IsMaxLevel();
}

// The order of the tests sets the priority: the maximum text first, then the level still needed,
// then the plain price. For an unlock level of 5, a player at 4 sees the unlock text with 5, and
// at 5 sees the mutagen price for the model's present level.
std::string ArachnariumScreen::GetButtonText(const SpiderModel& model) const
{
    Utils::LocalizedFormat& format = Utils::LocalizedFormat::Of(GetWorld());
    if (model.IsMaxLevel()) return format.GetLocalizedString(LOCALIZATION_TABLE_NAME, LOCALIZATION_MAX_FIELD_NAME);
    if (PlayerLevel() < model.UnlockLevel)
        return format.GetLocalizedString(LOCALIZATION_TABLE_NAME, LOCALIZATION_UNLOCK_FIELD_NAME, model.UnlockLevel);
    const int32_t price =
        spidersPrices ? spidersPrices->GetPrice(model.Type, model.Level(), Currency::Currency::Mutagen) : 0;
    return std::to_string(price);
}

// With stats the card also takes health, attack and speed, as needed when it is built or its level
// was just bought; otherwise the button side is enough. Both paths use the same text and
// availability tests, so they agree.
void ArachnariumScreen::RefreshUnit(const Unit& unit, bool stats)
{
    SpiderUnit* card = unit.card.Get();
    const SpiderModel* model = unit.model;
    if (!card || !model) return;
    const bool couldUnlock = PlayerLevel() >= model->UnlockLevel;
    if (stats)
        card->UpdateUnit(model->GetHealth(), model->GetAttack(), engine::Mathf::ClampToInt(model->Speed),
                         model->Level(), model->MaxLevel, GetButtonText(*model), couldUnlock,
                         IsAvailableForUpgrade(*model));
    else
        card->UpdateButton(model->Level(), GetButtonText(*model), couldUnlock, IsAvailableForUpgrade(*model),
                           model->Level() == model->MaxLevel);
}

// The scroll waits for the end of the show. A refused change drops the callback, so nothing
// scrolls. The handle covers a screen destroyed before the callback runs.
void ArachnariumScreen::Open(SpiderType scrollTo)
{
    if (!screenManager) return;
    engine::Handle<ArachnariumScreen> self(this);
    screenManager->ChangeScreen<ArachnariumScreen>(
        [self, scrollTo](ArachnariumScreen*)
        {
            if (ArachnariumScreen* screen = self.Get()) screen->ScrollToSpider(scrollTo);
        });
}

void ArachnariumScreen::Show(Action onEnd)
{
    engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll) scroll->SetVerticalNormalizedPosition(1.0f);
    const int32_t level = PlayerLevel();
    const bool ovipositorBought = ovipositorModel && ovipositorModel->IsOvipositorActive;
    const UnitsManager* units = UnitsManager::Of(GetWorld());
    const bool bossDefeated = units && units->IsBossDefeated;
    SpiderUnit* handCard = nullptr;
    // Clears the connections of an earlier show before new ones are made; otherwise one tap would
    // reach SpiderUnitClick twice and could buy two levels.
    StopListening();
    for (const auto& [type, unit] : _units)
    {
        SpiderUnit* card = unit.card.Get();
        const SpiderModel* model = unit.model;
        if (!card || !model) continue;
        const bool reached = level >= model->UnlockLevel;
        const bool locked = model->Level() < 0;
        // The player's level suffices but the spider is not bought yet: it gets the grey icon, and
        // an unbought Knight becomes the target of the tutorial hand.
        if (reached && locked)
        {
            card->SetIcon(model->GreyIcon);
            if (type == SpiderType::Knight) handCard = card;
        }
        RefreshUnit(unit, false);
        // The ovipositor notice applies to reached, unbought kinds other than the Knight, which
        // can therefore be had without it.
        card->SetOvipositorNeeded(reached && type != SpiderType::Knight && model->Level() == -1 && !ovipositorBought);
        card->SetBossDefeatNeeded(reached && type == SpiderType::ScorpionRecruit && model->Level() == -1 &&
                                  !bossDefeated);
        _cardClicks.Add(card->OnClick.Add(this, [this](SpiderType tapped) { SpiderUnitClick(tapped); }));
    }
    // Connected after the jump to the top above, so that jump does not reach the new handler and
    // hide the hand. Without a hand to show, scrolling is not followed.
    if (handCard && scroll)
        _dragConnection = scroll->OnValueChanged().Add(this, [this](engine::Vector2 at) { OnDrag(at); });
    if (!handCard)
    {
        GateScreen::Show(std::move(onEnd));
        return;
    }
    engine::Handle<ArachnariumScreen> self(this);
    engine::Handle<SpiderUnit> knight(handCard);
    GateScreen::Show(
        [self, knight, onEnd = std::move(onEnd)]
        {
            ArachnariumScreen* screen = self.Get();
            SpiderUnit* card = knight.Get();
            // The hand is placed when the show has ended. The caller's onEnd runs afterwards even
            // if the screen or the card has gone.
            if (screen && card && screen->eventsManager) screen->eventsManager->ShowTutorialHand(card->ButtonPosition());
            if (onEnd) onEnd();
        });
}

// Scrolling by the player dismisses the hand; movement made by ScrollToSpider is told apart by
// _autoScrolling.
void ArachnariumScreen::OnDrag(engine::Vector2)
{
    if (!_autoScrolling && eventsManager) eventsManager->HideTutorialHand();
}

void ArachnariumScreen::StopListening()
{
    _cardClicks.DisconnectAll();
    _dragConnection = {};
}

// Taps are cut at the start of the hide, so nothing can be bought while the gate closes.
void ArachnariumScreen::Hide(Action onHide)
{
    StopListening();
    if (eventsManager)
    {
        eventsManager->CloseSpidersWindow();
        eventsManager->HideTutorialHand();
    }
    engine::Handle<ArachnariumScreen> self(this);
    GateScreen::Hide(
        [self, onHide = std::move(onHide)]
        {
            // The caller's callback goes first, then the popup. _lastUpgrade is cleared before the
            // text is shown, so a purchase is announced once; after several purchases in one visit
            // only the last is named.
            if (onHide) onHide();
            ArachnariumScreen* screen = self.Get();
            if (!screen || !screen->_lastUpgrade) return;
            const SpiderModel* upgraded = screen->_lastUpgrade;
            screen->_lastUpgrade = nullptr;
            if (EventPopUpText* popup = screen->popupText.Get())
                popup->ShowText(Utils::LocalizedFormat::Of(screen->GetWorld())
                                    .GetLocalizedString(LOCALIZATION_TABLE_NAME, LOCALIZATION_POWEREDUP_FIELD_NAME,
                                                        upgraded->LocalizedName()),
                                screen->popupTextVisibleTime);
        });
}

// Finds the list position for the card, animates there from the top and then highlights the card.
// An unknown kind, or a missing list or rectangle, leaves the list untouched.
void ArachnariumScreen::ScrollToSpider(SpiderType type)
{
    SpiderUnit* card = UnitOf(type);
    engine::ScrollRect* scroll = scrollRect.Get();
    auto* rect = card ? card->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!card || !scroll || !rect) return;
    _autoScrolling = true;
    // The offset is measured from the top, where the animation also starts. The flag keeps this
    // jump from counting as a drag.
    scroll->SetVerticalNormalizedPosition(1.0f);
    _autoScrolling = false;
    const float x = Utils::UIExtension::GetVerticalOffsetToTarget(*scroll, *rect);
    // The target is at or above the top position, where the list already stands, so the card is
    // highlighted without any animation.
    if (x >= 1.0f)
    {
        card->ActivateSelection();
        return;
    }
    // The list runs from the top (1) down to the position that centres the card, or to the bottom when the
    // card lies beyond it.
    const float target = x < 0.0f ? 0.0f : x;
    // Input stays off while the list moves, so the player cannot drag against it or tap a passing
    // card. The timer's end callback turns it on again and clears the flag.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetInteractable(false);
    _autoScrolling = true;
    engine::Handle<engine::ScrollRect> list(scroll);
    engine::Handle<ArachnariumScreen> self(this);
    engine::Handle<SpiderUnit> highlighted(card);
    StartRoutine(Utils::TimerCoroutine::Timer(
        [list, target](float p)
        {
            // Runs from 1 to the target as p goes from 0 to 1. For a target of 0.25 the position
            // is 0.625 at p = 0.5 and 0.25 at p = 1; the clamp prevents overshoot.
            if (engine::ScrollRect* s = list.Get())
                s->SetVerticalNormalizedPosition(1.0f - (1.0f - target) * engine::Mathf::Clamp01(p));
        },
        autoScrollTime,
        [self, highlighted]
        {
            if (ArachnariumScreen* screen = self.Get())
            {
                screen->_autoScrolling = false;
                if (engine::CanvasGroup* group = screen->canvasGroup.Get()) group->SetInteractable(true);
            }
            if (SpiderUnit* c = highlighted.Get()) c->ActivateSelection();
        },
        true));
}

// Handles a tap as a purchase of one level: look up the price, test the mutagen, charge, raise the
// level, then report it and refresh the cards.
void ArachnariumScreen::SpiderUnitClick(SpiderType type)
{
    auto it = _units.find(type);
    if (it == _units.end() || !it->second.model) return;
    SpiderModel* model = it->second.model;
    SpiderUnit* card = it->second.card.Get();
    const int32_t level = model->Level();
    if (PlayerLevel() >= model->UnlockLevel && level == -1)
    {
        // The picture opens before the payment test, as the tap's answer.
        if (card) card->Unlock();
        if (type == SpiderType::Knight && eventsManager) eventsManager->HideTutorialHand();
    }
    IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    if (!session) return;
    // Priced by the level before the purchase, which is -1 for a spider not yet bought. Without a
    // price table the price is 0.
    const int32_t price = spidersPrices ? spidersPrices->GetPrice(type, level, Currency::Currency::Mutagen) : 0;
    // Holding exactly the price is enough: 50 mutagen buys at 50 and leaves 0, while 49 opens the
    // shortage dialog and changes neither the mutagen nor the level.
    if (session->Mutagen() < price)
    {
        Dialogs::ResourceShortage::MutagenShort(GetWorld());
        return;
    }
    // A purchase never gives: a negative price in the data charges nothing.
    if (price > 0) session->ChangeMutagen(-price);
    model->IncreaseLevel();
    // Remembered for the popup that Hide shows after the gate has closed.
    _lastUpgrade = model;
    if (analyticsWrapper) analyticsWrapper->ItemUpgraded(GetGameObject().Name(), model->Level());
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::UpgradeBuy, GetTransform().Position());
    // The bought kind takes new figures; the other cards refresh just their button side.
    for (const auto& [kind, unit] : _units)
        RefreshUnit(unit, kind == type);
}

} // namespace UI::Screens::Arachnarium
