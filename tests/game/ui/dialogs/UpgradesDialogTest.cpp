/*
 * Drives the upgrades dialog by clicking its rows and checks what each click does to the upgrade
 * level, the session's meat and mutagen, the saves, the tips and the ad offer. The fixture wires
 * the dialog to real upgrade data, a session and a scripted ad source, then shows it once, since
 * the rows exist only after showing. Tests set the session's counts first, click through the row's
 * own handler, and read the results from the shared objects. Three counted purchases lead to an
 * offer of one free step for an ad, which later clicks take, lose or leave standing.
 */
#include "game/ui/dialogs/UpgradesDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventsManager.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/ui/dialogs/AdCalls.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/UpgradeItem.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/quests/QuestFixture.h"
#include "tests/game/ui/dialogs/ScriptedAds.h"

#include <gtest/gtest.h>

namespace
{

using silk::test::ScriptedAds;

using Player::Data::Upgrades::PlayerUpgrade;
using P = PlayerUpgrade::Parameter;
using UI::Dialogs::PlayerUpgradesDialog::UpgradeItem;
using UI::Dialogs::PlayerUpgradesDialog::UpgradePriceButton;

// Makes an upgrade of at most 5 levels that adds 10 per level, so a starting value of 10 reads
// "10>20" before the first purchase.
PlayerUpgrade Upgrade(P type, std::vector<PlayerUpgrade::Price> prices)
{
    PlayerUpgrade u;
    u.Type = type;
    u.MaxLevel = 5;
    u.IncreaseValue = 10;
    u.UpgradePrice = std::move(prices);
    return u;
}

// One band spans levels 0 to 5, so the price stays the same from purchase to purchase: three steps
// at 10 meat cost 30.
PlayerUpgrade::Price Band(Currency::Currency currency, int price)
{
    PlayerUpgrade::Price band;
    band.PriceCurrency = currency;
    band.FromLevel = 0;
    band.ToLevel = 5;
    band.basePrice = price;
    return band;
}

/// The upgrades dialog with a row template over three upgrades: damage for 10 meat, health for 10 meat and
/// 5 mutagen, regeneration for 10 meat; the player at level 1 and a session whose counts the test sets.
class UpgradesDialogTest : public silk::test::UiFixture
{
protected:
    // The order counts: upgrade data and session first, then the dialog with its references, then
    // a frame, and only then the showing that makes the rows.
    UpgradesDialogTest()
    {
        upgrades.upgrades = {
            Upgrade(P::Damage, {Band(Currency::Currency::Meat, 10)}),
            Upgrade(P::Health, {Band(Currency::Currency::Meat, 10), Band(Currency::Currency::Mutagen, 5)}),
            Upgrade(P::Regeneration, {Band(Currency::Currency::Meat, 10)})};
        upgrades.Init({});
        model.playerUpgrades = &upgrades;
        model.starterParameters = {{P::Damage, 10}, {P::Health, 100}, {P::Regeneration, 1}};
        session = tw.Add<silk::test::QuestSession>("Session");
        // The session is provided under its interface, so code that asks for IGameSession gets the
        // same object whose counts the tests change and read.
        engine::SingleInstances::Of(tw.World()).Provide<IGameSession>(*session);

        engine::GameObject& object = Element("UpgradesDialog", nullptr, {1080, 1920})->GetGameObject();
        engine::RectTransform* body = Element("Body", &object, {900, 1200});
        engine::RectTransform* rows = Element("Rows", &body->GetGameObject(), {860, 980});
        engine::GameObject& row = Element("Row", &body->GetGameObject(), {840, 130})->GetGameObject();
        engine::Button* price = ButtonElement("Price", &row, {240, 96});
        UpgradePriceButton* priceButton = price->GetGameObject().AddComponent<UpgradePriceButton>();
        priceButton->button = price;
        UpgradeItem* item = row.AddComponent<UpgradeItem>();
        item->upgradePriceButton = priceButton;
        item->descriptionText =
            Element("Description", &row, {300, 40})->GetGameObject().AddComponent<engine::Text>();
        // The row is only a template and stays inactive. The rows a test clicks are looked up by
        // parameter through the dialog.
        row.SetActive(false);

        dialog = object.AddComponent<UI::Dialogs::UpgradesDialog>();
        dialog->dialogsManager = &dialogs;
        dialog->dialogRectTransform = body;
        dialog->playerModel = &model;
        dialog->playerUpgrades = &upgrades;
        dialog->eventsManager = &hub;
        dialog->upgradeItem = item;
        dialog->upgradesParent = &rows->GetTransform();
        // The offer comes with the third counted purchase; the ad tests below click three times
        // because of this value.
        adSettings.UpgradesCountPerAd = 3;
        dialog->rewardAdsWrapper = &adSettings;
        dialog->ads = &ads;
        // Connected before the dialog is shown, or the announcement made by the showing would be
        // missed.
        opened = hub.OnUpgradeWindowOpened.Add([this] { ++windowOpened; });
        tw.Frame();
        dialog->ShowDialog(nullptr);
        // Lets the opening finish, so tests start from a dialog at rest.
        tw.AdvanceReal(1);
    }

