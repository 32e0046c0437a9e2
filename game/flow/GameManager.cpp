#include "game/flow/GameManager.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SingleInstances.h"
#include "game/core/ApplicationSettings.h"
#include "game/core/EventsManager.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/pooling/PoolManager.h"
#include "game/core/saves/SaveDataObjectPrefs.h"
#include "game/core/saves/SaveDates.h"
#include "game/flow/GlobalManager.h"
#include "game/nest/Barn.h"
#include "game/nest/purchaseable/TowersPurchasingControllers.h"
#include "game/nest/web/WebController.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/services/sdk/AdImpressionSdk.h"
#include "game/services/stats/TjManager.h"
#include "game/ui/hud/Potions.h"
#include "game/world/army/BalanceSettings.h"

SILK_REGISTER_COMPONENT(GameManager);

int32_t GameManager::PlayerLevel() const
{
    return playerModel ? playerModel->Level() : 0;
}

GameManager* GameManager::Instance()
{
    return engine::SingleInstances::Current().Get<GameManager>();
}

bool GameManager::IsPast(const Saves::QuestData& quest, int32_t block, int32_t questIndex)
{
    return quest.blockID > block || (quest.blockID == block && quest.questID > questIndex);
}

bool GameManager::GamePaused() const
{
    return GetWorld().GetTime().TimeScale() == 0;
}

void GameManager::Awake()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    if (!instances.ClaimFirst(*this)) return;
    instances.Provide<IPlayerLevelSource>(*this);
    instances.Provide<IGameSession>(*this);
    instances.Provide<IRVTickets>(*this);
    isInstance = true;
    // The game scene opened on its own (straight from the tools): start-up has to run first.
    if (!GlobalManager::Instance()) GetWorld().Scenes().LoadScene(0);
    // The registries are assets and outlive the scene: the panels of this scene register afresh.
    if (dialogsManager) dialogsManager->ClearDialogs();
    if (screenManager) screenManager->ClearScreens();
}

void GameManager::Start()
{
    StartRoutine(GameStart());
}

engine::Routine GameManager::GameStart()
{
    engine::World& world = GetWorld();
    world.GetTime().SetTargetFrameRate(TARGET_FRAME_RATE);
    engine::Physics::IgnoreLayerCollision(PLAYER_LAYER, CREATURES_LAYER, true);
    Oru::AdImpressionSdk::Of(world).SubscribeToImpressions();
    // The upgrades asset outlives the scene: nothing bought in an earlier game scene may show before the
    // restore below sets the saved levels.
    if (playerUpgrades) playerUpgrades->Clear();

    // The restore takes saved units from the pools, so it also waits until the pools are filled again:
    // after a reload either may see the game-loaded flag first.
    co_yield engine::WaitUntil{[]
                               {
                                   GlobalManager* global = GlobalManager::Instance();
                                   return global && global->IsGameLoaded() &&
                                          PoolingSystem::PoolManager::IsReady();
                               }};

    if (eventsManager) connections.Add(eventsManager->OnPauseGame.Add(this, &GameManager::PauseGame));
    Load();
    if (Oru::TjManager* tj = Oru::TjManager::Instance()) tj->TJCustomEvent("app_home_show");
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenBanner();
}

