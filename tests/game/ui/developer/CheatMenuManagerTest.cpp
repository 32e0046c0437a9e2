/*
 * Checks that the developer panels are registered exactly when SILK_DEVELOPER_BUILD is set and, in
 * such builds, drives a cheat menu assembled by hand: opening, paging, the spawn button numbering
 * and the language switch. The fixture wires the menu while its object is inactive, then activates
 * it and runs a frame so that it starts with its references in place. The language suite builds on
 * that fixture and adds a locale list per case. In other builds the registration test is the only
 * one compiled.
 */
#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

#if SILK_DEVELOPER_BUILD
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ui/developer/CheatMenuManager.h"
#include "tests/support/TestWorld.h"
#endif

namespace
{

// The types are looked up by name, so the test compiles in both kinds of build without the panels'
// headers.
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
    // The bar is switched off before the menu starts, so the first test can tell that the menu
    // itself turns it on.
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
    // The index has gone 0, 1, 2; the third step wraps it back to 0.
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

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The code list must not be empty, as its first entry is used as the startup locale.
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

    // Taken before the press: the count has to grow within the two frames, which shows that the
    // choice was saved and not merely set in memory.
    const int flushes = tw.PrefsBackend().SaveCount();
    menu->BtnChangeLanguage();
    tw.Frames(2);
    EXPECT_EQ(localization.SelectedIndex(), c.expectedIndex);
    // The fallback of -1 tells a missing key from a stored index 0, which two of the cases expect.
    EXPECT_EQ(tw->Prefs().GetInt(CheatMenuManager::LocaleIndex, -1), c.expectedIndex);
    EXPECT_GT(tw.PrefsBackend().SaveCount(), flushes);
}

// With three locales, index 2 goes to (2 + 1) % 3 = 0. With one, (0 + 1) % 1 = 0: the selection
// stays the same, yet a save is still expected.
INSTANTIATE_TEST_SUITE_P(Locales, CheatMenuLanguageTest,
                         ::testing::Values(LanguageCase{"next", {"en", "de", "zh"}, 0, 1},
                                           LanguageCase{"wraps", {"en", "de", "zh"}, 2, 0},
                                           LanguageCase{"single", {"en"}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

} // namespace
