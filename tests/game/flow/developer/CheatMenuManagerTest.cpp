/*
 * Tests the developer panels in growing surroundings: the registry alone, a player world without
 * them, the cheat menu on hand-made objects, the menu added to the running game, and last the menu
 * that the game scene itself holds. The middle fixtures call the menu's methods directly, while
 * the last works mostly through button presses, each followed by a frame. In the running game a
 * cheat is judged by what the game then reports, such as counts, totals, units and dialogs. Only
 * the first two tests are compiled into every build.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/quests/QuestManager.h"
#include "tests/game/flow/GlobalManagerFixture.h"

#include <gtest/gtest.h>

#if SILK_DEVELOPER_BUILD
#include "engine/event/Connection.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StatisticsDataObject.h"
#include "game/flow/developer/CheatMenuManager.h"
#include "game/flow/developer/CloudSaveManager.h"
#include "game/nest/Barn.h"
#include "game/player/components/PlayerExperience.h"
#include "engine/scene/Transform.h"
#include "game/ui/dialogs/DeathDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/QuestDialog.h"
#include "game/world/spiders/Spider.h"
#include "game/world/units/UnitsManager.h"
#include "tests/support/HeldSpawners.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#endif

namespace
{

using StartupFixtureWithoutPanels = silk::test::StartupFixture;

TEST(DeveloperPanels, ExistOnlyInDeveloperBuilds)
{
#if SILK_DEVELOPER_BUILD
    const bool expected = true;
#else
    const bool expected = false;
#endif
    // The types are asked for by name, so the test also compiles in a build that does not include
    // the panels' headers.
    for (const char* type : {"CheatMenuManager", "CloudSaveManager"})
        EXPECT_EQ(engine::ComponentRegistry::Find(type) != nullptr, expected) << type;
}

// The panels' scene objects are developer-only: a world that builds no developer content (the player build's)
// loads the game scene without them.
TEST_F(StartupFixtureWithoutPanels, APlayerWorldLoadsTheGameSceneWithoutThePanels)
{
    // This runs in developer builds too: even there a world has to ask for developer content
    // before the panels' objects are loaded.
    ASSERT_FALSE(tw->Scenes().DeveloperContent());
    BootToGame();
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(tw->Find("CheatMenu"), nullptr);
    // Shows that the game scene did load, so the missing menu is not the sign of an empty world.
    EXPECT_NE(tw->Find("GameScreen"), nullptr);
}

#if SILK_DEVELOPER_BUILD

using CheatMenu::CheatMenuManager;
using silk::test::TestWorld;
using Spiders::Data::SpiderType;

// A menu with bare objects for its panels and no game around it, enough for opening, paging and
// the language button. The cheats that need a player, a barn or currency are tested in the
// fixtures further down.
class CheatMenuManagerTest : public ::testing::Test
{
protected:
    CheatMenuManagerTest()
    {
        engine::GameObject* object = tw->CreateGameObject("CheatMenu");
        // The object is inactive while the fields are filled, so the menu comes alive only at
        // SetActive(true), with its panels in place.
        object->SetActive(false);
        menu = object->AddComponent<CheatMenuManager>();
        menu->mainPanel = tw->CreateGameObject("Main");
        menu->activateBtn = tw->CreateGameObject("Open");
        menu->controlButtons = tw->CreateGameObject("Bar");
        // Hidden beforehand, so that the bar being visible later is the menu's own doing.
        menu->controlButtons->SetActive(false);
        for (const char* name : {"Page0", "Page1", "Page2"})
            menu->menuPanels.push_back(tw->CreateGameObject(name));
        object->SetActive(true);
        tw.Frame();
    }

    // Which pages show, in list order. Tests compare the whole list, so a second page left open
    // fails as well.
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

    // Two steps lead from page 0 to page 2, the last of three.
    menu->ChangePanel();
    menu->ChangePanel();
    EXPECT_EQ(Pages(), (std::vector<bool>{false, false, true}));
    // The third step runs past the end and must come back to page 0.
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
    // The buttons count from 1 to 4. The values 0, 5 and -1 lie outside that range and must give
    // an empty optional, not some default spider.
    const Case cases[] = {{1, SpiderType::Warrior}, {2, SpiderType::Worker}, {3, SpiderType::Knight},
                          {4, SpiderType::Shooter}, {0, std::nullopt},       {5, std::nullopt},
                          {-1, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(CheatMenuManager::SpiderTypeOfSpawnIndex(c.index), c.type) << c.index;
}

struct LanguageCase
{
    const char* name;
    // The locales in the order they are offered; the index of a locale is its place in this list.
    std::vector<const char*> codes;
    // The language selected just before the button is pressed.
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

    // Noted before the press, so that a higher count at the end means the prefs were really
    // flushed and the new index does not only sit in memory.
    const int flushes = tw.PrefsBackend().SaveCount();
    menu->BtnChangeLanguage();
    tw.Frames(2);
    EXPECT_EQ(localization.SelectedIndex(), c.expectedIndex);
    // The fallback of -1 is no valid index, so an entry that was never written fails here.
    EXPECT_EQ(tw->Prefs().GetInt(CheatMenuManager::LocaleIndex, -1), c.expectedIndex);
    EXPECT_GT(tw.PrefsBackend().SaveCount(), flushes);
}

/// The menu over the real game: every cheat must go through the game's own operations, so the counts, their
/// events, the running totals and the saved document follow.
class CheatMenuInGameTest : public silk::test::StartupFixture
{
protected:
    // Boots the whole game first, because the menu's fields take the player and the barn found in
    // it. The menu is then added by hand, since this world loads the scene without developer
    // content.
    void SetUp() override
    {
        BootToGame();
        game = GameManager::Instance();
        experience = tw->FindObjectOfType<Player::Components::PlayerExperience>();
        barn = tw->FindObjectOfType<Nest::Barn>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them again.
        ASSERT_TRUE(experience && barn) << "the game scene has a player and a barn";
        engine::GameObject* object = tw->CreateGameObject("CheatMenu");
        object->SetActive(false);
        menu = object->AddComponent<CheatMenuManager>();
        menu->playerExperienceController = experience;
        menu->barn = barn;
        // Only the meat total gets a text, so StatisticsUpdate has to cope with the other totals
        // having none.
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
    // The scoped connection ties the handler to this test: it counts in a local variable, while
    // the event belongs to the class and lives on.
    engine::ScopedConnection connection(GameManager::OnMeatCountChanged.Add([&] { ++meatChanged; }));

    menu->BtnMeat();
    menu->BtnMutagen();
    EXPECT_EQ(game->Meat(), meat + 100);
    EXPECT_EQ(game->Mutagen(), mutagen + 100);
    // One event for two cheats: the meat cheat raises it once and the mutagen cheat must not raise
    // it.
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
    // Whole-number arithmetic that multiplies before it divides: a span of 50 gives 750 / 100 = 7,
    // while dividing first would give 0 for any span under 100.
    const int gained = span * 15 / 100;
    // A span of 6 or less would give a gain of 0 (6 * 15 / 100), and the checks below would then
    // prove nothing.
    ASSERT_GT(gained, 0);
    EXPECT_EQ(game->statistics->PlayerExpCount(), total + gained);
    // The running total must take the gain in any case. The current experience is compared only
    // while the gain stays below the level's limit, so the test leaves open what the count does on
    // a level-up.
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
    // Each press stores one more cocoon, and that is what brings this loop to its end.
    while (!barn->IsFull())
        menu->BtnAddCocoonBarn();
    const int full = barn->AvailableCount();
    menu->BtnAddCocoonBarn();
    EXPECT_EQ(barn->AvailableCount(), full);
    EXPECT_LE(full, places);
}

/// The menu as the game scene holds it in a developer build: wired to its pages, totals, the game's objects
/// and the dialogs, and driven by its own buttons.
class CheatMenuContentTest : public silk::test::StartupFixture
{
protected:
    // Boots with developer content and takes the menu from the scene, so the tests see the wiring
    // that the content gives it and not one made by hand.
    void SetUp() override
    {
        // Has to come before the boot, because the setting decides whether the panels' objects are
        // made when the game scene loads.
        tw->Scenes().SetDeveloperContent(true);
        BootToGame();
        menu = tw->FindObjectOfType<CheatMenuManager>();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->dialogsManager, nullptr);
        questDialog = menu->dialogsManager->GetDialog<UI::Dialogs::QuestDialog>();
        ASSERT_NE(questDialog, nullptr);
    }

    // Presses a button of the menu as a tap would.
    void Press(const engine::Handle<engine::Button>& button)
    {
        ASSERT_NE(button.Get(), nullptr);
        EXPECT_TRUE(button->Click()) << button->GetGameObject().Name();
        // The frame lets the effects of the click settle before the test looks at them.
        Frame();
    }

    // The quest banner's counter as (step, total).
    std::pair<int, int> Steps() const
    {
        // A number that cannot be read stays at -1, which no real counter shows; 3/12 gives (3,
        // 12).
        int step = -1, total = -1;
        EXPECT_EQ(std::sscanf(questDialog->StepsText().c_str(), "%d/%d", &step, &total), 2)
            << questDialog->StepsText();
        return {step, total};
    }

    CheatMenuManager* menu = nullptr;
    UI::Dialogs::QuestDialog* questDialog = nullptr;
};

TEST_F(CheatMenuContentTest, TheSceneMenuIsWiredAndOpensClosesAndPagesByItsButtons)
{
    EXPECT_EQ(menu->menuPanels.size(), 3u);
    EXPECT_TRUE(menu->playerExperienceController.Get() && menu->barn.Get() && menu->statistics);
    for (const auto* text : {&menu->meatCountText, &menu->mutagenCountText, &menu->playerExpCountText,
                             &menu->campCountText, &menu->eggsCountText})
        EXPECT_NE(text->Get(), nullptr);
    // Searching backwards from position 0 is a test for the beginning: the result is 0 only when
    // the text starts with the label, whatever number follows.
    EXPECT_EQ(menu->meatCountText->GetText().rfind("MeatCount :", 0), 0u);
    EXPECT_FALSE(menu->mainPanel->ActiveSelf());
    EXPECT_TRUE(menu->controlButtons->ActiveSelf());
    EXPECT_TRUE(menu->activateBtn->ActiveSelf());

    Press(menu->buttonOpen);
    EXPECT_TRUE(menu->mainPanel->ActiveSelf());
    EXPECT_FALSE(menu->activateBtn->ActiveSelf());
    Press(menu->buttonNextPage);
    EXPECT_EQ(menu->CurrentIndex(), 1);
    EXPECT_TRUE(menu->menuPanels[1]->ActiveSelf());
    EXPECT_FALSE(menu->menuPanels[0]->ActiveSelf());

    const int meat = GameManager::Instance()->Meat();
    // From page 1 two more steps pass page 2 and wrap to page 0 before the meat button is pressed.
    Press(menu->buttonNextPage);
    Press(menu->buttonNextPage);
    Press(menu->buttonMeat);
    EXPECT_EQ(GameManager::Instance()->Meat(), meat + 100);

    Press(menu->buttonClose);
    EXPECT_FALSE(menu->mainPanel->ActiveSelf());
    EXPECT_TRUE(menu->activateBtn->ActiveSelf());
}

// The first page's spawn buttons each bring one army spider of their kind through the units registry.
TEST_F(CheatMenuContentTest, TheSpawnButtonsEachBringASpiderOfTheirKindIntoTheArmy)
{
    UnitsManager* units = UnitsManager::Of(tw.World());
    ASSERT_NE(units, nullptr);
    // In the order of spawnButtons, so that one index names both the button and the kind it must
    // bring. A changed order in the scene has to be followed here.
    const SpiderType kinds[] = {SpiderType::Warrior, SpiderType::Worker, SpiderType::Knight, SpiderType::Shooter};
    ASSERT_EQ(menu->spawnButtons.size(), std::size(kinds));
    // Counts the spiders of one kind in the units registry. The registry hands out health
    // interfaces, so the cast picks out the spiders and passes over anything else.
    auto count = [units](SpiderType kind)
    {
        int n = 0;
        for (IHealth* unit : units->Spiders())
            if (auto* spider = dynamic_cast<Spiders::Spider*>(unit); spider && spider->ArmyKind() == kind) ++n;
        return n;
    };
    Press(menu->buttonOpen);
    for (size_t i = 0; i < std::size(kinds); ++i)
    {
        SCOPED_TRACE(Spiders::Data::SpiderTypeName(kinds[i]));
        const int before = count(kinds[i]);
        const int all = units->SpidersCount();
        Press(menu->spawnButtons[i]);
        // The count by kind shows that the right spider came, and the total shows that nothing
        // else came with it.
        EXPECT_EQ(count(kinds[i]), before + 1);
        EXPECT_EQ(units->SpidersCount(), all + 1);
    }
}

TEST_F(CheatMenuContentTest, TheDeathDialogOpensThroughTheDialogStackAndPausesTheGame)
{
    auto* death = menu->dialogsManager->GetDialog<UI::Dialogs::DeathDialog>();
    ASSERT_NE(death, nullptr);
    ASSERT_FALSE(death->GetGameObject().ActiveSelf());
    menu->EnableCheatMenu(true);
    // One step from the first page, so the second is open when the button is pressed.
    menu->ChangePanel();
    Press(menu->buttonShowDeathDialog);
    EXPECT_TRUE(death->GetGameObject().ActiveSelf());
    const std::vector<UI::Dialogs::BaseDialog*> stack = menu->dialogsManager->Stack();
    // The death dialog must be the only one on the stack, which shows that it was opened through
    // the dialogs manager and not just switched on.
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.front(), death);
    // A time scale of 0 is the pause, and it must be in force after the one frame that Press runs.
    EXPECT_EQ(tw->GetTime().TimeScale(), 0.0f);
}

TEST_F(CheatMenuContentTest, TheQuestBannerShowsStepsCompletesAndHidesOnlyWhileItShows)
{
    // Real kills move the banner too: the world's spawners are held so that only the cheats move it here.
    silk::test::HoldTheWorldsSpawners(tw.World());
    menu->EnableCheatMenu(true);
    menu->ChangePanel();
    // Seconds given to the banner after a change before its state is read.
    const double transition = 1.0;
    // The quest line shows its first quest a little after the start; from then on only progress moves it.
    ASSERT_TRUE(FramesUntil([&] { return questDialog->GetGameObject().ActiveSelf(); }, 1200));
    Seconds(transition);
    // Only the cheats move the banner here: the running quest stops counting the humans the spider kills.
    if (auto* quests = tw->FindObjectOfType<QuestSystem::QuestManager>())
        if (QuestSystem::Quest* quest = quests->CurrentQuest()) quest->EventUnsubscribe();

    // Hidden: the step and completion cheats leave it as it is.
    questDialog->GetGameObject().SetActive(false);
    const std::string shown = questDialog->StepsText();
    Press(menu->buttonNextStepInQuestDialog);
    Press(menu->buttonCompleteInQuestDialog);
    // Hiding a banner that is already hidden must not bring it back for an animation either.
    Press(menu->buttonHideQuestDialog);
    EXPECT_FALSE(questDialog->GetGameObject().ActiveSelf());
    EXPECT_EQ(questDialog->StepsText(), shown);

    Press(menu->buttonShowQuestDialog);
    EXPECT_TRUE(questDialog->GetGameObject().ActiveSelf());
    EXPECT_TRUE(menu->dialogsManager->Stack().empty()) << "the banner is never on the dialog stack";
    Seconds(transition);

    // Twenty rounds, because the counter that a press brings up is not known beforehand. Each
    // round reads where it starts and checks ranges there, with a total from 0 to 99, instead of
    // fixed numbers.
    for (int i = 0; i < 20; ++i)
    {
        Press(menu->buttonNextStepInQuestDialog);
        // Read right after the press, while the banner still shows the count from which the step
        // is taken.
        const auto [from, total] = Steps();
        EXPECT_GE(total, 0);
        EXPECT_LE(total, 99);
        EXPECT_GE(from, 0);
        // With a total of 0 no count can lie below it, so the strict comparison applies only to
        // positive totals.
        if (total > 0)
        {
            EXPECT_LT(from, total);
        }
        Seconds(transition);
        // One step further but never past the total: 3 of 5 becomes 4 of 5, while 0 of 0 stays as
        // it is.
        EXPECT_EQ(Steps(), std::make_pair(std::min(from + 1, total), total));
    }

    Press(menu->buttonCompleteInQuestDialog);
    // Completion hides the banner by itself, though not at once; 600 frames allow it 10 seconds.
    EXPECT_TRUE(FramesUntil([&] { return !questDialog->GetGameObject().ActiveSelf(); }, 600));

    // Shown once more, because the hide button can prove itself only on a visible banner.
    Press(menu->buttonShowQuestDialog);
    Seconds(transition);
    Press(menu->buttonHideQuestDialog);
    EXPECT_TRUE(FramesUntil([&] { return !questDialog->GetGameObject().ActiveSelf(); }, 600));
}

TEST_F(CheatMenuContentTest, TheCloudSavesButtonClosesTheMenuAndOpensThePanelUntilItsClose)
{
    menu->EnableCheatMenu(true);
    // Two steps from the first page open the third, from which the cloud button is pressed.
    Press(menu->buttonNextPage);
    Press(menu->buttonNextPage);
    Press(menu->buttonCloudSaves);
    EXPECT_FALSE(menu->mainPanel->ActiveSelf());
    auto* panel = tw->FindObjectOfType<Tessarin::Cloud::CloudSaveManager>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->buttonClose.Get(), nullptr);
    ASSERT_NE(panel->savesListElementTemplate.Get(), nullptr);
    EXPECT_FALSE(panel->RefreshEnabled()) << "no connection in tests";
    engine::Transform* canvas = panel->GetGameObject().GetTransform().Parent();
    ASSERT_NE(canvas, nullptr);
    // The name is copied while the canvas still exists; after the close the object is gone, and
    // only its name can be used to look for it.
    const std::string canvasName = canvas->GetGameObject().Name();
    EXPECT_TRUE(panel->buttonClose->Click());
    // One frame is given for the destruction before both lookups.
    Frame();
    EXPECT_EQ(tw->FindObjectOfType<Tessarin::Cloud::CloudSaveManager>(), nullptr);
    EXPECT_EQ(tw->Find(canvasName), nullptr) << "the whole panel's canvas goes";
}

// Of three languages, index 0 moves on to 1 and index 2 wraps to 0. A single language leads back
// to itself, and even then the press must store the index and flush the prefs.
INSTANTIATE_TEST_SUITE_P(Locales, CheatMenuLanguageTest,
                         ::testing::Values(LanguageCase{"next", {"en", "de", "zh"}, 0, 1},
                                           LanguageCase{"wraps", {"en", "de", "zh"}, 2, 0},
                                           LanguageCase{"single", {"en"}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

} // namespace
