// The spider collection: unlocking and upgrading kinds for mutagen (refused when short), the card states,
// the tutorial hand on the knight, the message after closing, and the scroll to a kind's card.

#include "engine/l10n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/EventsManager.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "game/core/util/LocalizedFormat.h"
#include "game/ui/components/EventPopUpText.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ISpiderCollectionScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/ui/screens/arachnarium/ArachnariumScreen.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/spiders/prices/SpidersPrices.h"
#include "tests/game/nest/NestFakes.h"
#include "tests/game/ui/UiTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Spiders::Data::SpiderModel;
using Spiders::Data::SpiderType;
using Spiders::Prices::LevelPrice;
using Spiders::Prices::PricesModel;
using Spiders::Prices::SpiderPrice;
using UI::Screens::Arachnarium::ArachnariumScreen;
using UI::Screens::Arachnarium::SpiderUnit;
using UI::Screens::Arachnarium::SpidersGroup;
using UI::Screens::Arachnarium::UnitPlaceholder;

// The list is 2000 units longer than the viewport, and the normalised scroll position is a share
// of those 2000 units: 1 at the top, 0 at the bottom.
constexpr float VIEW = 1000.0f;
constexpr float CONTENT = 3000.0f;

// A price of a single currency; price lists take a vector because a level may cost several.
std::vector<Currency::CurrencyPrice> Mutagen(int count)
{
    return {{count, Currency::Currency::Mutagen}};
}

/// A current game screen and the collection over a 1000-unit viewport onto a 3000-unit list; the warrior
/// (at its maximum level, 2), the knight (locked, reached at level 3) and the shooter
/// (locked, out of reach until level 5) in one group with one placeholder card; the player at level 3.
class ArachnariumScreenTest : public silk::test::UiTestFixture
{
protected:
    // Sets up the data before the screen: models, prices and army groups are complete when the
    // collection is wired, and the frames at the end let it build its cards.
    ArachnariumScreenTest()
    {
        session = tw.Add<silk::test::FakeSession>("Session");
        // Level 3 just reaches the knight's unlock level and falls short of the shooter's 5, which
        // gives one kind that can be bought and one out of reach.
        session->level = 3;
        Model(warrior, SpiderType::Warrior, 1, 2, 2);
        // A model starts locked at level -1, so three steps are needed to reach 2: the first
        // unlocks it to 0, the others raise it to 1 and 2.
        for (int k = 0; k < 3; ++k)
            warrior.IncreaseLevel();
        Model(knight, SpiderType::Knight, 3, 3, 2);
        Model(shooter, SpiderType::Shooter, 5, 2, 1);
        // The number in LevelPrice is the level being bought, with 0 for the unlock. The knight
        // thus costs 4 to unlock and 6 for level 1, together the 10 mutagen that the purchase test
        // provides.
        prices.pricesFile = PricesModel({
            SpiderPrice(SpiderType::Warrior, {LevelPrice(2, Mutagen(9))}),
            SpiderPrice(SpiderType::Knight, {LevelPrice(0, Mutagen(4)), LevelPrice(1, Mutagen(6))}),
            SpiderPrice(SpiderType::Shooter, {LevelPrice(0, Mutagen(5))}),
        });
        // The group keeps pointers to the fixture's models, so a purchase on the screen can be
        // read back from those same objects.
        Spiders::Data::GroupData group;
        group.GroupName = "Warriors";
        group.BlinkColor = engine::Color(1, 0, 0, 1);
        group.SpiderModels = {&warrior, &knight, &shooter};
        // One entry makes one placeholder card, which announces level 12.
        group.PlaceholdersLevels = {12};
        army.GroupsData = {group};
        army.Load();

        engine::GameObject& gameObject = Element("GameScreen", nullptr, {1080, 1920})->GetGameObject();
        // Both screens share one screen manager; the collection is opened from this one and
        // returns to it on closing.
        game = gameObject.AddComponent<UI::Screens::GameScreen>();
        game->canvasGroup = gameObject.AddComponent<engine::CanvasGroup>();
        game->screenManager = &screens;
        MakeCollection();
        // The first test expects the collection to be built and inactive right after these frames,
        // with no showing in between.
        tw.Frame();
        tw.Frame();
    }

