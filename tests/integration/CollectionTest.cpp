// The spider collection in the real Main scene: opened from the game screen's button, a breed raised one
// level for mutagen, closed back to the game with the upgrade's message, and the level written to the save.

#include "engine/host/HostService.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/services/sdk/DesktopHost.h"
#include "game/ui/components/EventPopUpText.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/arachnarium/ArachnariumScreen.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "tests/support/ContentDir.h"
#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

// Sixty steps of this length make one second of game time, so the waits below are counted in steps
// and not by the clock.
constexpr double FRAME = 1.0 / 60.0;

class CollectionTest : public ::testing::Test
{
protected:
    CollectionTest()
    {
        engine::WorldOptions options;
        options.contentDir = silk::test::ContentDir();
        // Saves go into this fixture's own temporary folder, so a test begins as a new game. The
        // warrior's level 0 and the exact mutagen sums below depend on that.
        options.prefsBackend = std::make_unique<engine::FilePrefsBackend>(dir / "data");
        world = std::make_unique<engine::World>(std::move(options));
        // The host needs the world to exist, and it goes in before the first scene is loaded, so
        // that whatever starts there can already reach it.
        Oru::InstallDesktopHost(engine::HostService::Of(*world), world->ContentDir() / "host" / "desktop.json");
        world->Scenes().LoadSceneNow(world->Scenes().BuildList().front());
        // The wait is bounded at 3600 steps, one minute of game time. Running out raises no
        // failure here, so a test has to assert MainActive() itself before it looks for anything.
        for (int i = 0; i < 60 * 60 && !MainActive(); ++i)
            world->Step(FRAME);
        Run(12.0);
    }

    ~CollectionTest() override { world->Quit(); }

    bool MainActive() const
    {
        const engine::Scene* scene = world->Scenes().GetActiveScene();
        return scene && scene->Name() == "Main";
    }

    void Run(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i)
            world->Step(FRAME);
    }

    template <class T> T* Find()
    {
        // A miss is recorded as a failure but null is still returned, so callers must check the
        // pointer before using it.
        T* found = world->FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return found;
    }

    silk::test::QuietLog log;
    silk::test::TempDir dir;
    // Declared last and so destroyed first, while the log and the save folder still exist.
    std::unique_ptr<engine::World> world;
};

TEST_F(CollectionTest, ABreedRaisedInTheCollectionIsPaidForAnnouncedOnCloseAndSaved)
{
    ASSERT_TRUE(MainActive());
    auto* manager = Find<GameManager>();
    auto* game = Find<UI::Screens::GameScreen>();
    auto* collection = Find<UI::Screens::Arachnarium::ArachnariumScreen>();
    ASSERT_TRUE(manager && game && collection);
    ASSERT_TRUE(collection->Built());
    UI::Screens::Arachnarium::SpiderUnit* card = collection->UnitOf(Spiders::Data::SpiderType::Warrior);
    ASSERT_NE(card, nullptr);
    Spiders::Data::SpiderModel* warrior = collection->armyController->GetModelByType(Spiders::Data::SpiderType::Warrior);
    ASSERT_NE(warrior, nullptr);
    ASSERT_EQ(warrior->Level(), 0) << "a new game starts with the warriors unlocked";
    // Twelve pays for the first level at 10 and leaves 2, too little for the second at 25.
    manager->ChangeMutagen(12);

    game->OpenArachnarium();
    Run(1.0);
    EXPECT_EQ(game->screenManager->CurrentScreen(), collection);
    EXPECT_TRUE(manager->GamePaused());
    EXPECT_EQ(card->price->GetText(), "10");

    ASSERT_TRUE(card->button->Click());
    EXPECT_EQ(warrior->Level(), 1);
    EXPECT_EQ(manager->Mutagen(), 2);
    EXPECT_EQ(card->price->GetText(), "25") << "the next level's price";
    // The click itself is accepted even though the purchase is refused, so the refusal shows only
    // in the unchanged level and balance.
    ASSERT_TRUE(card->button->Click());
    EXPECT_EQ(warrior->Level(), 1) << "short of mutagen: nothing bought";
    EXPECT_EQ(manager->Mutagen(), 2);

    ASSERT_TRUE(collection->closeButton->Click());
    Run(1.0);
    EXPECT_EQ(game->screenManager->CurrentScreen(), game);
    EXPECT_FALSE(manager->GamePaused());
    UI::EventPopUpText* popup = collection->popupText.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->text->GetText(), "Warrior powered up!");

    manager->Save(true);
    EXPECT_EQ(manager->SaveData()->spiders.warrior.level, 1);
}

} // namespace
