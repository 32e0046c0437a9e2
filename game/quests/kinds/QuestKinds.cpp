/*
 * Implements the quest kinds as variations on Quest: Execute overrides stage tutorial help around
 * the base routine, TryToComplete overrides decide which event objects count, and CreateQuest
 * picks the class from the asset's Type. The manager subscribes a quest before it starts Execute,
 * so events may arrive while the opening waits are still running. The tutorial is optional: calls
 * to it are guarded, and without one a quest goes on without that help.
 */
#include "game/quests/kinds/QuestKinds.h"

#include "engine/object/Object.h"
#include "game/core/EventsManager.h"
#include "game/core/IGameSession.h"
#include "game/core/IQuestSubject.h"
#include "game/player/data/PlayerModel.h"
#include "game/quests/ITutorial.h"
#include "game/quests/data/QuestData.h"

namespace QuestSystem::Quests
{

namespace
{
// Values of the human types, camp types and camp variants the filters and camera slides use.
constexpr int32_t HUMAN_LUMBERJACK = 3;
constexpr int32_t HUMAN_MINER = 4;
constexpr int32_t HUMAN_STONEMASON = 5;
constexpr int32_t CAMP_TYPE_DEFAULT = 0;
constexpr int32_t CAMP_TYPE_WOODCUTTER = 1;
constexpr int32_t CAMP_TYPE_MINE = 2;
constexpr int32_t CAMP_TYPE_SHAFT = 3;
constexpr int32_t CAMP_SMALL = 0;
constexpr int32_t CAMP_LAB = 2;
constexpr double HAND_DELAY = 0.3;
constexpr double HOLE_REVEAL_WAIT = 1.0;
constexpr double HOLE_AFTER_REVEAL = 2.5;
constexpr float GENERATOR_DROP_DELAY = 2.0f;
constexpr float GENERATOR_FLIGHT = 4.0f;
constexpr float GENERATOR_TAP_FLIGHT = 1.0f;

// The subject of an object-carrying raise when it is of the kind, else null.
const IQuestSubject* SubjectOf(const engine::Object* param, IQuestSubject::Kind kind)
{
    // The cast gives null both for a null param and for an object that is no quest subject, so
    // callers need to test only the result.
    const IQuestSubject* subject = dynamic_cast<const IQuestSubject*>(param);
    return subject && subject->QuestSubjectKind() == kind ? subject : nullptr;
}
} // namespace

// ---- UpgradeQuest ----------------------------------------------------------------------------------------

bool UpgradeQuest::IsMeetsTheRequirements() const
{
    // Only UpgradeYourself also needs meat in hand; UnlockKnight goes straight to the base check.
    // Without a session the meat condition cannot be met.
    if (Type() == QuestType::UpgradeYourself && (!services.session || services.session->Meat() <= 0))
        return false;
    return Quest::IsMeetsTheRequirements();
}

engine::Routine UpgradeQuest::Execute()
{
    // The wait comes before the hand, so the player is not pointed at an upgrade while the
    // requirements, such as having meat, are unmet.
    if (!IsMeetsTheRequirements()) co_yield engine::WaitUntil{[this] { return IsMeetsTheRequirements(); }};
    co_yield engine::WaitSeconds{HAND_DELAY};
    if (services.tutorial) services.tutorial->ShowHand(Type());
    co_yield Quest::Execute();
}

// ---- MutagenGeneratorQuest -------------------------------------------------------------------------------

engine::Routine MutagenGeneratorQuest::Execute()
{
    if (!IsMeetsTheRequirements()) co_yield engine::WaitUntil{[this] { return IsMeetsTheRequirements(); }};
    co_yield engine::WaitSeconds{DROP_WAIT};
    // A click repeats the generator flight with 1 second in place of the opening 4. The handler is
    // in place before the drop, so it already works during the opening flight.
    SubscribeClick(
        [this]
        {
            if (services.tutorial) services.tutorial->ShowGenerator(GENERATOR_TAP_FLIGHT);
        });
    if (services.tutorial)
    {
        services.tutorial->DropGeneratorMutagen(GENERATOR_DROP_DELAY);
        services.tutorial->ShowGenerator(GENERATOR_FLIGHT);
    }
    co_yield Quest::Execute();
    UnsubscribeClick();
}

// ---- FillHoleQuest ---------------------------------------------------------------------------------------

engine::Routine FillHoleQuest::Execute()
{
    // The staging takes 3.5 seconds before the base routine begins: 1 second from FlyToHole to
    // RevealHole, then 2.5 more. Unlike UpgradeQuest, it does not wait for the requirements first.
    if (services.tutorial) services.tutorial->FlyToHole();
    co_yield engine::WaitSeconds{HOLE_REVEAL_WAIT};
    if (services.tutorial) services.tutorial->RevealHole();
    co_yield engine::WaitSeconds{HOLE_AFTER_REVEAL};
    co_yield Quest::Execute();
}

// ---- LevelUpQuest ----------------------------------------------------------------------------------------

engine::Routine LevelUpQuest::Execute()
{
    // The level has to exceed the requirement: with LevelRequirement 4, level 4 keeps the quest
    // open and level 5 completes it. A level gained before the start raises no further level-up,
    // so it is checked here.
    if (QuestInfo() && PlayerLevel() > QuestInfo()->LevelRequirement)
    {
        // The state is set first because Complete leads, within the same call, to
        // QuestList::CompleteQuest, which reads it.
        SetState(QuestState::Completed);
        Complete();
        co_return;
    }
    co_yield Quest::Execute();
}

void LevelUpQuest::EventSubscribe()
{
    // Takes the place of the base subscription instead of adding to it: this kind listens to the
    // player model.
    if (services.playerModel) subscription = services.playerModel->OnLevelUp.Add([this] { CheckLevel(); });
}

void LevelUpQuest::CheckLevel()
{
    if (QuestInfo() && PlayerLevel() > QuestInfo()->LevelRequirement) TryToComplete();
}

// ---- KillConcreteHumanQuest ------------------------------------------------------------------------------

engine::Routine KillConcreteHumanQuest::Execute()
{
    // Connected before the spawn wait, so losing the egg during that wait already fails the quest.
    if (services.tutorial)
        if (engine::Event<>* death = services.tutorial->TutorialEggDeath())
            eggDeath = death->Add([this] { Fail(); });
    co_yield engine::WaitSeconds{SPAWN_WAIT};
    if (services.tutorial) services.tutorial->SpawnEnemy();
    co_yield Quest::Execute();
    eggDeath.Disconnect();
}

void KillConcreteHumanQuest::TryToComplete(const engine::Object* param)
{
    if (!SubjectOf(param, IQuestSubject::Kind::Human)) return;
    // Compares identity, not type: killing another human of the same type does not count, and
    // without a tutorial no kill does.
    if (services.tutorial && services.tutorial->SpawnedEnemy() == param) Quest::TryToComplete();
}

// ---- BuildStructureQuest ---------------------------------------------------------------------------------

engine::Routine BuildStructureQuest::Execute()
{
    const QuestType type = Type();
    // A structure that already stands will raise no new build event, so the quest completes at
    // once instead of waiting for one.
    if (services.tutorial && services.tutorial->CheckBuildingStatus(type))
    {
        services.tutorial->HidePointer();
        SetState(QuestState::Completed);
        Complete();
        co_return;
    }
    if (type == QuestType::BuildOvipositor)
        SubscribeClick(
            [this]
            {
                if (services.tutorial) services.tutorial->ShowOvipositorArea();
            });
    // Only the nest's own purchasing area is opened at the start; for the ovipositor, the click
    // above shows its area.
    if (type == QuestType::BuildNest && services.tutorial)
        services.tutorial->UnlockPurchasingArea(QuestType::BuildNest);
    co_yield Quest::Execute();
    if (type == QuestType::BuildOvipositor) UnsubscribeClick();
    if (type == QuestType::BuildNest && services.tutorial)
        services.tutorial->UnlockPurchasingArea(QuestType::BuildOvipositor);
}

void BuildStructureQuest::TryToComplete(const engine::Object* param)
{
    // Tower is the default and serves BuildTower; the switch replaces it for the other two kinds
    // of this class.
    IQuestSubject::Kind wanted = IQuestSubject::Kind::Tower;
    switch (Type())
    {
    case QuestType::BuildNest:
        wanted = IQuestSubject::Kind::EggsHaven;
        break;
    case QuestType::BuildOvipositor:
        wanted = IQuestSubject::Kind::Ovipositor;
        break;
    default:
        break;
    }
    if (SubjectOf(param, wanted)) Quest::TryToComplete();
}

// ---- KillHumanQuest, CollectMeatQuest --------------------------------------------------------------------

void KillHumanQuest::TryToComplete(const engine::Object* param)
{
    // Humans of every type count here; KillHumanByTypeQuest is the one that also compares the
    // variant.
    if (SubjectOf(param, IQuestSubject::Kind::Human)) Quest::TryToComplete();
}

void CollectMeatQuest::TryToComplete(const engine::Object* param)
{
    if (SubjectOf(param, IQuestSubject::Kind::Meat)) Quest::TryToComplete();
}

// ---- DestroyCampQuest ------------------------------------------------------------------------------------

int32_t DestroyCampQuest::Variant() const
{
    // The spawn, the camera slide and the completion filter all use this value, so the camp shown
    // is of the variant that counts.
    return Type() == QuestType::DestroyLaboratory ? CAMP_LAB : CAMP_SMALL;
}

engine::Routine DestroyCampQuest::Execute()
{
    if (!IsMeetsTheRequirements()) co_yield engine::WaitUntil{[this] { return IsMeetsTheRequirements(); }};
    SubscribeClick([this] { CameraSlide(); });
    // GlobalID is the quest's running index in the line, so moving quests in the blocks changes
    // which ones spawn a camp of their own.
    if ((GlobalID() == TUTORIAL_CAMP_QUEST || GlobalID() == TUTORIAL_LAB_QUEST) && services.tutorial)
        services.tutorial->TutorialCampSpawn(Variant());
    co_yield Quest::Execute();
    UnsubscribeClick();
}

void DestroyCampQuest::CameraSlide()
{
    if (services.tutorial) services.tutorial->ShowRandomCamp(Variant());
}

void DestroyCampQuest::TryToComplete(const engine::Object* param)
{
    const IQuestSubject* camp = SubjectOf(param, IQuestSubject::Kind::Camp);
    // A destroyed laboratory, variant 2, does not advance DestroyCamp, which wants variant 0, and
    // the reverse holds too.
    if (camp && camp->QuestSubjectVariant() == Variant()) Quest::TryToComplete();
}

// ---- TransformationQuest ---------------------------------------------------------------------------------

engine::Routine TransformationQuest::Execute()
{
    if (services.tutorial) services.tutorial->HatchEgg();
    co_yield Quest::Execute();
}

void TransformationQuest::EventSubscribe()
{
    // The base subscription is kept, as it brings the events that advance the quest; the
    // replanting handler is an addition with its own connection.
    Quest::EventSubscribe();
    // The humans may break the tutorial egg before it hatches. Its place takes a new one, which, planted in
    // the tutorial, does not grow by itself: it is hatched as the first was, or the quest would wait on it
    // for ever.
    if (services.eventsManager)
        replanted = services.eventsManager->OnEggPlanted.Add(
            [this]
            {
                // Eggs planted while this quest is pending or already finished are left alone.
                if (State() == QuestState::Active && services.tutorial) services.tutorial->HatchEgg();
            });
}

void TransformationQuest::TryToComplete(const engine::Object* param)
{
    if (SubjectOf(param, IQuestSubject::Kind::Child)) Quest::TryToComplete();
}

// ---- KillHumanByTypeQuest --------------------------------------------------------------------------------

KillHumanByTypeQuest::KillHumanByTypeQuest(const Data::QuestData& info, const QuestServices& questServices,
                                           int32_t id)
    : Quest(info, questServices, id)
{
    // Read once, at construction. QuestList::OnLoaded rejects a plain QuestData for this kind, so
    // the cast succeeds for quests of a checked line.
    if (const auto* typed = dynamic_cast<const Data::KillHumanQuestData*>(&info))
        _humanType = typed->HumanType;
}

int32_t KillHumanByTypeQuest::CampTypeFor(int32_t humanType)
{
    // Human type 4 gives camp type 2, for example; a type not listed falls back to camp type 0.
    switch (humanType)
    {
    case HUMAN_LUMBERJACK:
        return CAMP_TYPE_WOODCUTTER;
    case HUMAN_MINER:
        return CAMP_TYPE_MINE;
    case HUMAN_STONEMASON:
        return CAMP_TYPE_SHAFT;
    default:
        return CAMP_TYPE_DEFAULT;
    }
}

engine::Routine KillHumanByTypeQuest::Execute()
{
    SubscribeClick([this] { CameraSlide(); });
    co_yield Quest::Execute();
    UnsubscribeClick();
}

void KillHumanByTypeQuest::CameraSlide()
{
    // Chooses the camp from the same _humanType that TryToComplete filters by, so the slide and
    // the count follow one setting.
    if (services.tutorial) services.tutorial->ShowRandomCampByType(CampTypeFor(_humanType));
}

void KillHumanByTypeQuest::TryToComplete(const engine::Object* param)
{
    const IQuestSubject* human = SubjectOf(param, IQuestSubject::Kind::Human);
    if (human && human->QuestSubjectVariant() == _humanType) Quest::TryToComplete();
}

// ---- The class of each kind ------------------------------------------------------------------------------

std::unique_ptr<Quest> CreateQuest(const Data::QuestData& info, const QuestServices& services,
                                   int32_t globalID)
{
    // Every kind is listed and there is no default, so a compiler that warns about unhandled enum
    // values will point out a newly added kind.
    switch (info.Type)
    {
    case QuestType::UpgradeYourself:
    case QuestType::UnlockKnight:
        return std::make_unique<UpgradeQuest>(info, services, globalID);
    case QuestType::CollectMutagenFromGenerator:
        return std::make_unique<MutagenGeneratorQuest>(info, services, globalID);
    case QuestType::ProtectEgg:
        return std::make_unique<KillConcreteHumanQuest>(info, services, globalID);
    case QuestType::FillHole:
        return std::make_unique<FillHoleQuest>(info, services, globalID);
    case QuestType::LevelUp:
        return std::make_unique<LevelUpQuest>(info, services, globalID);
    case QuestType::BuildNest:
    case QuestType::BuildTower:
    case QuestType::BuildOvipositor:
        return std::make_unique<BuildStructureQuest>(info, services, globalID);
    case QuestType::KillHuman:
        return std::make_unique<KillHumanQuest>(info, services, globalID);
    case QuestType::CollectMeat:
        return std::make_unique<CollectMeatQuest>(info, services, globalID);
    case QuestType::DestroyCamp:
    case QuestType::DestroyLaboratory:
        return std::make_unique<DestroyCampQuest>(info, services, globalID);
    case QuestType::Transformation:
        return std::make_unique<TransformationQuest>(info, services, globalID);
    case QuestType::KillHumanByType:
        return std::make_unique<KillHumanByTypeQuest>(info, services, globalID);
    // These kinds need neither staging nor an object filter of their own, so the base class serves
    // them as it is.
    case QuestType::CollectCocoon:
    case QuestType::FillBarn:
    case QuestType::PlantEgg:
        return std::make_unique<Quest>(info, services, globalID);
    }
    // Reached only by a value outside the enum, which QuestList::OnLoaded refuses for quests in
    // the line.
    return std::make_unique<Quest>(info, services, globalID);
}

} // namespace QuestSystem::Quests