    // Gives the kinds the same stats, so that they differ only in unlock level, maximum and army
    // places. Health at level 2 is 50 + 2 * 10 = 70, and the speed of 3.7 makes it visible whether
    // the card rounds or cuts.
    static void Model(SpiderModel& model, SpiderType type, int unlock, int max, int slots)
    {
        model.Type = type;
        model.UnlockLevel = unlock;
        model.MaxLevel = max;
        model.RequiredSlots = slots;
        model.Icon = "icon";
        model.GreyIcon = "grey";
        model.baseHealth = 50;
        model.healthIncreaser = 10;
        model.baseAttack = 5;
        model.Speed = 3.7f;
    }

    engine::Image* Picture(const char* name, engine::GameObject& parent)
    {
        return Element(name, &parent, {50, 50})->GetGameObject().AddComponent<engine::Image>();
    }
    engine::Text* Label(const char* name, engine::GameObject& parent)
    {
        return Element(name, &parent, {50, 50})->GetGameObject().AddComponent<engine::Text>();
    }
    // Parts start switched off, so a part found active was switched on by the screen and not by
    // the setup.
    engine::GameObject* Part(const char* name, engine::GameObject& parent)
    {
        engine::GameObject* part = &Element(name, &parent, {50, 50})->GetGameObject();
        part->SetActive(false);
        return part;
    }

