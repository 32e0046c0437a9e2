// Caged spiders in the game scene booted from the game's own content, with the desktop host answering the
// cages' rewarded ad: a cage comes out at a cage point on its cycle, its button floats over it near the
// player, and a watched ad frees the spider into the army, while an ad closed early frees none.

#include "engine/assets/AssetStore.h"
#include "game/nest/cages/CagesController.h"
#include "game/nest/cages/SpiderCage.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/ui/components/ads/CageButton.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/RewardDialog.h"
#include "game/world/spiders/Spider.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Spiders::Data::SpiderType;

// Each test has to call BootWithCageAnswer first, since it boots the scene and fills `cages` and
// `button`, which are null until then. The helpers then wait in frames for something to happen and
// give up after a limit, so a missing cage fails a test instead of hanging it.
class CagesInGame : public silk::test::PlayerFixture
{
protected:
    /// Boots a game past the cages' gates (quest block 2, level 2) with the host answering the cage ad
    /// with `result` (0 watched, 1 closed early); cages come 1 s after a try without one, 5 s after one.
    void BootWithCageAnswer(int result)
    {
        // The host must be configured and handed over before the boot. The answer is stored under
        // the same ad name that the tests count in their openAd calls.
        Oru::DesktopHostConfig config;
        config.ads.results["buff_mfzs"] = result;
        // The answer comes a little after the request, which leaves room to check the paused game
        // between the click and the ad's result.
        config.ads.delayFrames = 2;
        UseHost(config);
        auto* wrapper = tw->Assets().Load<Ads::RewardAd::RewardAdsWrapper>(
            Ads::RewardAd::RewardAdsWrapper::RESOURCE_PATH);
        ASSERT_NE(wrapper, nullptr);
        // These values are written to the loaded asset before the scene boots, so the cages
        // controller starts under the short delays.
        wrapper->CageWaiterDelay = 1;
        wrapper->CageInterval = 5;
        wrapper->CageDuration = 40;
        StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 2, "questID": 0},
            "player": {"currentBranchId": 0, "mutationBranches": [{"id": 0, "level": 2, "experience": 0}]}})");
        BootToIdle();
        cages = tw->FindObjectOfType<Cages::CagesController>();
        // gtest's ASSERT macros can only be used in a function returning void, so the helper hands
        // its results over through the fields.
        ASSERT_NE(cages, nullptr);
        button = cages->button.Get();
        ASSERT_NE(button, nullptr);
    }
    // Keeps only the units that are spiders, in the controller's order. The first test relies on
    // that order when it takes the last entry as the newly freed spider.
    std::vector<Spiders::Spider*> Army()
    {
        std::vector<Spiders::Spider*> army;
        for (IHealth* unit : Units().spidersController->Units())
            if (auto* spider = dynamic_cast<Spiders::Spider*>(unit)) army.push_back(spider);
        return army;
    }
    /// Plays until a cage is out and puts the player beside it.
    Cages::SpiderCage* CageOutAndPlayerBeside()
    {
        // Waits at most 1800 frames and returns null if no cage came out, so callers must check
        // the result before using it.
        if (!FramesUntil([this] { return cages->CurrentCage() != nullptr; }, 60 * 30)) return nullptr;
        Cages::SpiderCage* cage = cages->CurrentCage();
        const engine::Vector3 beside = cage->GetTransform().Position() + engine::Vector3(0.0f, 0.0f, -3.0f);
        // Both the transform and the physics body are moved to the same point, so that the two
        // agree on where the player is.
        Spider()->GetTransform().SetPosition(beside);
        Body().MovePosition(beside);
        return cage;
    }
    // Compares by pointer whether some cage point still refers to this cage. It is true while the
    // cage is out and must turn false once the cage has left, or the point would stay taken.
    bool PointHolds(const Cages::Cage* cage)
    {
        for (const Cages::CagePoint& point : cages->Points())
            if (point.cage.Get() == cage) return true;
        return false;
    }
    UI::Dialogs::RewardDialog* RewardDialog()
    {
        return GameManager::Instance()->dialogsManager->GetDialog<UI::Dialogs::RewardDialog>();
    }

    Cages::CagesController* cages = nullptr;
    UI::Components::AdComponents::CageButton* button = nullptr;
};

