/*
 * Checks the quest banner and the quests that drive it on a clock the tests move by hand: step
 * text, bar fill, the hide after a completion, and a quest's path from pending to completed or
 * failed. The fixture builds the scene, plays one frame and passes the banner to the quests
 * through a services struct. Quests announce their end through a shared event, whose calls the
 * fixture gathers in a list, so a test sees both how often it fired and for which quest. Waits are
 * mostly multiples of one animation duration.
 */
#include "game/ui/dialogs/QuestDialog.h"
#include "engine/event/Connection.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/data/PlayerModel.h"
#include "game/quests/Quest.h"
#include "game/quests/data/QuestData.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using QuestSystem::Quest;
using QuestSystem::QuestState;
using UI::Dialogs::QuestDialog;

/// The quest banner with its body, title, bar and counter, registered (and so hidden) and started.
class QuestDialogTest : public silk::test::UiFixture
{
protected:
    static constexpr float D = 0.3f;

    QuestDialogTest()
    {
        engine::RectTransform* root = Element("QuestDialog", nullptr, {1080, 1920});
        engine::GameObject& object = root->GetGameObject();
        body = Element("Body", &object, {780, 160}, {0, 600});
        title =
            Element("Title", &body->GetGameObject(), {500, 60})->GetGameObject().AddComponent<engine::Text>();
        steps =
            Element("Steps", &body->GetGameObject(), {200, 60})->GetGameObject().AddComponent<engine::Text>();
        bar = ImageElement("Bar", &body->GetGameObject(), {500, 40});
        dialog = object.AddComponent<QuestDialog>();
        dialog->dialogsManager = &dialogs;
        dialog->animationDuration = D;
        dialog->fullRect = root;
        dialog->dialogRectTransform = body;
        dialog->mainText = title;
        dialog->stepsText = steps;
        dialog->progressBar = bar;
        // Every reference above has to be set before this frame, because the banner starts in it.
        tw.Frame();
        data.Type = QuestSystem::QuestType::CollectCocoon;
        // Two steps are the fewest that show a partial count (1/2) before the one that completes.
        data.TargetCount = 2;
        data.LevelRequirement = 0;
        services.questDialog = engine::Handle<QuestDialog>(dialog);
        services.playerModel = &model;
        completed = Quest::OnCompleted.Add([this](Quest* q) { finished.push_back(q); });
    }

    /// Shows the banner and lets its drop end.
    void Shown()
    {
        dialog->ShowDialog(nullptr);
        tw.AdvanceReal(3 * D);
    }

    engine::RectTransform* body = nullptr;
    engine::Text* title = nullptr;
    engine::Text* steps = nullptr;
    engine::Image* bar = nullptr;
    QuestDialog* dialog = nullptr;
    UI::Dialogs::DialogsManager dialogs;
    Player::Data::PlayerModel model;
    QuestSystem::Data::QuestData data;
    QuestSystem::QuestServices services;
    std::vector<Quest*> finished;
    // Declared after the list, so it is destroyed first; its handler writes to that list through
    // the captured this.
    engine::ScopedConnection completed;
};

TEST_F(QuestDialogTest, NextStepHoldsBothStepsAtTheTargetAndRunsTheFillThere)
{
    dialog->SetData("", "Wrap", 0, 3);
    EXPECT_EQ(title->GetText(), "Wrap");
    EXPECT_EQ(dialog->StepsText(), "0/3");
    bool ended = false;
    // Step 5 lies past the target of 3, so the text ends at 3/3 and the fill at 1, not at 5/3.
    dialog->NextStep(2, 5, 3, [&] { ended = true; });
    EXPECT_EQ(dialog->StepsText(), "2/3");
    tw.AdvanceReal(D + 0.05);
    EXPECT_TRUE(ended);
    EXPECT_EQ(dialog->StepsText(), "3/3");
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
}

TEST_F(QuestDialogTest, ATargetOfZeroShowsAFullBar)
{
    // 0 of 0 must not divide by zero; it counts as done, while 1 of 4 gives 0.25.
    dialog->UpdateSteps(0, 0);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    dialog->UpdateSteps(1, 4);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
}

TEST_F(QuestDialogTest, ACompletionChecksThenHidesAndEndsOnceHidden)
{
    Shown();
    bool ended = false;
    dialog->Complete([&] { ended = true; });
    // Three durations are 0.9 s, so at 0.85 s the hide has not begun; at 1.35 s it is over.
    tw.AdvanceReal(0.85);
    EXPECT_TRUE(dialog->GetGameObject().ActiveSelf()) << "the hide starts after three durations";
    EXPECT_FALSE(ended);
    tw.AdvanceReal(0.5);
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ended);
}

// A failed quest ends, and so lets the line replay, whatever the banner is doing.
struct FailCase
{
    const char* name;
    int banner; // 0 off, 1 in its show, 2 shown
};

// WithParamInterface adds only the parameter, since the fixture already brings the ::testing::Test
// base.
class QuestDialogFailTest : public QuestDialogTest, public ::testing::WithParamInterface<FailCase>
{
};

TEST_P(QuestDialogFailTest, AFailedQuestFinishesWhetherTheBannerIsOffInItsShowOrShown)
{
    Quest quest(data, services, 0);
    if (GetParam().banner == 1) dialog->ShowDialog(nullptr);
    if (GetParam().banner == 2) Shown();
    // 0.05 s is well inside the 0.3 s drop, so in the second case the failure lands in mid-show.
    tw.AdvanceReal(0.05);
    quest.Fail();
    // Both calls together must raise the end event once, as the exact size below demands.
    quest.Complete();
    tw.AdvanceReal(3 * D);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], &quest);
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Banner, QuestDialogFailTest,
                         ::testing::Values(FailCase{"Off", 0}, FailCase{"InItsShow", 1},
                                           FailCase{"Shown", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestDialogTest, AQuestCountsOnlyWhileActiveAndCompletesAtItsTarget)
{
    Quest quest(data, services, 0);
    quest.TryToComplete();
    EXPECT_EQ(quest.Count(), 0) << "pending quests count nothing";
    // The life cycle shows the banner and makes the quest active.
    canvas->StartRoutine(quest.Execute());
    // No frame has been played since the routine began, so its first step must run inside
    // StartRoutine.
    EXPECT_EQ(quest.State(), QuestState::Active);
    EXPECT_TRUE(dialog->GetGameObject().ActiveSelf());
    quest.TryToComplete();
    tw.AdvanceReal(D + 0.05);
    EXPECT_EQ(dialog->StepsText(), "1/2");
    quest.TryToComplete();
    EXPECT_EQ(quest.State(), QuestState::Completed);
    // Long enough for the three durations and the hide that follow a completion.
    tw.AdvanceReal(2.5);
    ASSERT_EQ(finished.size(), 1u) << "raised once the banner has played its completion";
    quest.Reset();
    EXPECT_EQ(quest.Count(), 0);
    EXPECT_EQ(quest.State(), QuestState::Pending);
}

} // namespace
