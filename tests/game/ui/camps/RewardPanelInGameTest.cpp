// The camps' reward panels in the game booted from its own content: a standing camp's panel lists what its
// core buildings pay, follows the camp on the canvas, loses a potion when another camp falls, and empties
// and hides with its camp's death and its return to the pool.

#include "engine/event/Connection.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/camps/CampRewardElement.h"
#include "game/ui/camps/RewardPanel.h"
#include "game/world/zones/Camp.h"
#include "game/world/zones/Zone.h"
#include "game/world/zones/ZonesManager.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

using PickupObjects::Providers::RewardType;
using Zones::Camps::Camp;
using Zones::Camps::UI::CampRewardElement;
using Zones::Camps::UI::RewardPanel;

// Keeps each camp that OnSpawn reports after the boot, so a test can wait for the camp it asked
// for and work on the real object.
class RewardPanelInGame : public silk::test::PlayerFixture
{
protected:
    // The order matters: the save has to be in the store before the boot that loads it, and the
    // spawn listener is added after the boot, so camps raised while booting do not get into the
    // list.
    void SetUp() override
    {
        // At the second block's first quest camps are set up with their potions.
        StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 2, "questID": 0},
            "player": {"currentBranchId": 0, "mutationBranches": [{"id": 0, "level": 2, "experience": 0}]}})");
        BootToIdle();
        spawned = Zones::Zone::OnSpawn.Add([this](Camp* camp) { camps.push_back(camp); });
    }
    // The list's length is noted first, then up to 600 frames are given for it to grow, and null
    // is returned if it does not. With one camp already listed, had is 1 and the wait ends at a
    // length of 2. The second wait gives the panel up to 60 frames to become active.
    Camp* SpawnSmallCamp()
    {
        const size_t had = camps.size();
        GameManager::Instance()->zonesManager->TutorialSpawn(Zones::Camps::CampVariant::Small);
        if (!FramesUntil([&] { return camps.size() > had; }, 600)) return nullptr;
        Camp* camp = camps.back();
        FramesUntil([camp] { return Panel(*camp)->GetGameObject().ActiveSelf(); }, 60);
        return camp;
    }
    static RewardPanel* Panel(const Camp& camp) { return dynamic_cast<RewardPanel*>(camp.rewardPanel.Get()); }
    static std::vector<RewardType> Shown(const RewardPanel& panel)
    {
        std::vector<RewardType> types;
        for (const auto& element : panel.RewardElements())
            if (element.Get()) types.push_back(element->Type);
        return types;
    }
    // Flattens building by building, then entry by entry. The order must match the panel's, as the
    // tests compare the two lists with plain vector equality.
    static std::vector<RewardType> CoreRewards(const Camp& camp)
    {
        std::vector<RewardType> types;
        for (const auto& core : camp.coreStructures)
            for (const auto& entry : core->providers)
                types.push_back(entry.type);
        return types;
    }
    static int Potions(const std::vector<RewardType>& types)
    {
        return static_cast<int>(std::count(types.begin(), types.end(), RewardType::HealPotion));
    }

    std::vector<Camp*> camps;
    // Declared after the list, so it is destroyed first, while the list its callback fills still
    // exists.
    engine::ScopedConnection spawned;
};

