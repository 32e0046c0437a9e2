#pragma once

#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/render/CameraRig.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/EventsManager.h"
#include "game/core/IQuestGate.h"
#include "game/core/ITutorialCamera.h"
#include "game/nest/MutagenGenerator.h"
#include "game/player/data/PlayerModel.h"
#include "game/quests/Quest.h"
#include "game/quests/data/QuestList.h"
#include "game/quests/tutorial/TargetPointer.h"
#include "game/quests/tutorial/TutorialHand.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/QuestDialog.h"
#include "game/ui/hud/Counters.h"
#include "game/world/units/humans/HumanConfig.h"
#include "game/world/zones/ZonesManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Saves
{
struct QuestData;
}

namespace QuestSystem
{

class ITutorial;

/// The quest line of the game scene: it loads the line at the saved position, runs one quest at a time
/// through its life cycle, advances on every finished quest (replaying the previous one after a failure)
/// and saves the position. It is the world's quest gate: every part of the game that opens by quest
/// progress reads it.
class QuestManager : public engine::Component, public IQuestGate, public ITutorialCamera
{
    SILK_TYPE(QuestManager)

    /// The event hub whose events advance the quests.
    EventsManager* eventsManager = nullptr;
    /// The dialog registry (the quest banner).
    UI::Dialogs::DialogsManager* dialogsManager = nullptr;
    /// The milestone recorder.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// The player model (level requirement, level-ups).
    Player::Data::PlayerModel* playerModel = nullptr;
    /// The HUD counters the quests reveal.
    engine::Handle<UI::Counters::Counters> counters;
    /// The quest line.
    Data::QuestList* questList = nullptr;
    /// The floor arrow the tutorial points with.
    engine::Handle<TargetPointer> targetPointer;
    /// The camera rig the tutorial's flights use.
    engine::Handle<engine::CameraRig> tutorialCamera;
    /// The hand the tutorial shows over the interface.
    engine::Handle<TutorialHand> tutorialHand;
    /// The zones (the tutorial camps and the camps the quests show).
    engine::Handle<Zones::ZonesManager> zonesManager;
    /// The mutagen generator (its quest's drop and flights).
    engine::Handle<Nest::MutagenGenerator> mutagenGenerator;
    /// The human the egg-protection quest sends.
    Units::HumanConfig* peasantConfig = nullptr;

    /// Raised with the position of every started quest.
    engine::Event<int32_t, int32_t> OnQuestStarted;

    template <class V> void Fields(V& v)
    {
        v("eventsManager", eventsManager);
        v("dialogsManager", dialogsManager);
        v("analyticsWrapper", analyticsWrapper);
        v("playerModel", playerModel);
        v("counters", counters);
        v("questList", questList);
        v("targetPointer", targetPointer);
        v("tutorialCamera", tutorialCamera);
        v("tutorialHand", tutorialHand);
        v("zonesManager", zonesManager);
        v("mutagenGenerator", mutagenGenerator);
        v("peasantConfig", peasantConfig);
    }

    /// The single instance, or null.
    static QuestManager* Instance();

    /// Tutorial steps of the caller's own for the kinds to call, in place of the tutorial the load routine
    /// makes. Set before the load routine runs.
    void SetTutorial(ITutorial* value) { tutorial = value; }
    /// The tutorial, or null before the load routine has built the line.
    ITutorial* Tutorial() const { return tutorial; }
    /// See ITutorialCamera: the tutorial's flight, none while there is no tutorial.
    bool EnableTutorialCamera(engine::Transform* target, float time, float fov, bool ignoreRestrictions) override;
    /// The mutagen generator's pick-up event for the generator quest. Set before the load routine runs.
    void SetGeneratorPickedUp(engine::Event<>* value) { generatorPickedUp = value; }

    /// The load routine: waits for the restore, builds the line at the position, starts the current quest
    /// with the progress and reveals the ovipositor by the position.
    engine::Routine Load(int32_t blockID, int32_t questID, int32_t progress);
    /// Writes the position and the current quest's count.
    void Save(Saves::QuestData& data) const;

    /// The current quest, or null.
    Quest* CurrentQuest() const { return _currentQuest; }
    /// See IQuestGate.
    IDPairValue IDPair() const override;
    /// See IQuestGate.
    int32_t GlobalIndex() const override;
    /// See IQuestGate.
    bool IsQuestslineInitalized() const override { return isQuestslineInitalized; }
    /// Reveals the HUD counter of a type.
    void ShowCounter(UI::Counters::CounterType type);

    void Awake() override;
    /// Hands the current quest to the tutorial.
    void Update() override;
    void OnDestroy() override;

private:
    void StartQuest();
    void CompleteQuest(Quest* quest);
    QuestServices Services();

    void CreateTutorial();

    ITutorial* tutorial = nullptr;
    std::unique_ptr<ITutorial> ownTutorial;
    engine::Event<>* generatorPickedUp = nullptr;
    Quest* _currentQuest = nullptr;
    engine::RoutineHandle _currentQuestRoutine;
    engine::Handle<UI::Dialogs::QuestDialog> _questDialog;
    std::optional<int32_t> pendingProgress;
    bool isQuestslineInitalized = false;
    bool isInstance = false;
    engine::ScopedConnection completedSubscription;
    mutable std::unordered_map<const Data::QuestData*, IDPairValue> _idPairMap;
    mutable bool idPairMapBuilt = false;
};

} // namespace QuestSystem
