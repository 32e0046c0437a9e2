/*
 * Runs the quest line one quest at a time. Load builds the list at a saved position and connects
 * CompleteQuest to the completion event; from then on each completion takes the next quest from
 * the list and hands it to StartQuest, until the queue is empty. The current quest and the list's
 * queue together give the position that Save, IDPair and GlobalIndex report. The list owns the
 * quests, so the manager holds a plain pointer that has to be dropped before the list is reset.
 */
#include "game/quests/QuestManager.h"

#include "engine/l10n/Localization.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/EventsManager.h"
#include "game/core/IGameSession.h"
#include "game/core/saves/SaveData.h"
#include "game/core/sound/AudioManager.h"
#include "game/quests/ITutorial.h"
#include "game/quests/data/QuestList.h"
#include "game/quests/tutorial/Tutorial.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/QuestDialog.h"
#include "game/ui/hud/Counters.h"

namespace QuestSystem
{

SILK_REGISTER_COMPONENT(QuestManager);

namespace
{
constexpr double FIRST_QUEST_WAIT = 3.0;
// Seconds between the start of the loaded quest and the ovipositor check; not waited when no quest
// starts.
constexpr double REVEAL_WAIT = 2.0;
} // namespace

QuestManager* QuestManager::Instance()
{
    return engine::SingleInstances::Current().Get<QuestManager>();
}

void QuestManager::Awake()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    // A manager that is not the first in its world stops here with isInstance still false, so it
    // provides no interfaces and its OnDestroy releases none.
    if (!instances.ClaimFirst(*this)) return;
    instances.Provide<IQuestGate>(*this);
    instances.Provide<ITutorialCamera>(*this);
    isInstance = true;
}

// The bundle carries the pointers and handles as they are at the call. Load therefore sets the
// dialog, the pick-up event and the tutorial before it passes the bundle to the list.
QuestServices QuestManager::Services()
{
    QuestServices services;
    services.playerModel = playerModel;
    services.questDialog = _questDialog;
    services.tutorial = tutorial;
    services.session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    services.eventsManager = eventsManager;
    services.generatorPickedUp = generatorPickedUp;
    services.localization = &GetWorld().Service<engine::Localization>();
    return services;
}

engine::Routine QuestManager::Load(int32_t blockID, int32_t questID, int32_t progress)
{
    co_yield engine::WaitUntil{[this]
                               {
                                   const IGameSession* session =
                                       engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
                                   // The session is looked up again on each check, so one
                                   // registered after this routine began is still found.
                                   return session && session->Initialized();
                               }};

    // Has to be connected before the first StartQuest: a quest that is already done completes
    // inside its own start, and without the connection the line would not move on.
    completedSubscription = Quest::OnCompleted.Add(this, &QuestManager::CompleteQuest);
    if (dialogsManager)
        if (UI::Dialogs::QuestDialog* dialog = dialogsManager->GetDialog<UI::Dialogs::QuestDialog>())
            _questDialog = engine::Handle<UI::Dialogs::QuestDialog>(dialog);
    if (TargetPointer* pointer = targetPointer.Get()) pointer->GetGameObject().SetActive(false);
    // An event given through SetGeneratorPickedUp wins; the generator's own is only the fallback.
    if (!generatorPickedUp && mutagenGenerator.Get()) generatorPickedUp = &Nest::MutagenGenerator::OnPickedUp;
    if (!tutorial) CreateTutorial();
    if (!questList)
    {
        // Without a list the gate still reports itself initialized, with IDPair at block 0, quest
        // 0.
        isQuestslineInitalized = true;
        co_return;
    }
    questList->Init(blockID, questID, Services());
    // Until the current quest takes the saved progress below, a save keeps it.
    pendingProgress = progress;
    isQuestslineInitalized = true;
    // A block index at or past the block count is a finished line, so no current quest is taken.
    // With three blocks IDPair reports a finished line as 3, 3, and loading that pair leads here
    // again.
    if (blockID < questList->BlocksCount()) _currentQuest = questList->GetNextQuest();
    const IDPairValue at = IDPair();
    if (at.block == 0 && at.quest == 0)
        co_yield engine::WaitSeconds{FIRST_QUEST_WAIT};
    else
        co_yield nullptr;

    if (_currentQuest && blockID < questList->BlocksCount())
    {
        // Save prefers pendingProgress to the live count, so it is cleared here; left set, it
        // would hold the saved progress at the loaded value.
        pendingProgress.reset();
        _currentQuest->SetProgress(progress);
        StartQuest();
        co_yield engine::WaitSeconds{REVEAL_WAIT};
    }

    // The ovipositor by the saved position, while it is still to be bought.
    if (tutorial && tutorial->OvipositorLocked())
    {
        // The test uses the position passed to Load, even if the line has moved on during the
        // waits. Block 1 quest 5 reveals nothing, block 1 quest 6 up to block 4 quest 2 opens the
        // purchasing area, and block 4 quest 3 onwards shows the ovipositor itself.
        const bool showArea =
            (blockID == 1 && questID >= 6) || blockID == 2 || blockID == 3 || (blockID == 4 && questID <= 2);
        const bool buy = (blockID == 4 && questID >= 3) || blockID >= 5;
        if (buy)
            tutorial->ShowOvipositor();
        else if (showArea)
            tutorial->UnlockPurchasingArea(QuestType::BuildOvipositor);
    }
}