void GameManager::Load()
{
    GlobalManager* global = GlobalManager::Instance();
    saveData = global ? global->SaveData() : nullptr;
    if (!saveData)
    {
        engine::Log::Error("[GameManager] There is no save document to restore");
        return;
    }
    Saves::SaveData& data = *saveData;

    if (statistics) statistics->Load(data.statistics);
    if (playerModel) playerModel->InitModel(data.player);
    if (armyController) armyController->Load();
    // The colony's power is what this game's player has added: it starts afresh with every game.
    if (BalanceSettings* balance = BalanceSettings::Instance(GetWorld())) balance->ResetColonyPower();
    if (spidersPrices) spidersPrices->Init();

    // Upgrades: a document from before the upgrades existed gets all eight at level 0, and that list is
    // what the next save writes.
    if (data.player.parameterUpgrades.empty())
        data.player.parameterUpgrades = Saves::PlayerData::DefaultParameterUpgrades();
    if (playerUpgrades) playerUpgrades->Init(data.player.parameterUpgrades);

    const Saves::QuestData& quest = data.quest;
    // Inside the first block the line always starts over from its first quest, and nothing else returns.
    if (QuestSystem::QuestManager* quests = questManager.Get())
        StartRoutine(quest.blockID <= 0 ? quests->Load(0, 0, 0)
                                        : quests->Load(quest.blockID, quest.questID, quest.progress));
    if (quest.blockID > 0)
    {
        // Past the first block the counts come back under their quest gates; the tickets never do.
        if (IsPast(quest, 1, 1))
        {
            meat = data.currency.meat;
            if (IsPast(quest, 3, 0)) mutagen = data.currency.mutagen;
        }
        if (IsPast(quest, 2, 0)) healPotions = data.potions.heal;
        if (Zones::ZonesManager* zones = zonesManager.Get()) zones->Load(data);
        if (Nest::MutagenGenerator* generator = mutagenGenerator.Get()) generator->Load(data.time);
        if (UnitsManager* units = unitsManager.Get()) units->Load(data);
        Spiders::Data::SpiderModel::InitModels(spiderModels, data.spiders);
        // The levels came after the spiders: their marks follow now.
        if (UnitsManager* units = unitsManager.Get()) units->RefreshArmyLevels();
        nestPending = true;
        StartRoutine(NestRoutine(quest));
    }
    else if (Nest::NestMediator* nest = nestMediator.Get())
    {
        // The first block starts the nest afresh: the egg places owned from the start, an empty queue.
        if (Nest::Ovipositor::Ovipositor* ovipositor = nest->Ovipositor.Get()) ovipositor->NewGame();
    }
    // Every breed's level, on a new game too: the warriors start unlocked, the rest locked.
    Spiders::Data::SpiderModel::InitModels(spiderModels, data.spiders);
    LoadUI(quest);

    initialized = true;
    StartRoutine(PeriodicInterstitial());
}

engine::Routine GameManager::PeriodicInterstitial()
{
    NativeAdManger* ads = NativeAdManger::Instance();
    if (!ads || ads->cp == 0) co_return;
    co_yield engine::WaitSeconds{static_cast<double>(ads->cp)};

    ads = NativeAdManger::Instance();
    if (!ads) co_return;
    engine::Log::Error(std::string("弹出插屏广告 ") + PERIODIC_INTERSTITIAL);
    // The ad manager may answer inside the call or frames later; either way the chain starts over then,
    // as long as this manager still exists.
    engine::Handle<GameManager> self(this);
    ads->OpenPlaqueAd(
        PERIODIC_INTERSTITIAL,
        [self]
        {
            GameManager* manager = self.Get();
            if (manager && manager->GetGameObject().ActiveInHierarchy() && !manager->IsDestroyRequested())
                manager->StartRoutine(manager->PeriodicInterstitial());
        },
        true);
}

engine::Routine GameManager::NestRoutine(Saves::QuestData quest)
{
    // The nest comes back once the quest line has been built at its position.
    co_yield engine::WaitNextFrame{};
    while (!QuestGate() || !QuestGate()->IsQuestslineInitalized())
        co_yield engine::WaitNextFrame{};
    if (saveData)
        if (Nest::NestMediator* nest = nestMediator.Get())
            if (Nest::Barn* barn = nest->Barn.Get()) barn->Load(saveData->nest);
    if (saveData)
        if (Nest::NestMediator* nest = nestMediator.Get())
            if (Nest::Ovipositor::Ovipositor* ovipositor = nest->Ovipositor.Get()) ovipositor->Load(saveData->nest);
    if (saveData)
        if (Nest::NestMediator* nest = nestMediator.Get())
        {
            if (Nest::Purchaseable::TowersPurchasingControllers* towers = nest->TowersController.Get())
                towers->Load(saveData->nest);
            if (Nest::Web::WebController* webs = nest->WebController.Get()) webs->Load(saveData->nest.webs);
        }
    if (IsPast(quest, 1, 1))
        if (Nest::NestMediator* nest = nestMediator.Get()) nest->ShowHole(false);
    nestPending = false;
}