TEST_F(CagesInGame, AWatchedAdFreesTheCagedSpiderIntoTheArmy)
{
    BootWithCageAnswer(0);
    // The army may already have spiders after the boot, so the tests compare against this count,
    // not against zero.
    const size_t before = Army().size();
    Cages::SpiderCage* cage = CageOutAndPlayerBeside();
    ASSERT_NE(cage, nullptr) << "no cage came out";
    EXPECT_TRUE(PointHolds(cage));
    ASSERT_NE(cage->CurrentModel(), nullptr);
    EXPECT_EQ(cage->CurrentModel()->Type, SpiderType::Knight) << "the first kind the player has not unlocked";
    // Copied now because the cage goes back to the pool later, while the freed spider's position
    // is still to be compared with this place.
    const engine::Vector3 at = cage->GetTransform().Position();
    // Any of the four points is accepted, since the test doesn't depend on which one was picked.
    bool atAPoint = false;
    for (const engine::Vector3& k : {engine::Vector3(24, 0, 4), engine::Vector3(-22, 0, 12),
                                     engine::Vector3(8, 0, -28), engine::Vector3(-6, 0, 32)})
        atAPoint = atAPoint || ((at - k).Magnitude() < 0.01f);
    EXPECT_TRUE(atAPoint) << at.x << ", " << at.z;

    ASSERT_TRUE(FramesUntil([this] { return button->ButtonShown(); }, 60)) << "no button beside the cage";
    EXPECT_TRUE(button->TimerShown());
    // The cage stays for 40 s, so more than 30 must be left when the player has just reached it.
    EXPECT_GT(button->Time(), 30.0f);
    Seconds(0.4);
    ASSERT_TRUE(button->rewardButton.Get()->Click());
    EXPECT_TRUE(GameManager::Instance()->GamePaused()) << "the game waits for the ad";
    EXPECT_EQ(HostCalls("openAd", "buff_mfzs"), 1);
    // Read right after the click as the reference for the frozen timer. Two seconds later the
    // remaining time may differ by 0.05 s at most, where a running timer would have lost about 2
    // s.
    const float left = button->Time();

    ASSERT_TRUE(FramesUntil([this] { return RewardDialog()->GetGameObject().ActiveSelf(); }, 60))
        << "the watched ad shows the reward dialog";
    Seconds(2.0);
    EXPECT_TRUE(GameManager::Instance()->GamePaused()) << "still paused until the dialog's confirmation";
    EXPECT_NEAR(cage->GetTimer()->Remained(), left, 0.05f) << "the cage no longer expires";
    // The confirmation is what lets the game go on: the cage opens and the pause ends only after
    // it.
    RewardDialog()->OkClick();
    ASSERT_TRUE(FramesUntil([this] { return cages->CurrentCage() == nullptr; }, 60 * 5))
        << "the cage never opened";
    EXPECT_FALSE(GameManager::Instance()->GamePaused());
    EXPECT_FALSE(PointHolds(cage));
    EXPECT_TRUE(cage->IsInPool());

    const std::vector<Spiders::Spider*> army = Army();
    // The exact count shows that one ad frees one spider, and asserting it here also makes the
    // army.back() below valid.
    ASSERT_EQ(army.size(), before + 1);
    Spiders::Spider* freed = army.back();
    EXPECT_EQ(freed->ArmyKind(), SpiderType::Knight);
    EXPECT_TRUE(freed->IsFromCage());
    EXPECT_LT((freed->GetTransform().Position() - at).Magnitude(), 1.5f) << "it steps out of the cage";
    Saves::SaveData saved;
    Units().Save(saved);
    // The spider's origin must reach the save too: knights from a cage have their own count there.
    EXPECT_EQ(saved.spiders.knight.fromCage, 1);

    // The next cage comes no sooner than the interval.
    Seconds(4.5);
    // 4.5 s is still inside the 5 s interval, so no cage may be out; the 120 frames allowed next
    // cover the rest of it.
    EXPECT_EQ(cages->CurrentCage(), nullptr);
    ASSERT_TRUE(FramesUntil([this] { return cages->CurrentCage() != nullptr; }, 60 * 2));
}

TEST_F(CagesInGame, AnAdClosedEarlyKeepsTheSpiderCagedAndTheCageGoesWithoutReward)
{
    BootWithCageAnswer(1);
    const size_t before = Army().size();
    Cages::SpiderCage* cage = CageOutAndPlayerBeside();
    ASSERT_NE(cage, nullptr);
    ASSERT_TRUE(FramesUntil([this] { return button->ButtonShown(); }, 60));
    Seconds(0.4);
    ASSERT_TRUE(button->rewardButton.Get()->Click());
    // The limit of 60 frames is far below the cage's 40 s stay, so a cage that goes now went
    // because of the closed ad and not because its time ran out.
    ASSERT_TRUE(FramesUntil([this] { return cages->CurrentCage() == nullptr; }, 60)) << "the cage stays out";
    EXPECT_FALSE(GameManager::Instance()->GamePaused());
    EXPECT_FALSE(RewardDialog()->GetGameObject().ActiveSelf()) << "no reward dialog";
    // Two more seconds give a spider freed late the chance to show up in the count.
    Seconds(2.0);
    EXPECT_EQ(Army().size(), before) << "no spider was freed";
    EXPECT_FALSE(button->ButtonShown());
    EXPECT_FALSE(button->TimerShown());
}

TEST_F(CagesInGame, TheSameCageBackFromThePoolNearThePlayerStillHearsItsButton)
{
    BootWithCageAnswer(1);
    auto* wrapper =
        tw->Assets().Load<Ads::RewardAd::RewardAdsWrapper>(Ads::RewardAd::RewardAdsWrapper::RESOURCE_PATH);
    // The boot helper set 40 s and 5 s; the shorter values make the first cage time out and the
    // second follow quickly.
    wrapper->CageDuration = 3;
    wrapper->CageInterval = 1;
    // The pool holds one cage: the first times out with the player beside it, and the same object comes back.
    Cages::SpiderCage* first = CageOutAndPlayerBeside();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(FramesUntil([this] { return button->TimerShown(); }, 60));
    ASSERT_TRUE(FramesUntil([this] { return cages->CurrentCage() == nullptr; }, 60 * 40))
        << "it never timed out";
    // The same object comes back next, so a pointer left over here would equal the new cage and
    // its arrival would not look like a change.
    EXPECT_EQ(cages->NearestCage(), nullptr) << "a removed cage is forgotten";

    Cages::SpiderCage* second = CageOutAndPlayerBeside();
    ASSERT_EQ(second, first) << "the pool gives the same cage back";
    ASSERT_TRUE(FramesUntil([this] { return button->TimerShown() && button->ButtonShown(); }, 60))
        << "the timer panel and the button come back for the new cage";
    Seconds(0.4);
    ASSERT_TRUE(button->rewardButton.Get()->Click());
    // The first cage was never clicked, so exactly one call proves that the press on the returned
    // cage was heard, and heard once.
    EXPECT_EQ(HostCalls("openAd", "buff_mfzs"), 1) << "the press opens the ad";
}

} // namespace