    // Builds the screen with its templates for group, card and placeholder, and assigns every
    // reference before the first frame runs.
    void MakeCollection()
    {
        engine::GameObject& object = Element("ArachnariumScreen", nullptr, {1080, 1920})->GetGameObject();
        screen = object.AddComponent<ArachnariumScreen>();
        screen->canvasGroup = object.AddComponent<engine::CanvasGroup>();
        screen->screenManager = &screens;
        screen->spidersPrices = &prices;
        screen->armyController = &army;
        screen->eventsManager = &hub;
        screen->ovipositorModel = &ovipositor;
        screen->closeButton = ButtonElement("Close", &object, {100, 100}, {400, 800});

        engine::RectTransform* view = Element("Scroll", &object, {VIEW, VIEW});
        scroll = view->GetGameObject().AddComponent<engine::ScrollRect>();
        // Anchored to the top edge with its pivot there too and stretched across the viewport's
        // width, so the list hangs from the top and a card's depth is simply its negative y.
        content = Element("Content", &view->GetGameObject(), {0, CONTENT}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        screen->scrollRect = scroll;
        screen->groupsContainer = engine::Handle<engine::Transform>(&content->GetTransform());

        // Group and card container share this point as anchors and pivot, and have no height of
        // their own. Positions inside them are therefore measured from the top of the list, as the
        // scroll tests assume.
        const engine::Vector2 top{0.5f, 1.0f};
        engine::GameObject& group = Element("Group", &content->GetGameObject(), {VIEW, 0}, {0, 0}, top, top, top)->GetGameObject();
        auto* groupView = group.AddComponent<SpidersGroup>();
        engine::RectTransform* cards = Element("Cards", &group, {VIEW, 0}, {0, 0}, top, top, top);
        groupView->Container = engine::Handle<engine::Transform>(&cards->GetTransform());
        groupView->title = Label("Title", group);
        screen->groupTemplate = groupView;

        // Anchored to the top but without the top pivot that the containers pass.
        engine::GameObject& card = Element("Card", &content->GetGameObject(), {400, 200}, {0, 0}, top, top)->GetGameObject();
        auto* unit = card.AddComponent<SpiderUnit>();
        unit->background = Picture("Background", card);
        unit->selection = Part("Selection", card);
        unit->icon = Picture("Icon", card);
        unit->lockObject = Part("Lock", card);
        unit->title = Label("Title", card);
        unit->health = Label("Health", card);
        unit->attack = Label("Attack", card);
        unit->speed = Label("Speed", card);
        engine::RectTransform* pips = Element("Levels", &card, {200, 20});
        unit->levelsParent = engine::Handle<engine::Transform>(&pips->GetTransform());
        // The template for one level mark; a card is expected to end with as many marks as the
        // kind's maximum level.
        unit->levelPointer = Picture("Pip", pips->GetGameObject());
        // The sprite names are plain distinct words, so that a test can tell a card's state by
        // comparing strings.
        unit->levelSprite = "full";
        unit->levelEmpty = "empty";
        engine::RectTransform* houses = Element("Houses", &card, {200, 20});
        unit->housesParent = engine::Handle<engine::Transform>(&houses->GetTransform());
        // This template is itself a child of the counted parent. The expected child count of 2 for
        // two army places therefore leaves no room for an extra, unused template.
        unit->house = &Element("House", &houses->GetGameObject(), {10, 10})->GetGameObject();
        unit->button = ButtonElement("Button", &card, {200, 60});
        // The picture comes from the button's own object, so the sprite checks see what the button
        // shows.
        unit->buttonImage = unit->button->GetGameObject().GetComponent<engine::Image>();
        unit->unlockButton = "unlock";
        unit->lockedButton = "locked";
        unit->upgradeButton = "upgrade";
        unit->price = Label("Price", card);
        unit->mutagenIcon = Part("Mutagen", card);
        unit->arrowUp = Part("ArrowUp", card);
        unit->ovipositorNeeded = Part("Ovipositor", card);
        unit->bossDefeatNeeded = Part("Boss", card);
        screen->unitTemplate = unit;

        // Used as a template too, so a search through the world also finds this one and has to
        // leave it out.
        engine::GameObject& spare = Element("Placeholder", &content->GetGameObject(), {400, 200})->GetGameObject();
        auto* placeholder = spare.AddComponent<UnitPlaceholder>();
        placeholder->buttonText = Label("Text", spare);
        screen->placeholder = placeholder;

        engine::GameObject& popup = Element("PopUp", nullptr, {600, 100})->GetGameObject();
        popupText = popup.AddComponent<UI::EventPopUpText>();
        popupText->text = Label("Text", popup);
        // Starts hidden, so the message is visible only if closing the collection showed it.
        popup.SetActive(false);
        screen->popupText = popupText;
    }

    // Gives null for a kind without a card. Price below does not check for that, so it is only for
    // kinds in the group.
    SpiderUnit* Card(SpiderType type) { return screen->UnitOf(type); }
    std::string Price(SpiderType type) { return Card(type)->price->GetText(); }
    // A handle that is empty or whose object is gone counts as not shown. Only the object's own
    // flag is read, so a part can count as shown while a parent is inactive.
    bool Shown(const engine::Handle<engine::GameObject>& part) { return part.Get() && part->ActiveSelf(); }
    std::string Localized(const char* key) { return tw.World().Service<engine::Localization>().GetLocalizedString("LocalizationTable", key); }

    /// Opens the collection from the game screen and lets the gate finish.
    void Open()
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on with the collection closed.
        ASSERT_NE(screens.ChangeScreen<ArachnariumScreen>(), nullptr);
        // Half a second of real time covers the change of screens; clicks and checks made earlier
        // would meet a screen still in transition.
        tw.AdvanceReal(0.5);
    }

    // Leaves through the screen's own way back, which is what triggers the message and the closing
    // event.
    void Close()
    {
        screen->ToGameScreen();
        tw.AdvanceReal(0.5);
    }

    silk::test::FakeSession* session = nullptr;
    // Declared before the army whose groups point to them, so they are destroyed after it.
    SpiderModel warrior, knight, shooter;
    Spiders::Prices::SpidersPrices prices;
    ArmyController army;
    EventsManager hub;
    Nest::Ovipositor::OvipositorModel ovipositor;
    UI::Screens::ScreenManager screens;
    UI::Screens::GameScreen* game = nullptr;
    ArachnariumScreen* screen = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    UI::EventPopUpText* popupText = nullptr;
};