TEST_F(RewardPanelInGame, ACampsPanelListsItsCoreRewardsAndFollowsItOnTheCanvas)
{
    Camp* camp = SpawnSmallCamp();
    ASSERT_NE(camp, nullptr);
    RewardPanel* panel = Panel(*camp);
    ASSERT_NE(panel, nullptr) << "every camp template has its panel";
    UIManager* ui = UIManager::Instance();
    EXPECT_EQ(panel->GetTransform().Parent(), ui->CampsRewardsContainer()) << "it lives on the canvas";
    EXPECT_EQ(panel->FollowTarget(), &camp->GetTransform());
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());

    const std::vector<RewardType> shown = Shown(*panel);
    EXPECT_EQ(shown, CoreRewards(*camp)) << "one element per core building's entry, in order";
    EXPECT_GT(Potions(shown), 0) << "camps set up at (2, 0) keep their potions";
    const CampRewardElement& first = *panel->RewardElements().front().Get();
    EXPECT_EQ(first.text->GetText(), UIManager::ConvertFloat(static_cast<float>(
                                         camp->coreStructures[0]->providers[0].rewardCount)));
    EXPECT_EQ(first.icon->Sprite(), first.SpriteOf(first.Type));
    for (const auto& element : panel->RewardElements())
        EXPECT_EQ(element->GetTransform().Parent(), panel->container.Get());

    auto* rect = panel->GetGameObject().GetComponent<engine::RectTransform>();
    // A lambda, not a value, because the camp is moved below and the expected place has to be
    // worked out again from its new position.
    auto expected = [&] { return ui->WorldToCanvasPosition(camp->GetTransform().Position()) + panel->followOffset; };
    Frame();
    EXPECT_LT((rect->AnchoredPosition() - expected()).Magnitude(), 0.01f);
    const engine::Vector2 before = rect->AnchoredPosition();
    camp->GetTransform().SetPosition(camp->GetTransform().Position() + engine::Vector3(6, 0, 0));
    Frame();
    EXPECT_LT((rect->AnchoredPosition() - expected()).Magnitude(), 0.01f) << "it follows its camp";
    // Without this check the test would also pass if the shift of 6 units made no difference on
    // the canvas.
    EXPECT_GT((rect->AnchoredPosition() - before).Magnitude(), 1.0f);
}

TEST_F(RewardPanelInGame, ThePanelEmptiesWithItsCampsDeathAndAnotherCampsFallTakesItsPotions)
{
    Camp* first = SpawnSmallCamp();
    Camp* second = SpawnSmallCamp();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    RewardPanel* firstPanel = Panel(*first);
    RewardPanel* secondPanel = Panel(*second);
    const int secondPotions = Potions(Shown(*secondPanel));
    ASSERT_GT(secondPotions, 0);
    const size_t secondCount = secondPanel->RewardElements().size();
    // Copied before the camp dies: the panel's own list is empty afterwards, and the elements
    // could no longer be reached through it.
    std::vector<engine::Handle<CampRewardElement>> elements = firstPanel->RewardElements();
    ASSERT_FALSE(elements.empty());

    // No frame is run between the damage and the checks below, so death, hiding and emptying have
    // to happen inside these calls.
    for (const auto& core : first->coreStructures)
        core->GetDamage(100000, true);
    ASSERT_TRUE(first->IsDead());
    EXPECT_FALSE(firstPanel->GetGameObject().ActiveSelf()) << "a dead camp's panel hides at once";
    EXPECT_TRUE(firstPanel->RewardElements().empty());
    for (const auto& element : elements)
    {
        ASSERT_NE(element.Get(), nullptr);
        EXPECT_TRUE(element->IsInPool()) << "its elements go back to the pool";
    }

    // The other camp's panel is looked at after the announcement delay has passed, with half a
    // second to spare.
    Seconds(Camp::ANNOUNCE_DELAY + 0.5);
    EXPECT_EQ(Potions(Shown(*secondPanel)), 0) << "another camp's fall takes the potions off the panel";
    // Only the potions may go: a panel of three elements with one potion among them would be left
    // with two.
    EXPECT_EQ(secondPanel->RewardElements().size(), secondCount - static_cast<size_t>(secondPotions));
    // CoreRewards is read again here, so this holds only if the camp's own entries lost their
    // potions too.
    EXPECT_EQ(Shown(*secondPanel), CoreRewards(*second)) << "the panel still shows what the camp pays";
    EXPECT_TRUE(secondPanel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(first->IsInPool()) << "the announced camp went back to the pool";
    EXPECT_FALSE(firstPanel->GetGameObject().ActiveSelf()) << "and its panel stays hidden with it";
}

} // namespace
