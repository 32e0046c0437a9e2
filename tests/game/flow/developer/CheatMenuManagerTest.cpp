#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

#if SILK_DEVELOPER_BUILD
#include "engine/event/Connection.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StatisticsDataObject.h"
#include "game/flow/GameManager.h"
#include "game/flow/developer/CheatMenuManager.h"
#include "game/nest/Barn.h"
#include "game/player/components/PlayerExperience.h"
#include "tests/game/flow/GlobalManagerFixture.h"
#include "tests/support/TestWorld.h"
#endif

namespace
{

TEST(DeveloperPanels, ExistOnlyInDeveloperBuilds)
{
#if SILK_DEVELOPER_BUILD
    const bool expected = true;
#else
    const bool expected = false;
#endif
    for (const char* type : {"CheatMenuManager", "CloudSaveManager"})
        EXPECT_EQ(engine::ComponentRegistry::Find(type) != nullptr, expected) << type;
}

#if SILK_DEVELOPER_BUILD

using CheatMenu::CheatMenuManager;
using silk::test::TestWorld;
using Spiders::Data::SpiderType;

class CheatMenuManagerTest : public ::testing::Test
{
protected:
    CheatMenuManagerTest()
    {
        engine::GameObject* object = tw->CreateGameObject("CheatMenu");
        object->SetActive(false);
        menu = object->AddComponent<CheatMenuManager>();
        menu->mainPanel = tw->CreateGameObject("Main");
        menu->activateBtn = tw->CreateGameObject("Open");
        menu->controlButtons = tw->CreateGameObject("Bar");
        menu->controlButtons->SetActive(false);
        for (const char* name : {"Page0", "Page1", "Page2"})
            menu->menuPanels.push_back(tw->CreateGameObject(name));
        object->SetActive(true);
        tw.Frame();
    }

    std::vector<bool> Pages()
    {
        std::vector<bool> shown;
        for (const auto& page : menu->menuPanels)
            shown.push_back(page->ActiveSelf());
        return shown;
    }

    TestWorld tw;
    CheatMenuManager* menu = nullptr;
};

TEST_F(CheatMenuManagerTest, StartsClosedOnTheFirstPageAndPagesWrapAround)
{
    EXPECT_TRUE(menu->controlButtons->ActiveSelf());
    EXPECT_FALSE(menu->mainPanel->ActiveSelf());
    EXPECT_TRUE(menu->activateBtn->ActiveSelf());
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false}));

    menu->EnableCheatMenu(true);
    EXPECT_TRUE(menu->mainPanel->ActiveSelf());
    EXPECT_FALSE(menu->activateBtn->ActiveSelf());

    menu->ChangePanel();
    menu->ChangePanel();
    EXPECT_EQ(Pages(), (std::vector<bool>{false, false, true}));
    menu->ChangePanel();
    EXPECT_EQ(menu->CurrentIndex(), 0);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false}));
}

