// The dialogs of the egg-planting road: the spider choice that floats over the egg place and offers the
// kinds the egg can become, and the army-place offer with its three ways to pay.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/ui/dialogs/BuyArmyPlaceDialog.h"
#include "game/ui/dialogs/choosespider/ChooseSpiderDialog.h"
#include "game/ui/hud/Counter.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "tests/game/nest/NestFakes.h"
#include "tests/game/ui/dialogs/DialogStackFixture.h"

#include <gtest/gtest.h>

namespace
{

using Player::Data::Upgrades::PlayerUpgrade;
using UI::Dialogs::BuyArmyPlaceDialog;
using UI::Dialogs::ChooseSpider::ChooseSpiderDialog;
using UI::Dialogs::ChooseSpider::SpiderSelection;
using UI::Dialogs::ChooseSpider::SpiderUnlockSelection;

// Puts an army of two spider kinds, one army size upgrade and the two dialogs under test on top of
// the dialog stack fixture. The tests steer them through the fake session's quest position and
// currencies.
class PlantingDialogsTest : public silk::test::DialogStackFixture
{
protected:
    // Data comes first and dialogs last: the army gets its player model and groups before Load,
    // and the dialogs are made once the army and the upgrades they point to are filled in. The
    // closing frame lets the new components start.
    PlantingDialogsTest()
    {
        session = tw.Add<silk::test::FakeSession>("Session");
        player.starterParameters = {{PlayerUpgrade::Parameter::ArmySize, 2}};
        army.playerModel = &player;
        warrior.Type = Spiders::Data::SpiderType::Warrior;
        warrior.RequiredSlots = 1;
        warrior.Icon = "warrior";
        knight.Type = Spiders::Data::SpiderType::Knight;
        knight.RequiredSlots = 3;
        knight.Icon = "knight";
        knight.GreyIcon = "knight-grey";
        Spiders::Data::GroupData group;
        group.IconCircleBackground = "circle";
        group.SpiderModels = {&warrior, &knight};
        army.GroupsData = {group};
        army.Load();
        army.OnArmySizeIncrease.Add([this](engine::Vector3, int count, bool, bool) { increases.push_back(count); });

        // One upgrade with five levels, each adding 2 places, at a base price of 50 meat. These
        // are the numbers behind the "+2" and the payments in the tests.
        PlayerUpgrade size;
        size.Type = PlayerUpgrade::Parameter::ArmySize;
        size.MaxLevel = 5;
        size.IncreaseValue = 2;
        PlayerUpgrade::Price meat;
        meat.PriceCurrency = Currency::Currency::Meat;
        meat.ToLevel = 5;
        meat.basePrice = 50;
        upgrades.upgrades = {size};
        // The price goes into the copy held by the list, as the local object was copied in above,
        // and Init runs once it is there.
        upgrades.upgrades[0].UpgradePrice = {meat};
        upgrades.upgrades[0].Init(0);

        choice = MakeChoice();
        offer = MakeOffer();
        tw.Frame();
    }

    ChooseSpiderDialog* MakeChoice()
    {
        engine::GameObject& object = Panel("ChooseSpiderDialog", &dialogsRoot->GetGameObject())->GetGameObject();
        engine::RectTransform* body = Element("Body", &object, {400.0f, 200.0f});
        auto* dialog = object.AddComponent<ChooseSpiderDialog>();
        dialog->Stackable = false;
        dialog->animationDuration = D;
        dialog->dialogsManager = &dialogs;
        dialog->dialogRectTransform = body;
        dialog->armyController = &army;
        dialog->warriorModel = &warrior;
        dialog->knightModel = &knight;
        dialog->lockedIcon = "locked";
        dialog->warriorSelection = Card<SpiderSelection>("Warrior", body);
        dialog->knightSelection = Card<SpiderUnlockSelection>("Knight", body);
        return dialog;
    }

    // Builds either kind of card with the same parts. The unlock parts sit behind if constexpr, so
    // that branch is not instantiated for the plain card and its type need not have those fields.
    template <class T> T* Card(const char* name, engine::RectTransform* parent)
    {
        engine::GameObject& object = Element(name, &parent->GetGameObject(), {100.0f, 100.0f})->GetGameObject();
        auto* card = object.AddComponent<T>();
        card->button = ButtonElement("Tap", &object, {100.0f, 100.0f});
        card->background = Element("Background", &object, {100.0f, 100.0f})->GetGameObject().AddComponent<engine::Image>();
        card->icon = Element("Icon", &object, {50.0f, 50.0f})->GetGameObject().AddComponent<engine::Image>();
        engine::RectTransform* houses = Element("Houses", &object, {100.0f, 20.0f});
        card->housesParent = engine::Handle<engine::Transform>(&houses->GetTransform());
        card->house = &Element("House", &houses->GetGameObject(), {10.0f, 10.0f})->GetGameObject();
        if constexpr (std::is_same_v<T, SpiderUnlockSelection>)
        {
            card->unlockButton = &Element("Unlock", &object, {50.0f, 20.0f})->GetGameObject();
            card->unlockPrice = Element("Price", &object, {50.0f, 20.0f})->GetGameObject().AddComponent<engine::Text>();
        }
        return card;
    }

