#pragma once

#include "engine/scene/SingleInstances.h"
#include "game/core/EventsManager.h"
#include "game/core/IGameSession.h"
#include "game/core/IQuestSubject.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/quests/ITutorial.h"
#include "game/quests/QuestManager.h"
#include "game/quests/data/QuestList.h"

#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace silk::test
{

/// The running game as the quests see it: restored at once, with counts the test sets.
class QuestSession : public engine::Component, public IGameSession
{
    SILK_TYPE(QuestSession)

public:
    bool Initialized() const override { return initialized; }
    void ChangeHealPotionsCount(int32_t delta) override { healPotions += delta; }
    int32_t Meat() const override { return meat; }
    int32_t Mutagen() const override { return mutagen; }
    void ChangeMeat(int32_t delta) override
    {
        meat += delta;
        meatChanged.Raise();
    }
    void ChangeMutagen(int32_t delta) override
    {
        mutagen += delta;
        mutagenChanged.Raise();
    }
    engine::Event<>& MeatCountChanged() override { return meatChanged; }
    engine::Event<>& MutagenCountChanged() override { return mutagenChanged; }
    void Save(bool forceSave) override { saves.push_back(forceSave); }
    void PauseGame(bool pause) override { paused = pause; }
    bool GamePaused() const override { return paused; }
    EventsManager* Events() const override { return nullptr; }

    bool initialized = true;
    bool paused = false;
    int32_t meat = 0;
    int32_t mutagen = 0;
    int32_t healPotions = 0;
    std::vector<bool> saves;
    engine::Event<> meatChanged;
    engine::Event<> mutagenChanged;
};

/// An object the quests count: a human, a camp, a child, a pickup or a bought structure.
class Subject : public engine::Object, public IQuestSubject
{
public:
    Subject(Kind kind, int32_t variant = 0) : kind(kind), variant(variant) {}
    Kind QuestSubjectKind() const override { return kind; }
    int32_t QuestSubjectVariant() const override { return variant; }

private:
    Kind kind;
    int32_t variant;
};

/// The tutorial steps as a record of calls, with the tutorial egg's death and the spawned human.
class RecordingTutorial : public QuestSystem::ITutorial
{
public:
    void ShowHand(QuestSystem::QuestType t) override { Log("hand " + std::to_string(static_cast<int>(t))); }
    void HideHand() override { Log("hide hand"); }
    bool CheckBuildingStatus(QuestSystem::QuestType) override { return built; }
    void UnlockPurchasingArea(QuestSystem::QuestType t) override
    {
        Log("unlock " + std::to_string(static_cast<int>(t)));
    }
    void ShowOvipositorArea() override { Log("ovipositor area"); }
    void ShowOvipositor() override { Log("buy ovipositor"); }
    void SpawnEnemy() override { Log("spawn"); }
    const engine::Object* SpawnedEnemy() const override { return spawned; }
    engine::Event<>* TutorialEggDeath() override { return &eggDeath; }
    void HatchEgg() override { Log("hatch"); }
    void TutorialCampSpawn(int32_t v) override { Log("camp " + std::to_string(v)); }
    void ShowRandomCamp(int32_t v) override { Log("show camp " + std::to_string(v)); }
    void ShowRandomCampByType(int32_t t) override { Log("show camp type " + std::to_string(t)); }
    void FlyToHole() override { Log("fly hole"); }
    void RevealHole() override { Log("reveal hole"); }
    void DropGeneratorMutagen(float) override { Log("drop"); }
    void ShowGenerator(float) override { Log("show generator"); }
    bool OvipositorLocked() const override { return ovipositorLocked; }
    void Update(const QuestSystem::Quest&) override {}
    bool EnableTutorialCamera(engine::Transform*, float time, float, bool) override
    {
        Log("fly " + std::to_string(time));
        return true;
    }
    void DisableTutorialCamera() override { Log("land"); }
    void HidePointer() override { Log("hide pointer"); }

    /// Whether a call was made.
    bool Called(const std::string& call) const
    {
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }

    std::vector<std::string> calls;
    bool built = false;
    bool ovipositorLocked = true;
    const engine::Object* spawned = nullptr;
    engine::Event<> eggDeath;

private:
    void Log(std::string call) { calls.push_back(std::move(call)); }
};

/// A quest manager over a line built in code, a player whose level the test sets, the event hub, a fake
/// session and a recording tutorial. No banner: the quests run without one.
class QuestFixture : public ::testing::Test
{
protected:
    using QuestType = QuestSystem::QuestType;
    using QuestState = QuestSystem::QuestState;

    QuestFixture()
    {
        auto root = std::make_unique<Player::Data::Mutations::BranchData>();
        root->Branch.Id = 0;
        root->Branch.ParentId = -1;
        for (int i = 0; i < 12; ++i)
            root->Branch.PlayerLevels.push_back({"", 100 * (i + 1)});
        mutations.branches.push_back(root.get());
        branchAssets.push_back(std::move(root));
        model.Mutations = &mutations;
        SetLevel(1);
        session = tw.Add<QuestSession>("Session");
        engine::SingleInstances::Of(tw.World()).Provide<IGameSession>(*session);
    }

    /// Sets the player's level.
    void SetLevel(int level)
    {
        Saves::PlayerData data;
        data.currentBranchId = 0;
        data.mutationBranches = {Saves::PlayerData::MutationBranch{0, level, 0}};
        model.InitModel(data);
        ASSERT_EQ(model.Level(), level);
    }

    /// A quest asset of a kind.
    QuestSystem::Data::QuestData* Data(QuestType type, int target = 1, int level = 1, int humanType = -1)
    {
        std::unique_ptr<QuestSystem::Data::QuestData> data;
        if (humanType >= 0)
        {
            auto typed = std::make_unique<QuestSystem::Data::KillHumanQuestData>();
            typed->HumanType = humanType;
            data = std::move(typed);
        }
        else
            data = std::make_unique<QuestSystem::Data::QuestData>();
        data->Type = type;
        data->TargetCount = target;
        data->LevelRequirement = level;
        data->UniqueID = "Q" + std::to_string(assets.size());
        assets.push_back(std::move(data));
        return assets.back().get();
    }

    /// Sets the line's blocks.
    void Line(std::vector<std::vector<QuestSystem::Data::QuestData*>> blocks)
    {
        list.blocks.clear();
        for (auto& b : blocks)
            list.blocks.push_back(QuestSystem::Data::QuestBlock{b});
    }

    /// Makes the manager and runs its load routine at a saved position until the first quest has
    /// started (the new-game wait and the reveal wait included).
    void Load(int block = 0, int quest = 0, int progress = 0, double settle = 3.1)
    {
        manager = tw.Add<QuestSystem::QuestManager>("QuestManager");
        manager->eventsManager = &hub;
        manager->playerModel = &model;
        manager->questList = &list;
        manager->SetTutorial(&tutorial);
        manager->SetGeneratorPickedUp(&generatorPickedUp);
        manager->StartRoutine(manager->Load(block, quest, progress));
        tw.AdvanceScaled(settle);
    }

    /// The position the gate reads.
    std::pair<int, int> At() const
    {
        const IQuestGate::IDPairValue at = manager->IDPair();
        return {at.block, at.quest};
    }

    /// The current quest's kind.
    QuestType Current() const { return manager->CurrentQuest()->Type(); }

    /// Raises the object-carrying event with a subject.
    void Raise(IQuestSubject::Kind kind, int variant = 0)
    {
        Subject s(kind, variant);
        hub.RaiseActionWithParam(&s);
    }

    EventsManager hub;
    QuestSession* session = nullptr;
    RecordingTutorial tutorial;
    engine::Event<> generatorPickedUp;
    std::vector<std::unique_ptr<Player::Data::Mutations::BranchData>> branchAssets;
    Player::Data::Mutations::PlayerMutations mutations;
    Player::Data::PlayerModel model;
    std::vector<std::unique_ptr<QuestSystem::Data::QuestData>> assets;
    QuestSystem::Data::QuestList list;
    QuestSystem::QuestManager* manager = nullptr;
    // Last, so that the scene (and the manager's teardown) goes before what it refers to.
    TestWorld tw;
};

} // namespace silk::test