void QuestManager::CreateTutorial()
{
    QuestSystem::Tutorial::Parts parts;
    parts.targetPointer = targetPointer;
    parts.tutorialCamera = tutorialCamera;
    parts.tutorialHand = tutorialHand;
    parts.peasantConfig = peasantConfig;
    parts.zonesManager = zonesManager;
    parts.dialogsManager = dialogsManager;
    parts.playerModel = playerModel;
    parts.mutagenGenerator = mutagenGenerator;
    // ownTutorial holds the lifetime while tutorial is the pointer the rest of the class uses.
    // OnDestroy compares the two to tell this one from a tutorial set by a caller.
    ownTutorial = std::make_unique<QuestSystem::Tutorial>(GetWorld(), parts);
    tutorial = ownTutorial.get();
}

bool QuestManager::EnableTutorialCamera(engine::Transform* target, float time, float fov, bool ignoreRestrictions)
{
    return tutorial && tutorial->EnableTutorialCamera(target, time, fov, ignoreRestrictions);
}

void QuestManager::Save(Saves::QuestData& data) const
{
    const IDPairValue at = IDPair();
    data.blockID = at.block;
    data.questID = at.quest;
    // With no current quest the saved progress is 0, even if pendingProgress is still set, as it
    // stays after loading a finished line.
    if (_currentQuest && pendingProgress)
        data.progress = *pendingProgress;
    else
        data.progress = _currentQuest ? _currentQuest->Count() : 0;
}

IQuestGate::IDPairValue QuestManager::IDPair() const
{
    if (!questList) return IDPairValue{0, 0};
    // Built on the first call and kept, so later edits to the blocks would not show. The key is
    // the asset's address: the second quest of the first block maps to 0, 1.
    if (!idPairMapBuilt)
    {
        for (int32_t b = 0; b < questList->BlocksCount(); ++b)
            for (int32_t i = 0; i < questList->blocks[b].Count(); ++i)
                _idPairMap.emplace(questList->blocks[b].data[i], IDPairValue{b, i});
        idPairMapBuilt = true;
    }
    if (questList->Count() == 0) return IDPairValue{questList->BlocksCount(), questList->BlocksCount()};
    if (!_currentQuest) return IDPairValue{-1, -1};
    auto at = _idPairMap.find(_currentQuest->QuestInfo());
    return at == _idPairMap.end() ? IDPairValue{-1, -1} : at->second;
}