    BuyArmyPlaceDialog* MakeOffer()
    {
        engine::GameObject& object = Panel("BuyArmyPlaceDialog", &dialogsRoot->GetGameObject())->GetGameObject();
        engine::RectTransform* body = Element("Body", &object, {400.0f, 300.0f});
        auto* dialog = object.AddComponent<BuyArmyPlaceDialog>();
        dialog->animationDuration = D;
        dialog->dialogsManager = &dialogs;
        dialog->dialogRectTransform = body;
        dialog->armyController = &army;
        dialog->playerUpgrades = &upgrades;
        dialog->buyButton = ButtonElement("Buy", &body->GetGameObject(), {100.0f, 50.0f});
        dialog->buyButtonObject = &dialog->buyButton->GetGameObject();
        dialog->priceText = Element("Price", &body->GetGameObject(), {50.0f, 20.0f})->GetGameObject().AddComponent<engine::Text>();
        dialog->placeText = Element("Place", &body->GetGameObject(), {50.0f, 20.0f})->GetGameObject().AddComponent<engine::Text>();
        return dialog;
    }

    bool Open(const UI::Dialogs::BaseDialog* dialog) const { return dialog->GetGameObject().ActiveSelf(); }

    silk::test::FakeSession* session = nullptr;
    Player::Data::PlayerModel player;
    // The army's group holds pointers to these two, so they are declared before the army and
    // outlive it.
    Spiders::Data::SpiderModel warrior, knight;
    ArmyController army;
    Player::Data::Upgrades::PlayerUpgrades upgrades;
    ChooseSpiderDialog* choice = nullptr;
    BuyArmyPlaceDialog* offer = nullptr;
    // One entry per OnArmySizeIncrease raise, holding the number of places added. An empty list
    // therefore means that nothing was bought.
    std::vector<int> increases;
};

TEST_F(PlantingDialogsTest, TheChoiceOffersTheKnightOnlyPastTheThirdBlocksStart)
{
    warrior.IncreaseLevel();
    // The choice is fetched through the interface, from the world's single instances, and is
    // opened and closed through it below.
    auto* planting = engine::SingleInstances::Of(tw.World()).Get<Player::StateMachine::IPlantingDialogs>();
    ASSERT_EQ(planting, choice) << "the planting spider reaches the choice";
    engine::Transform& place = tw.Create("EggPlace")->GetTransform();
    // The two rows sit on either side of the limit: at block 3, quest 0 the knight's card is still
    // hidden, and at quest 1 it shows.
    for (const auto& [at, shown] : std::vector<std::pair<IQuestGate::IDPairValue, bool>>{{{3, 0}, false}, {{3, 1}, true}})
    {
        session->position = at;
        planting->OpenSpiderChoice(place);
        Settle();
        EXPECT_TRUE(planting->IsSpiderChoiceOpen());
        EXPECT_EQ(choice->ScreenPositionTarget(), &place);
        EXPECT_EQ(choice->knightSelection->GetGameObject().ActiveSelf(), shown) << at.block << "," << at.quest;
        // Closed and settled in each pass, so that the next position is met by a fresh opening.
        planting->CloseSpiderChoice();
        Settle();
        EXPECT_FALSE(planting->IsSpiderChoiceOpen());
    }
    EXPECT_EQ(dialogs.Stack().size(), 0u) << "the choice is not stacked, so its hide can leave nothing behind";
}

TEST_F(PlantingDialogsTest, ALockedKnightShowsItsLockAndACardMakesItsHousesOnce)
{
    // Past the start of block 3, so the knight is offered; it has not been given a level yet,
    // which is why its card shows as locked.
    session->position = {4, 0};
    choice->ShowDialog(nullptr);
    Settle();
    SpiderUnlockSelection* card = choice->knightSelection.Get();
    EXPECT_EQ(card->icon->Sprite(), "knight-grey");
    EXPECT_EQ(card->background->Sprite(), "locked");
    EXPECT_TRUE(card->unlockButton->ActiveSelf());
    EXPECT_EQ(card->HousesCount(), 3);
    choice->HideDialog();
    Settle();
    // The level is raised while the choice is hidden, and the next show has to bring the card up
    // to date.
    knight.IncreaseLevel();
    choice->ShowDialog(nullptr);
    Settle();
    // The knight takes 3 slots and so has 3 houses; making them again on the second show would
    // give 6.
    EXPECT_EQ(card->HousesCount(), 3) << "the houses are made at the first set-up only";
    EXPECT_EQ(card->icon->Sprite(), "knight");
    EXPECT_FALSE(card->unlockButton->ActiveSelf());

    Spiders::Data::SpiderModel* picked = nullptr;
    choice->OnSpiderSelect().Add([&](Spiders::Data::SpiderModel* model) { picked = model; });
    card->button->Click();
    EXPECT_EQ(picked, &knight);
    Settle();
    EXPECT_FALSE(Open(choice)) << "a pick closes the choice";
}

// Both outcomes are played on one opening of the offer. With 30 meat against a price of 50 nothing
// is taken and the offer stays, so the second click needs no new opening. With 80 the purchase
// goes through and leaves 80 - 50 = 30.
TEST_F(PlantingDialogsTest, TheArmyPlaceOfferIsPaidWithMeatOrRefusedWhenShort)
{
    session->meat = 30;
    dialogs.OpenDialog<BuyArmyPlaceDialog>();
    Settle();
    ASSERT_TRUE(offer->CurrentPrice().has_value());
    EXPECT_EQ(offer->CurrentPrice()->Count, 50);
    EXPECT_EQ(offer->placeText->GetText(), "+2");
    offer->buyButton->Click();
    Settle();
    EXPECT_TRUE(Open(offer)) << "too little meat leaves the offer open";
    EXPECT_EQ(session->meat, 30);
    EXPECT_TRUE(increases.empty());

    session->meat = 80;
    offer->buyButton->Click();
    Settle();
    EXPECT_EQ(session->meat, 30);
    EXPECT_EQ(increases, std::vector<int>{2});
    EXPECT_EQ(upgrades.upgrades[0].UpgradeLevel, 1);
    EXPECT_FALSE(Open(offer));
    // Listeners left on the button would pile up with each opening, and one click would then try
    // to buy more than once.
    EXPECT_EQ(offer->buyButton->ListenerCount(), 0u) << "the listeners go with the hide";
}

TEST_F(PlantingDialogsTest, AMutagenPriceWaitsForTheQuestLineAndClosesWhenShort)
{
    upgrades.upgrades[0].UpgradePrice[0].PriceCurrency = Currency::Currency::Mutagen;
    // Run again after the currency is changed, just as it was run in the constructor after the
    // price was put in.
    upgrades.upgrades[0].Init(0);
    // Global quest index 17 is the last one shown here without the buy button, and 18 the first
    // with it.
    for (const auto& [index, shown] : std::vector<std::pair<int, bool>>{{17, false}, {18, true}})
    {
        session->global = index;
        dialogs.OpenDialog<BuyArmyPlaceDialog>();
        Settle();
        EXPECT_EQ(offer->buyButtonObject->ActiveSelf(), shown) << index;
        offer->HideDialog();
        dialogs.OnClose(offer);
        Settle();
    }
    // With 10 against a price of 50 the purchase is refused as with meat, but here the offer
    // closes instead of staying open.
    session->mutagen = 10;
    dialogs.OpenDialog<BuyArmyPlaceDialog>();
    Settle();
    offer->BuySize();
    Settle();
    EXPECT_FALSE(Open(offer)) << "too little mutagen closes the offer";
    EXPECT_EQ(session->mutagen, 10);
    EXPECT_TRUE(increases.empty());

    session->mutagen = 60;
    dialogs.OpenDialog<BuyArmyPlaceDialog>();
    Settle();
    offer->BuySize();
    // 60 - 50 = 10. Checked before any time passes, so payment and the size increase have to
    // happen within the BuySize call.
    EXPECT_EQ(session->mutagen, 10);
    EXPECT_EQ(increases, std::vector<int>{2});
}

// The counter gets the same registry and upgrades as the dialogs, so its BuySize opens the
// fixture's own offer.
TEST_F(PlantingDialogsTest, TheArmyCounterOffersAPlaceWhileTheArmySizeUpgradeHasALevelLeft)
{
    engine::GameObject& object = Element("ArmyCounter", nullptr, {300.0f, 80.0f})->GetGameObject();
    auto* counter = object.AddComponent<UI::Counters::ArmySizeCounter>();
    counter->dialogsManager = &dialogs;
    counter->playerUpgrades = &upgrades;
    counter->BuySize();
    Settle();
    EXPECT_TRUE(Open(offer));
    offer->HideDialog();
    Settle();
    ASSERT_FALSE(Open(offer));

    // The upgrade is at level 0, so a maximum of 0 makes it complete without buying anything. The
    // assertion confirms this before the counter is tried again.
    upgrades.upgrades[0].MaxLevel = 0;
    ASSERT_TRUE(upgrades.GetUpgrade(PlayerUpgrade::Parameter::ArmySize)->IsMax);
    counter->BuySize();
    Settle();
    EXPECT_FALSE(Open(offer)) << "no step left to offer";
}

} // namespace