// Checks one card for each state: the warrior at its maximum, the knight ready to unlock and the
// shooter out of reach.
TEST_F(ArachnariumScreenTest, EveryKindGetsACardWithItsStatsHousesAndButtonAndThePlaceholderItsLevel)
{
    ASSERT_TRUE(screen->Built());
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf()) << "registered as a screen that is not current";
    EXPECT_EQ(engine::SingleInstances::Of(tw.World()).Get<UI::Screens::ISpiderCollectionScreen>(), screen);
    SpiderUnit* w = Card(SpiderType::Warrior);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->health->GetText(), "70") << "50 + 10 per level at level 2";
    EXPECT_EQ(w->speed->GetText(), "3") << "the speed cut to a whole number";
    EXPECT_EQ(w->housesParent->ChildCount(), 2) << "one house per army place";
    // Both marks are full because the warrior stands at level 2 of 2.
    ASSERT_EQ(w->LevelPointers().size(), 2u) << "a pip per level up to the maximum";
    EXPECT_EQ(w->LevelPointers()[1]->Sprite(), "full");

    SpiderUnit* k = Card(SpiderType::Knight);
    EXPECT_FALSE(k->levelsParent->GetGameObject().ActiveSelf()) << "a locked kind shows no pips";
    EXPECT_EQ(Price(SpiderType::Knight), "4") << "its unlock price";
    EXPECT_TRUE(k->button->Interactable());
    EXPECT_EQ(k->buttonImage->Sprite(), "unlock");
    EXPECT_TRUE(Shown(k->mutagenIcon));

    SpiderUnit* s = Card(SpiderType::Shooter);
    // For a kind out of reach the price label carries the level that unlocks it, so the mutagen
    // icon has to go as well.
    EXPECT_EQ(Price(SpiderType::Shooter),
              Utils::LocalizedFormat::Of(tw.World()).GetLocalizedString("LocalizationTable", "UnlockLevel", 5));
    EXPECT_FALSE(s->button->Interactable()) << "out of reach";
    EXPECT_EQ(s->buttonImage->Sprite(), "locked");
    EXPECT_FALSE(Shown(s->mutagenIcon));

    // The same label serves a third purpose at the maximum level, where it holds the localised
    // maximum text in place of a number.
    EXPECT_EQ(Price(SpiderType::Warrior), Localized("UpgradeMax"));
    EXPECT_FALSE(w->button->Interactable()) << "a kind at its maximum has nothing to buy";
    EXPECT_FALSE(Shown(w->arrowUp));
    EXPECT_FALSE(Shown(w->mutagenIcon));

    int placeholders = 0;
    const std::string arrival =
        Utils::LocalizedFormat::Of(tw.World()).GetLocalizedString("LocalizationTable", "UnlockLevel", 12);
    tw->ForEachObject(
        [&](engine::GameObject& o)
        {
            // Skips the template and any inactive copy, so only cards that belong to the list are
            // counted.
            if (auto* p = o.GetComponent<UnitPlaceholder>(); p && p != screen->placeholder.Get() && o.ActiveSelf())
            {
                ++placeholders;
                EXPECT_EQ(p->buttonText->GetText(), arrival);
            }
        });
    EXPECT_EQ(placeholders, 1);
}

// Buys twice with exactly enough: 10 - 4 = 6 after the unlock and 6 - 6 = 0 after the upgrade.
TEST_F(ArachnariumScreenTest, AKindIsUnlockedAndUpgradedForMutagenAndTheCloseNamesTheLastUpgrade)
{
    session->mutagen = 10;
    Open();
    Card(SpiderType::Knight)->button->Click();
    // Level 0 is the first unlocked level; a locked kind is at -1.
    EXPECT_EQ(knight.Level(), 0);
    EXPECT_EQ(session->mutagen, 6);
    EXPECT_EQ(Price(SpiderType::Knight), "6") << "the next level's price";
    EXPECT_TRUE(Card(SpiderType::Knight)->levelsParent->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(Card(SpiderType::Knight)->arrowUp));
    // The level and the price change at once, but the picture changes with the unlock animation,
    // so it is checked a second later.
    tw.AdvanceReal(1.0);
    EXPECT_EQ(Card(SpiderType::Knight)->icon->Sprite(), "icon") << "the unlock swaps in the picture";
    EXPECT_FALSE(Shown(Card(SpiderType::Knight)->lockObject));

    Card(SpiderType::Knight)->button->Click();
    EXPECT_EQ(knight.Level(), 1);
    EXPECT_EQ(session->mutagen, 0);
    EXPECT_EQ(screen->LastUpgrade(), &knight);

    // The message is made on closing from the last upgrade, which is then forgotten, so a later
    // close without a purchase stays silent.
    Close();
    EXPECT_TRUE(popupText->GetGameObject().ActiveSelf());
    EXPECT_EQ(popupText->text->GetText(), Utils::LocalizedFormat::Of(tw.World()).GetLocalizedString(
                                        "LocalizationTable", "PoweredUpPopupMessage", knight.LocalizedName()));
    EXPECT_EQ(screen->LastUpgrade(), nullptr);
    tw.AdvanceReal(4.0);
    EXPECT_FALSE(popupText->GetGameObject().ActiveSelf()) << "the message goes after its time";
}