bool GameManager::RestoreCompleted() const
{
    // No save may write a half-restored document over the stored one: the nest restores a few frames
    // after the rest, and the quest line must have taken up its position.
    if (!initialized || nestPending) return false;
    const QuestSystem::QuestManager* quests = questManager.Get();
    return !quests || quests->IsQuestslineInitalized();
}

void GameManager::Save(bool forceSave)
{
    if (!RestoreCompleted() || !saveData) return;
    GlobalManager* global = GlobalManager::Instance();
    if (!global || !global->savedData)
    {
        engine::Log::Error("[GameManager] There is no stored-data writer to save with");
        return;
    }
    Saves::SaveData& data = *saveData;

    data.currency.meat = meat;
    data.currency.mutagen = mutagen;
    data.currency.hopletsRVTickets = hopletsRVTickets;
    data.potions.heal = healPotions;
    if (Nest::NestMediator* nest = nestMediator.Get())
        if (Nest::Barn* barn = nest->Barn.Get()) barn->Save(data.nest);
    if (Nest::NestMediator* nest = nestMediator.Get())
        if (Nest::Ovipositor::Ovipositor* ovipositor = nest->Ovipositor.Get()) ovipositor->Save(data.nest);
    if (Nest::NestMediator* nest = nestMediator.Get())
    {
        if (Nest::Purchaseable::TowersPurchasingControllers* towers = nest->TowersController.Get())
            towers->Save(data.nest);
        if (Nest::Web::WebController* webs = nest->WebController.Get()) data.nest.webs = webs->CastData();
    }
    SavePlayer(data);
    if (UnitsManager* units = unitsManager.Get()) units->Save(data);
    Spiders::Data::SpiderModel::SaveModels(spiderModels, data.spiders);
    if (Zones::ZonesManager* zones = zonesManager.Get()) data.zones = zones->CastData();
    if (Nest::MutagenGenerator* generator = mutagenGenerator.Get()) generator->Save(data.time);
    if (const QuestSystem::QuestManager* quests = questManager.Get()) quests->Save(data.quest);

    data.time.offline = Saves::SaveDates::Format(GetWorld().DateClock().UtcNow());
    data.version = ApplicationSettings::Version(GetWorld());

    if (statistics) statistics->Save(data.statistics);

    global->savedData->Save(saveData, forceSave);
}

Saves::PlayerData* GameManager::GetPlayerData()
{
    return saveData ? &saveData->player : nullptr;
}

const IQuestGate* GameManager::QuestGate() const
{
    return engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
}

void GameManager::ShowCount(UI::Counters::CounterType type, int32_t count) const
{
    if (const UI::Counters::Counters* all = counters.Get())
        if (UI::Counters::Counter* counter = (*all)[type]) counter->UpdateCounter(count);
}

void GameManager::LoadUI(const Saves::QuestData& quest)
{
    if (const UI::Counters::Counters* all = counters.Get())
    {
        const auto gate = [&](UI::Counters::CounterType type, bool shown)
        {
            if (UI::Counters::Counter* counter = (*all)[type])
            {
                if (shown)
                    counter->Show(false);
                else
                    counter->Hide();
            }
        };
        gate(UI::Counters::CounterType::ArmySize, IsPast(quest, 0, 2));
        gate(UI::Counters::CounterType::Meat, IsPast(quest, 1, 1));
        gate(UI::Counters::CounterType::Mutagen, IsPast(quest, 3, 0));
    }
    ShowCount(UI::Counters::CounterType::Meat, meat);
    ShowCount(UI::Counters::CounterType::Mutagen, mutagen);
    if (UI::Potions::Potions* potions = UI::Potions::Potions::Instance())
        if (UI::Potions::Potion* heal = (*potions)[UI::Potions::PotionType::Heal])
            heal->UpdateCount(healPotions, false);
}

