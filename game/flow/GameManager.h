#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/EventsManager.h"
#include "game/core/IGameSession.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/IQuestGate.h"
#include "game/core/IRVTickets.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/saves/SaveData.h"
#include "game/nest/MutagenGenerator.h"
#include "game/nest/NestMediator.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/quests/QuestManager.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/hud/Counters.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/spiders/prices/SpidersPrices.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/zones/ZonesManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// The central component of the game scene "Main": the four counts with their change operations and
/// events, the references through which the game reaches the scene's managers and settings assets, the
/// pause switch, and the two orders in which every subsystem is restored from the save document and copied
/// back into it. The first instance wins.
class GameManager : public engine::Component, public IPlayerLevelSource, public IGameSession, public IRVTickets
{
    SILK_TYPE(GameManager)

    /// Made before the rest of its scene.
    static constexpr int CREATION_ORDER = -800;
    /// The frame rate the game asks for.
    static constexpr int TARGET_FRAME_RATE = 60;
    /// The physics layers that do not collide (the player walks through units).
    static constexpr int PLAYER_LAYER = 7;
    /// See PLAYER_LAYER.
    static constexpr int CREATURES_LAYER = 8;
    /// The periodic interstitial's position.
    static constexpr const char* PERIODIC_INTERSTITIAL = "active_plaqueA";

    /// Raised after every meat change.
    static inline engine::Event<> OnMeatCountChanged;
    /// Raised after every mutagen change.
    static inline engine::Event<> OnMutagenCountChanged;
    /// Raised after every ticket change.
    static inline engine::Event<> OnHopletsRVTicketsCountChanged;

    /// The single instance, or null.
    static GameManager* Instance();

    /// The event hub.
    EventsManager* eventsManager = nullptr;
    /// The milestone recorder.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// The running statistics.
    Statistics::StatisticsDataObject* statistics = nullptr;
    /// The interface manager of the game scene (conversions, floating texts).
    engine::Handle<UIManager> uiManager;
    /// The dialog registry, cleared at creation: it keeps entries across reloads.
    UI::Dialogs::DialogsManager* dialogsManager = nullptr;
    /// The screen registry, cleared at creation for the same reason.
    UI::Screens::ScreenManager* screenManager = nullptr;
    /// The units registry of the game scene.
    engine::Handle<UnitsManager> unitsManager;
    /// The nest's access point.
    engine::Handle<Nest::NestMediator> nestMediator;
    /// The mutagen generator.
    engine::Handle<Nest::MutagenGenerator> mutagenGenerator;
    /// The army's capacity book.
    ArmyController* armyController = nullptr;
    /// The quest line of the game scene.
    engine::Handle<QuestSystem::QuestManager> questManager;
    /// The HUD counters.
    engine::Handle<UI::Counters::Counters> counters;
    /// The zones and their camps.
    engine::Handle<Zones::ZonesManager> zonesManager;

    template <class V> void Fields(V& v)
    {
        v("EventsManager", eventsManager);
        v("analyticsWrapper", analyticsWrapper);
        v("statistics", statistics);
        v("UIManager", uiManager);
        v("dialogsManager", dialogsManager);
        v("screenManager", screenManager);
        v("UnitsManager", unitsManager);
        v("NestMediator", nestMediator);
        v("MutagenGenerator", mutagenGenerator);
        v("ArmyController", armyController);
        v("QuestManager", questManager);
        v("counters", counters);
        v("ZonesManager", zonesManager);
        v("PlayerModel", playerModel);
        v("spidersPrices", spidersPrices);
        v("playerUpgrades", playerUpgrades);
        v("spiderModels", spiderModels);
        v("mutations", mutations);
        v("Meat", meat);
        v("Mutagen", mutagen);
        v("HopletsRVTickets", hopletsRVTickets);
        v("HealPotions", healPotions);
        v("Initialized", initialized);
    }