// With 3 mutagen against a price of 4 the click is refused, and the count must stay whole.
TEST_F(ArachnariumScreenTest, AnUnlockShortOfMutagenSpendsNothingAndTheNextShowLocksThePictureAgain)
{
    session->mutagen = 3;
    Open();
    Card(SpiderType::Knight)->button->Click();
    // Still the locked level.
    EXPECT_EQ(knight.Level(), -1);
    EXPECT_EQ(session->mutagen, 3);
    EXPECT_EQ(screen->LastUpgrade(), nullptr);
    tw.AdvanceReal(1.0);
    EXPECT_EQ(Card(SpiderType::Knight)->icon->Sprite(), "icon") << "the animation plays before the test";

    Close();
    EXPECT_FALSE(popupText->GetGameObject().ActiveSelf()) << "nothing was upgraded";
    // The animation has left the card looking unlocked. Showing the screen again sets the card
    // from the model, which is still locked.
    Open();
    EXPECT_EQ(Card(SpiderType::Knight)->icon->Sprite(), "grey");
    EXPECT_TRUE(Shown(Card(SpiderType::Knight)->lockObject));
}

// The hand points at the knight because level 3 reaches it while it is still locked.
TEST_F(ArachnariumScreenTest, TheKnightWaitingForItsUnlockGetsTheTutorialHandUntilTheListIsDragged)
{
    // Both events go into one list, so the checks cover their order as well as their number.
    std::vector<std::string> hand;
    engine::ScopedConnection shown = hub.OnShowTutorialHand.Add([&](engine::Vector3) { hand.push_back("show"); });
    engine::ScopedConnection hidden = hub.OnHideTutorialHand.Add([&] { hand.push_back("hide"); });
    int closed = 0;
    engine::ScopedConnection closing = hub.OnSpidersWindowClosed.Add([&] { ++closed; });
    Open();
    EXPECT_EQ(hand, std::vector<std::string>{"show"}) << "at the end of the show";
    // At a depth of 1100 the card lies below the viewport's centre, so the scroll really moves the
    // list. A card near the top would not test whether that movement hides the hand.
    Card(SpiderType::Knight)->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -1100.0f});
    screen->ScrollToSpider(SpiderType::Knight);
    tw.AdvanceReal(1.0);
    EXPECT_EQ(hand, std::vector<std::string>{"show"}) << "the screen's own scroll to the knight keeps the hand";
    // Moving the list from outside the screen's own scroll stands for a drag by the player.
    scroll->SetVerticalNormalizedPosition(0.2f);
    EXPECT_EQ(hand, (std::vector<std::string>{"show", "hide"}));
    Close();
    EXPECT_EQ(closed, 1);

    // Raised directly on the model from -1 to 0, so the second opening meets an unlocked knight
    // without a purchase.
    knight.IncreaseLevel();
    // Drops the events of the first visit, including the hide, so that only the second opening is
    // judged.
    hand.clear();
    Open();
    EXPECT_TRUE(hand.empty()) << "an unlocked knight needs no hand";
}

// The badge is worked out again at each showing, so the test changes the conditions while the
// collection is closed.
TEST_F(ArachnariumScreenTest, ABadgeTellsWhenAKindAlsoNeedsTheOvipositorOrTheBossDefeat)
{
    // Level 5 meets the shooter's unlock level, which leaves the ovipositor as the condition to
    // look at.
    session->level = 5;
    Open();
    EXPECT_TRUE(Shown(Card(SpiderType::Shooter)->ovipositorNeeded));
    EXPECT_FALSE(Shown(Card(SpiderType::Knight)->ovipositorNeeded)) << "never on the knight";
    EXPECT_FALSE(Shown(Card(SpiderType::Warrior)->ovipositorNeeded)) << "only on a locked kind";
    Close();
    ovipositor.IsOvipositorActive = true;
    Open();
    EXPECT_FALSE(Shown(Card(SpiderType::Shooter)->ovipositorNeeded));
}