    // The result of Find is used unchecked, so the parameter has to be one of the three upgrades
    // set up above. The same holds for Click and its row.
    int Level(P p) const { return upgrades.Find(p)->UpgradeLevel; }
    /// Clicks the row of a parameter.
    void Click(P p) { dialog->Row(p)->OnButtonClick(); }

    EventsManager hub;
    Player::Data::Upgrades::PlayerUpgrades upgrades;
    Player::Data::PlayerModel model;
    Ads::RewardAd::RewardAdsWrapper adSettings;
    UI::Dialogs::DialogsManager dialogs;
    ScriptedAds ads;
    silk::test::QuestSession* session = nullptr;
    UI::Dialogs::UpgradesDialog* dialog = nullptr;
    // Declared after the hub, so it is destroyed, and disconnected, before the hub it listens to.
    engine::ScopedConnection opened;
    int windowOpened = 0;
};

// The window is announced once for the showing, not once per row. The damage text comes from the
// starting value 10 and the step 10.
TEST_F(UpgradesDialogTest, ShowingMakesOneRowPerOfferedUpgradeAndAnnouncesTheWindow)
{
    EXPECT_NE(dialog->Row(P::Damage), nullptr);
    EXPECT_NE(dialog->Row(P::Health), nullptr);
    EXPECT_NE(dialog->Row(P::Regeneration), nullptr);
    EXPECT_EQ(windowOpened, 1);
    EXPECT_EQ(dialog->Row(P::Damage)->descriptionText->GetText(), "10>20");
}

// A purchase spends only when every price is covered.
struct PurchaseCase
{
    const char* name;
    int meat, mutagen;
    P upgrade;
    // The expected level also tells whether the purchase went through: 1 means bought, 0 means
    // refused, and the check on the saves relies on that.
    int level, meatAfter, mutagenAfter, tips;
    bool open;
};

class UpgradesPurchaseTest : public UpgradesDialogTest, public ::testing::WithParamInterface<PurchaseCase>
{
};

TEST_P(UpgradesPurchaseTest, APurchasePaysEveryPriceOrNone)
{
    const PurchaseCase& c = GetParam();
    session->meat = c.meat;
    session->mutagen = c.mutagen;
    Click(c.upgrade);
    // Gives a refused purchase time to close the dialog, so the active flag is read after any
    // closing animation.
    tw.AdvanceReal(1);
    EXPECT_EQ(Level(c.upgrade), c.level);
    EXPECT_EQ(session->meat, c.meatAfter);
    EXPECT_EQ(session->mutagen, c.mutagenAfter);
    EXPECT_EQ(static_cast<int>(ads.tips.size()), c.tips);
    EXPECT_EQ(dialog->GetGameObject().ActiveSelf(), c.open);
    // A purchase leaves exactly one save, recorded as true; a refused one leaves none.
    EXPECT_EQ(session->saves, c.level ? std::vector<bool>{true} : std::vector<bool>{})
        << "a purchase saves and flushes";
}

// In MutagenShort the 10 meat is covered but 4 mutagen is below 5, so neither is spent, one tip is
// given and the dialog closes. In MeatShort 9 meat is below 10; a tip is given too, but the dialog
// stays open.
INSTANTIATE_TEST_SUITE_P(Prices, UpgradesPurchaseTest,
                         ::testing::Values(PurchaseCase{"MeatCovered", 12, 0, P::Damage, 1, 2, 0, 0, true},
                                           PurchaseCase{"MeatAndMutagenCovered", 10, 5, P::Health, 1, 0, 0, 0,
                                                        true},
                                           PurchaseCase{"MutagenShort", 10, 4, P::Health, 0, 10, 4, 1, false},
                                           PurchaseCase{"MeatShort", 9, 5, P::Health, 0, 9, 5, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs once in spite of the parameterised fixture, so GetParam must not be used here. Three damage
// steps and one regeneration step at 10 meat bring 100 down to 60.
TEST_F(UpgradesPurchaseTest, EveryThirdPaidPurchaseOffersAFreeStepForAnAd)
{
    session->meat = 100;
    Click(P::Damage);
    Click(P::Regeneration); // never counts toward the offer
    Click(P::Damage);
    // Three purchases are made by now but only two count, so there is no offer yet.
    EXPECT_EQ(dialog->NextUpgradePerAd(), P::None);
    Click(P::Damage);
    EXPECT_EQ(Level(P::Damage), 3) << "the third purchase is still paid";
    EXPECT_EQ(dialog->NextUpgradePerAd(), P::Damage);
    EXPECT_EQ(session->meat, 60);

    ads.ready = true;
    Click(P::Damage);
    EXPECT_EQ(ads.opened, std::vector<std::string>{"upgrade_dj_mfzs"});
    EXPECT_EQ(Level(P::Damage), 4);
    EXPECT_EQ(session->meat, 60) << "the ad's step is free";
    EXPECT_EQ(dialog->NextUpgradePerAd(), P::None);
    // Four paid steps and the free one save once each.
    EXPECT_EQ(session->saves.size(), 5u);
    EXPECT_TRUE(session->saves.back());
}

// A failed ad costs the offer: the level stays at 3 and no paid purchase takes its place.
TEST_F(UpgradesPurchaseTest, AFailedAdClosesTheOfferAndTheDialog)
{
    session->meat = 100;
    for (int i = 0; i < 3; ++i)
        Click(P::Damage);
    ads.ready = true;
    ads.succeed = false;
    Click(P::Damage);
    tw.AdvanceReal(1);
    EXPECT_EQ(Level(P::Damage), 3);
    EXPECT_EQ(dialog->NextUpgradePerAd(), P::None);
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
}

// Ads stay unready here, so the fourth click falls back to paying: 100 minus four times 10 leaves
// 60. The offer is not used up by it.
TEST_F(UpgradesPurchaseTest, WithoutAReadyAdTheOfferedUpgradeIsBoughtAndTheOfferStays)
{
    session->meat = 100;
    for (int i = 0; i < 3; ++i)
        Click(P::Damage);
    Click(P::Damage);
    EXPECT_TRUE(ads.opened.empty());
    EXPECT_EQ(Level(P::Damage), 4);
    EXPECT_EQ(session->meat, 60);
    EXPECT_EQ(dialog->NextUpgradePerAd(), P::Damage);
}

// Speed is shown relative to its start: 100 / 100 gives 1.0 and (100 + 10) / 100 gives 1.1. With
// the last argument true only the current value is shown.
TEST_F(UpgradesDialogTest, SpeedReadsAsAMultiplierOfItsStartingValue)
{
    model.starterParameters = {{P::Speed, 100}};
    EXPECT_EQ(dialog->Description(P::Speed, 10, false), "1.0>1.1");
    EXPECT_EQ(dialog->Description(P::Speed, 10, true), "1.0");
}

} // namespace