    /// Meat; may go below 0 when a caller spends more than there is.
    int32_t Meat() const override { return meat; }
    /// Mutagen.
    int32_t Mutagen() const override { return mutagen; }
    /// Ad-skip tickets.
    int32_t HopletsRVTickets() const override { return hopletsRVTickets; }
    /// Heal potions.
    int32_t HealPotions() const { return healPotions; }
    /// Set at the end of the restore.
    bool Initialized() const override { return initialized; }
    /// True while the game's time scale is 0.
    bool GamePaused() const override;
    /// The event hub, or null.
    EventsManager* Events() const override { return eventsManager; }
    /// The player model's level; 0 without a model.
    int32_t PlayerLevel() const override;
    /// The player's model (level, parameters, shape), or null.
    Player::Data::PlayerModel* PlayerModel() const { return playerModel; }
    /// The document this manager restores from and saves into (null before the restore).
    const std::shared_ptr<Saves::SaveData>& SaveData() const { return saveData; }

    /// Changes meat (spending passes a negative delta); the count holds at the int32 limits.
    void ChangeMeat(int32_t delta) override;
    /// Changes mutagen.
    void ChangeMutagen(int32_t delta) override;
    /// Changes the ad-skip tickets.
    void ChangeHopletsRVTickets(int32_t delta) override;
    /// OnHopletsRVTicketsCountChanged.
    engine::Event<>& HopletsRVTicketsCountChanged() override { return OnHopletsRVTicketsCountChanged; }
    /// Changes the heal potions.
    void ChangeHealPotionsCount(int32_t delta) override;

    /// OnMeatCountChanged.
    engine::Event<>& MeatCountChanged() override { return OnMeatCountChanged; }
    /// OnMutagenCountChanged.
    engine::Event<>& MutagenCountChanged() override { return OnMutagenCountChanged; }

    /// Pauses (time scale 0) or resumes (time scale 1) the game.
    void PauseGame(bool pause) override;
    /// Copies every subsystem's state into the document and has the writer store it; forceSave also
    /// flushes to disk. Writes nothing until the restore has completed.
    void Save(bool forceSave) override;
    /// Whether the whole restore has run, the nest's and the quest line's included; saves write nothing
    /// before.
    bool RestoreCompleted() const;
    /// The restore order; run once by the start routine.
    void Load();
    /// The document's player record (null before the restore).
    Saves::PlayerData* GetPlayerData();
    /// The world's quest gate (the quest line), or null.
    const IQuestGate* QuestGate() const;

    /// Whether a quest position is past (block, quest): a later block, or the same block at a later quest.
    static bool IsPast(const Saves::QuestData& quest, int32_t block, int32_t questIndex);

    void Awake() override;
    void Start() override;
    /// Hands the real time since start to the milestone recorder; developer keys in developer builds.
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void LoadUI(const Saves::QuestData& quest);
    void ShowCount(UI::Counters::CounterType type, int32_t count) const;
    void SavePlayer(Saves::SaveData& data) const;
    engine::Routine GameStart();
    engine::Routine PeriodicInterstitial();
    engine::Routine NestRoutine(Saves::QuestData quest);
    void ChangeCount(int32_t& count, int32_t delta, const char* resource,
                     void (Statistics::StatisticsDataObject::*addGain)(int), engine::Event<>& changed,
                     std::optional<UI::Counters::CounterType> hud);

    std::shared_ptr<Saves::SaveData> saveData;
    Player::Data::PlayerModel* playerModel = nullptr;
    Spiders::Prices::SpidersPrices* spidersPrices = nullptr;
    Player::Data::Upgrades::PlayerUpgrades* playerUpgrades = nullptr;
    std::vector<Spiders::Data::SpiderModel*> spiderModels;
    Player::Data::Mutations::PlayerMutations* mutations = nullptr;
    int32_t meat = 0;
    int32_t mutagen = 0;
    int32_t hopletsRVTickets = 0;
    int32_t healPotions = 0;
    bool initialized = false;
    bool nestPending = false;
    bool isInstance = false;
    engine::ConnectionSet connections;
};