// A finished line gives the total number of quests, one past the last index: blocks of 3 and 4
// quests give 7. While quests are queued but none is current, the result is -1.
int32_t QuestManager::GlobalIndex() const
{
    if (!questList) return 0;
    if (_currentQuest) return questList->GetGlobalIndex(*_currentQuest);
    return questList->Count() > 0 ? -1 : questList->GetQuestsCount();
}

void QuestManager::StartQuest()
{
    // Kept in a local because _currentQuest can already be another quest once StartRoutine
    // returns.
    Quest* quest = _currentQuest;
    if (!quest) return;
    if (analyticsWrapper)
    {
        analyticsWrapper->TutorialStepStarted(quest->GlobalID());
        if (quest->QuestInfo()) analyticsWrapper->CheckPoint(quest->QuestInfo()->Title);
    }
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::QuestNew, engine::Vector3(0, 0, 0));
    quest->EventSubscribe();
    if (!_currentQuestRoutine.IsRunning())
    {
        // A quest that is done already completes inside this start, and the next quest starts inside it:
        // its registration and its start notice are then the inner start's, not this one's.
        engine::RoutineHandle handle = StartRoutine(quest->Execute());
        if (_currentQuest != quest) return;
        _currentQuestRoutine = handle;
    }
    if (!_currentQuest) return;
    const IDPairValue at = IDPair();
    OnQuestStarted.Raise(at.block, at.quest);
    switch (quest->Type())
    {
    case QuestType::UpgradeYourself:
        ShowCounter(UI::Counters::CounterType::Meat);
        break;
    case QuestType::UnlockKnight:
        ShowCounter(UI::Counters::CounterType::Mutagen);
        break;
    case QuestType::PlantEgg:
        ShowCounter(UI::Counters::CounterType::ArmySize);
        break;
    default:
        // An upgrade quest may have left the hand on screen, so the kinds without a counter here
        // take it away.
        if (tutorial) tutorial->HideHand();
        break;
    }
}

void QuestManager::CompleteQuest(Quest* quest)
{
    // The completion event is shared by all quests, so a raise from one that is not current is
    // ignored.
    if (!quest || quest != _currentQuest) return;
    if (_currentQuestRoutine.IsRunning()) StopRoutine(_currentQuestRoutine);
    // StartQuest starts a routine only when none is running, so the handle is cleared before the
    // next quest begins.
    _currentQuestRoutine = engine::RoutineHandle{};
    if (analyticsWrapper) analyticsWrapper->TutorialStepCompleted(quest->GlobalID());
    // The list is told first, because GetNextQuest returns the queue's head without removing it. A
    // failed quest stays at the head, which is how GetNextQuest recognises the failure.
    if (questList) questList->CompleteQuest(quest);
    // After a failure with nothing finished before it, the same quest comes back as the next one,
    // so it is unsubscribed before StartQuest subscribes it again.
    quest->EventUnsubscribe();
    _currentQuest = questList ? questList->GetNextQuest() : nullptr;
    StartQuest();
}

void QuestManager::ShowCounter(UI::Counters::CounterType type)
{
    if (UI::Counters::Counters* all = counters.Get())
        if (UI::Counters::Counter* counter = (*all)[type]) counter->Show(true);
}

void QuestManager::Update()
{
    if (tutorial && _currentQuest) tutorial->Update(*_currentQuest);
}

void QuestManager::OnDestroy()
{
    // The quest is unsubscribed and forgotten while it still exists; the list's Reset below
    // destroys it.
    if (_currentQuest) _currentQuest->EventUnsubscribe();
    _currentQuest = nullptr;
    // The tutorial goes with the line it serves.
    if (tutorial == ownTutorial.get()) tutorial = nullptr;
    ownTutorial.reset();
    if (questList) questList->Reset();
    completedSubscription.Disconnect();
    if (isInstance)
    {
        engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
        instances.Release(*this);
        instances.Release<IQuestGate>(*this);
        instances.Release<ITutorialCamera>(*this);
    }
}

} // namespace QuestSystem