TEST(CheatMenuSpawnIndex, MapsTheButtonsNumberingNotTheKindsNumbers)
{
    struct Case
    {
        int index;
        std::optional<SpiderType> type;
    };
    const Case cases[] = {{1, SpiderType::Warrior}, {2, SpiderType::Worker}, {3, SpiderType::Knight},
                          {4, SpiderType::Shooter}, {0, std::nullopt},       {5, std::nullopt},
                          {-1, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(CheatMenuManager::SpiderTypeOfSpawnIndex(c.index), c.type) << c.index;
}

struct LanguageCase
{
    const char* name;
    std::vector<const char*> codes;
    int startIndex;
    int expectedIndex;
};

class CheatMenuLanguageTest : public CheatMenuManagerTest, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(CheatMenuLanguageTest, SelectsTheNextLanguageAndStoresItAtOnce)
{
    const LanguageCase& c = GetParam();
    engine::LocalizationContent content;
    for (const char* code : c.codes)
        content.locales.emplace_back(code, code);
    content.startupLocale = c.codes[0];
    auto& localization = tw->Service<engine::Localization>();
    localization.Initialize(content);
    tw.Frame();
    localization.SelectLocale(c.startIndex);

    const int flushes = tw.PrefsBackend().SaveCount();
    menu->BtnChangeLanguage();
    tw.Frames(2);
    EXPECT_EQ(localization.SelectedIndex(), c.expectedIndex);
    EXPECT_EQ(tw->Prefs().GetInt(CheatMenuManager::LocaleIndex, -1), c.expectedIndex);
    EXPECT_GT(tw.PrefsBackend().SaveCount(), flushes);
}

/// The menu over the real game: every cheat must go through the game's own operations, so the counts, their
/// events, the running totals and the saved document follow.
class CheatMenuInGameTest : public silk::test::StartupFixture
{
protected:
    void SetUp() override
    {
        BootToGame();
        game = GameManager::Instance();
        experience = tw->FindObjectOfType<Player::Components::PlayerExperience>();
        barn = tw->FindObjectOfType<Nest::Barn>();
        ASSERT_TRUE(experience && barn) << "the game scene has a player and a barn";
        engine::GameObject* object = tw->CreateGameObject("CheatMenu");
        object->SetActive(false);
        menu = object->AddComponent<CheatMenuManager>();
        menu->playerExperienceController = experience;
        menu->barn = barn;
        menu->meatCountText = object->AddComponent<engine::Text>();
        object->SetActive(true);
        Frame();
    }

    GameManager* game = nullptr;
    Player::Components::PlayerExperience* experience = nullptr;
    Nest::Barn* barn = nullptr;
    CheatMenuManager* menu = nullptr;
};

TEST_F(CheatMenuInGameTest, CurrencyCheatsChangeTheCountsWithTheirEventsTotalsAndSave)
{
    const int meat = game->Meat();
    const int mutagen = game->Mutagen();
    const int meatTotal = game->statistics->MeatCount();
    int meatChanged = 0;
    engine::ScopedConnection connection(GameManager::OnMeatCountChanged.Add([&] { ++meatChanged; }));

    menu->BtnMeat();
    menu->BtnMutagen();
    EXPECT_EQ(game->Meat(), meat + 100);
    EXPECT_EQ(game->Mutagen(), mutagen + 100);
    EXPECT_EQ(meatChanged, 1);
    EXPECT_EQ(game->statistics->MeatCount(), meatTotal + 100);

    menu->StatisticsUpdate();
    EXPECT_EQ(menu->meatCountText->GetText(), "MeatCount :" + std::to_string(meatTotal + 100));

    game->Save(true);
    EXPECT_NE(StoredSaves().find(std::to_string(meat + 100)), std::string::npos) << StoredSaves();
}

TEST_F(CheatMenuInGameTest, TheExperienceCheatAddsFifteenPercentOfTheLevelsSpan)
{
    const int before = experience->CurrentExperience();
    const int span = experience->MaxLevelExperience() - experience->MinLevelExperience();
    const int total = game->statistics->PlayerExpCount();
    menu->BtnAddExp();
    const int gained = span * 15 / 100;
    ASSERT_GT(gained, 0);
    EXPECT_EQ(game->statistics->PlayerExpCount(), total + gained);
    if (before + gained < experience->MaxLevelExperience())
    {
        EXPECT_EQ(experience->CurrentExperience(), before + gained);
    }
}

TEST_F(CheatMenuInGameTest, TheCocoonCheatFillsAFreePlaceAndDoesNothingOnceTheBarnIsFull)
{
    const int places = static_cast<int>(barn->Points().size());
    ASSERT_GT(places, 0);
    const int stored = barn->AvailableCount();
    menu->BtnAddCocoonBarn();
    EXPECT_EQ(barn->AvailableCount(), stored + 1);
    while (!barn->IsFull())
        menu->BtnAddCocoonBarn();
    const int full = barn->AvailableCount();
    menu->BtnAddCocoonBarn();
    EXPECT_EQ(barn->AvailableCount(), full);
    EXPECT_LE(full, places);
}

INSTANTIATE_TEST_SUITE_P(Locales, CheatMenuLanguageTest,
                         ::testing::Values(LanguageCase{"next", {"en", "de", "zh"}, 0, 1},
                                           LanguageCase{"wraps", {"en", "de", "zh"}, 2, 0},
                                           LanguageCase{"single", {"en"}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

} // namespace