void GameManager::SavePlayer(Saves::SaveData& data) const
{
    // The player's branches and upgrades are written only once the first quest block is behind.
    const IQuestGate* gate = QuestGate();
    if (!gate || gate->IDPair().block <= 0) return;
    if (mutations)
        if (const Player::Data::Mutations::Branch* branch = mutations->CurrentBranch())
        {
            data.player.currentBranchId = branch->Id;
            data.player.mutationBranches = branch->UpdateBranchInSaves(data.player.mutationBranches);
        }
    if (playerUpgrades) data.player.parameterUpgrades = playerUpgrades->CastParameterUpgrades();
}

// One count's change: it holds at the int32 limits, its HUD counter shows it, the analytics see the flow,
// gains reach the running statistics, and the count's event follows.
void GameManager::ChangeCount(int32_t& count, int32_t delta, const char* resource,
                              void (Statistics::StatisticsDataObject::*addGain)(int),
                              engine::Event<>& changed, std::optional<UI::Counters::CounterType> hud)
{
    count = engine::Mathf::SaturatingAdd(count, delta);
    if (hud) ShowCount(*hud, count);
    if (analyticsWrapper)
        analyticsWrapper->ResourceFlow(resource, static_cast<float>(delta), static_cast<float>(count));
    if (delta > 0 && statistics) (statistics->*addGain)(delta);
    changed.Raise();
}

void GameManager::ChangeMeat(int32_t delta)
{
    ChangeCount(meat, delta, "Meat", &Statistics::StatisticsDataObject::AddMeat, OnMeatCountChanged,
                UI::Counters::CounterType::Meat);
}

void GameManager::ChangeMutagen(int32_t delta)
{
    ChangeCount(mutagen, delta, "Mutagen", &Statistics::StatisticsDataObject::AddMutagen,
                OnMutagenCountChanged, UI::Counters::CounterType::Mutagen);
}

void GameManager::ChangeHopletsRVTickets(int32_t delta)
{
    ChangeCount(hopletsRVTickets, delta, "Hoplets", &Statistics::StatisticsDataObject::AddHopletsRVTickets,
                OnHopletsRVTicketsCountChanged, std::nullopt);
}

void GameManager::ChangeHealPotionsCount(int32_t delta)
{
    healPotions = engine::Mathf::SaturatingAdd(healPotions, delta);
    if (UI::Potions::Potions* potions = UI::Potions::Potions::Instance())
        if (UI::Potions::Potion* heal = (*potions)[UI::Potions::PotionType::Heal])
            heal->UpdateCount(healPotions, true);
}

void GameManager::PauseGame(bool pause)
{
    GetWorld().GetTime().SetTimeScale(pause ? 0.0f : 1.0f);
}

void GameManager::Update()
{
    if (analyticsWrapper)
        analyticsWrapper->TrackSessionDuration(static_cast<float>(GetWorld().GetTime().UnscaledTime()));
#if SILK_DEVELOPER_BUILD
    const engine::Input& input = GetWorld().GetInput();
    if (!input.KeyboardPresent()) return;
    if (input.GetKeyDown(engine::KeyCode::M)) ChangeMeat(100);
    if (input.GetKeyDown(engine::KeyCode::N)) ChangeMutagen(100);
    if (input.GetKeyDown(engine::KeyCode::P)) ChangeHealPotionsCount(1);
#endif
}

void GameManager::OnApplicationPause(bool paused)
{
    if (paused) Save(true);
}

void GameManager::OnApplicationQuit()
{
    Save(false);
}

void GameManager::OnDestroy()
{
    connections.DisconnectAll();
    if (isInstance)
    {
        engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
        instances.Release(*this);
        instances.Release<IPlayerLevelSource>(*this);
        instances.Release<IRVTickets>(*this);
        instances.Release<IGameSession>(*this);
    }
}