/// Where the kind's card sits below the top of the list, and where the list ends up.
struct ScrollCase
{
    const char* name;
    // Depth counts downward as a positive number and is negated when the card is placed.
    float cardDepth;
    bool scrolls;
    // A normalised scroll position, 1 for the top and 0 for the bottom.
    float end;
};

// The position follows from the distance between the card and the centre at 500, over the 2000
// hidden units. A depth of 1100 gives 600 / 2000 = 0.3, so 1 - 0.3 = 0.7. A depth of 2900 would
// need 2400 units and stops at 2000, hence 0. A depth of 300 lies above the centre, so nothing has
// to move.
TEST_F(ArachnariumScreenTest, TheScrollToAKindRunsFromTheTopToThePositionThatCentresItsCard)
{
    // With the list at its top the viewport's centre lies 500 units down; 2000 units are hidden.
    const ScrollCase cases[] = {
        {"near the top: highlighted at once", 300.0f, false, 1.0f},
        {"in the middle: centred", 1100.0f, true, 0.7f},
        {"beyond the bottom: the list stops at its end", 2900.0f, true, 0.0f},
    };
    Open();
    for (const ScrollCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SpiderUnit* card = Card(SpiderType::Shooter);
        // All cases share one opened screen and the same card, so the highlight left by the case
        // before has to be cleared, or the check that it is still off during the scroll would
        // fail.
        card->selection->SetActive(false);
        card->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -c.cardDepth});
        auto* collection = engine::SingleInstances::Of(tw.World()).Get<UI::Screens::ISpiderCollectionScreen>();
        ASSERT_NE(collection, nullptr);
        screen->ScrollToSpider(SpiderType::Shooter);
        // Without a scroll there is nothing to wait for: the highlight is there right after the
        // call, and the checks on the movement are left out.
        if (!c.scrolls)
        {
            EXPECT_TRUE(Shown(card->selection));
            EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
            continue;
        }
        EXPECT_FALSE(screen->canvasGroup->Interactable()) << "no taps while the list moves";
        EXPECT_FALSE(Shown(card->selection));
        // Samples the list in the middle of its movement. The two waits add up to 0.95 seconds,
        // which has to cover the whole scroll, as the end position and the highlight are checked
        // after them.
        tw.AdvanceReal(0.35);
        const float halfway = scroll->VerticalNormalizedPosition();
        EXPECT_LT(halfway, 1.0f);
        EXPECT_GT(halfway, c.end) << "it moves from the top toward the end, not past it";
        tw.AdvanceReal(0.6);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.end, 1e-3f);
        EXPECT_TRUE(screen->canvasGroup->Interactable());
        EXPECT_TRUE(Shown(card->selection));
        // A list stopped at its end cannot bring the card to the centre, so the last case skips
        // this check.
        if (c.end > 0.0f)
        {
            const engine::Vector3 centre = scroll->GetTransform().Position();
            EXPECT_NEAR(card->GetTransform().Position().y, centre.y, 1.0f) << "the card sits in the middle";
        }
    }
}

// Goes through the interface, as another panel would, and leaves both the change of screen and the
// scroll to that one call.
TEST_F(ArachnariumScreenTest, OpeningFromAnotherPanelScrollsToTheKindOnceShown)
{
    // Placed before the call, because the scroll target depends on where the card lies. The depth
    // of 1100 leads to the same 0.7 as in the test above.
    Card(SpiderType::Shooter)->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -1100.0f});
    engine::SingleInstances::Of(tw.World()).Get<UI::Screens::ISpiderCollectionScreen>()->Open(SpiderType::Shooter);
    // Long enough for the change of screens and the scroll that follows it.
    tw.AdvanceReal(2.0);
    EXPECT_EQ(screens.CurrentScreen(), screen);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.7f, 1e-3f);
    EXPECT_TRUE(Shown(Card(SpiderType::Shooter)->selection));
}

} // namespace
