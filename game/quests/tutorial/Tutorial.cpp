/*
 * Guides the player through quests with a floor pointer, a hand, camera flights and scripted
 * events in the nest and the zones. The constructor looks up the scene objects and keeps them as
 * handles, and a step whose object is absent does nothing. Update records the current quest, which
 * the dialog, camp and camera code reads later, so it has to run before those can react to a
 * quest. Camera flights go through EnableTutorialCamera, which refuses a new flight while one is
 * under way unless told otherwise, and DisableTutorialCamera brings the camera back.
 */
#include "game/quests/tutorial/Tutorial.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/nest/MutagenGenerator.h"
#include "game/nest/NestMediator.h"
#include "game/nest/eggs/Egg.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "game/nest/purchaseable/EggsPurchasingController.h"
#include "game/nest/eggs/havens/HavenWrapper.h"
#include "game/nest/purchaseable/INestStructures.h"
#include "game/nest/purchaseable/IPurchasingArea.h"
#include "game/player/Player.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/states/ResurrectState.h"
#include "game/quests/Quest.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/choosespider/ChooseSpiderDialog.h"
#include "game/world/units/Fraction.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"
#include "game/world/units/humans/HumanConfig.h"
#include "game/world/zones/Camp.h"
#include "game/world/zones/CampTypes.h"
#include "game/world/zones/Zone.h"
#include "game/world/zones/ZonesManager.h"

#include <cmath>

namespace QuestSystem
{

namespace
{
constexpr const char* LOG_PREFIX = "[Tutorial] ";

// The transform of a unit found by a search, or null.
engine::Transform* TransformOf(IHealth* unit)
{
    // The searches return an interface, so the component behind it is found by a cast. A null unit
    // gives null here too, which callers treat as having no target.
    auto* component = dynamic_cast<engine::Component*>(unit);
    return component ? &component->GetTransform() : nullptr;
}

template <class T> engine::Handle<T> HandleOf(engine::Component* component)
{
    return engine::Handle<T>(dynamic_cast<T*>(component));
}
} // namespace

Tutorial::Tutorial(engine::World& owner, const Parts& parts)
    : world(owner), _targetPointer(parts.targetPointer), _tutorialCamera(parts.tutorialCamera),
      _tutorialHand(parts.tutorialHand), _peasantConfig(parts.peasantConfig),
      _zonesManager(parts.zonesManager),
      _dialogsManager(parts.dialogsManager), _playerModel(parts.playerModel),
      _generator(parts.mutagenGenerator)
{
    UnitsManager* units = UnitsManager::Of(world);
    _unitsManager = engine::Handle<UnitsManager>(units);
    if (units) _player = HandleOf<Player::Player>(units->player.Get());
    _nestMediator = engine::Handle<Nest::NestMediator>(Nest::NestMediator::Of(world));
    // The row of egg places the player owns before the ovipositor: its first place is the tutorial's.
    auto* places = world.FindObjectOfType<Nest::Purchaseable::EggsPurchasingController>(true);
    _eggPlaces = engine::Handle<Nest::Purchaseable::EggsPurchasingController>(places);
    if (auto* first = places ? places->Place(0) : nullptr)
    {
        Nest::Eggs::Havens::HavenWrapper* haven = first->Wrapper();
        // A place that does not yet name its wrapper may still carry one on its own game object,
        // so that is tried second.
        if (!haven) haven = first->GetGameObject().GetComponent<Nest::Eggs::Havens::HavenWrapper>();
        _haven = engine::Handle<Nest::Eggs::Havens::HavenWrapper>(haven);
        if (haven) _egg = haven->Egg;
    }
    if (Nest::Eggs::Egg* egg = _egg.Get())
    {
        // Serves one birth only: SetSpider drops this connection as soon as it is called.
        spiderBorn = egg->OnSpiderBorn.Add(this, &Tutorial::SetSpider);
        _isSetSpiderSubscribed = true;
    }
    else
        engine::Log::Warning(std::string(LOG_PREFIX) + "The nest has no first egg place; its steps do nothing");
    if (_dialogsManager)
    {
        dialogOpened = _dialogsManager->OnOpenDialog.Add(this, &Tutorial::ShowHandForChooseWindow);
        dialogClosed = _dialogsManager->OnCloseDialog.Add(this, &Tutorial::HideHandForChooseWindow);
    }
    if (!_tutorialCamera.Get())
        engine::Log::Warning(std::string(LOG_PREFIX) + "No tutorial camera: the flights are skipped");
}

// The two delayed calls capture this object and the connections call its methods, so both are
// ended here before it goes away.
Tutorial::~Tutorial()
{
    _flightEnd.Kill();
    _landing.Kill();
    spiderBorn.Disconnect();
    dialogOpened.Disconnect();
    dialogClosed.Disconnect();
    campSpawned.Disconnect();
}

Nest::Purchaseable::INestStructures* Tutorial::Structures() const
{
    // Asked for at each use and not kept, so callers have to handle null whenever no instance is
    // registered.
    return engine::SingleInstances::Of(world).Get<Nest::Purchaseable::INestStructures>();
}

Nest::Eggs::Egg* Tutorial::Egg() const
{
    return _egg.Get();
}

Nest::Eggs::Havens::HavenWrapper* Tutorial::Haven() const
{
    return _haven.Get();
}

Units::Human* Tutorial::Human() const
{
    return dynamic_cast<Units::Human*>(_human.Get());
}

engine::Transform* Tutorial::EggPlaceTransform(int index) const
{
    const Nest::Purchaseable::EggsPurchasingController* places = _eggPlaces.Get();
    auto* place = places ? places->Place(index) : nullptr;
    return place ? &place->GetTransform() : nullptr;
}

engine::Transform* Tutorial::OvipositorAreaTransform() const
{
    // The purchasing area is preferred, and the ovipositor itself is the fallback when there is no
    // area or the area is not a component. Null is left only when neither exists.
    Nest::Purchaseable::INestStructures* structures = Structures();
    auto* area = dynamic_cast<engine::Component*>(structures ? structures->OvipositorArea() : nullptr);
    if (area) return &area->GetTransform();
    const Nest::NestMediator* nest = _nestMediator.Get();
    Nest::Ovipositor::Ovipositor* ovipositor = nest ? nest->Ovipositor.Get() : nullptr;
    return ovipositor ? &ovipositor->GetTransform() : nullptr;
}

bool Tutorial::IsPlayerResurrecting() const
{
    const Player::Player* player = _player.Get();
    // The state is recognised by its class. Without a player the answer is false, so the pointer
    // is not held back.
    return player && dynamic_cast<const Player::StateMachine::States::ResurrectState*>(player->CurrentState());
}

// ---- The pointer -----------------------------------------------------------------------------------------

engine::Transform* Tutorial::Target(const Quest& quest) const
{
    const int32_t id = quest.GlobalID();
    UnitsManager* units = _unitsManager.Get();
    const engine::Transform* player = units ? units->PlayerTransform() : nullptr;
    const float radius = _playerModel ? _playerModel->DetectionRadius() : 0.0f;
    const Nest::NestMediator* nest = _nestMediator.Get();
    // Cocoon, barn, human and egg quests get a target only for one particular global id, so later
    // quests of the same type run without a pointer from here. The hole, nest and tower cases
    // apply to any id. The two unit searches run again at each call, so the arrow can move on to
    // another unit when the nearest one changes.
    switch (quest.Type())
    {
    case QuestType::CollectCocoon:
        if (id != COCOON_QUEST || !units || !player) return nullptr;
        return TransformOf(units->GetNearestDeadHuman(player->Position(), radius, false));
    case QuestType::FillBarn:
        if (id != BARN_QUEST || !nest) return nullptr;
        return nest->Barn.Get() ? &nest->Barn->GetTransform() : nullptr;
    case QuestType::FillHole:
        return nest && nest->Hole.Get() ? &nest->Hole->GetTransform() : nullptr;
    case QuestType::BuildNest:
        // Place 0 holds the tutorial egg, so the first one to buy is index 1, the same index
        // CheckBuildingStatus tests.
        return EggPlaceTransform(1);
    case QuestType::BuildTower:
    {
        Nest::Purchaseable::INestStructures* structures = Structures();
        return structures ? const_cast<engine::Transform*>(structures->TowerPlace(0)) : nullptr;
    }
    case QuestType::KillHuman:
        if (id != KILL_QUEST || !units || !player) return nullptr;
        return TransformOf(units->GetNearestTarget(*player, Units::Fraction::Human, radius, false));
    case QuestType::PlantEgg:
        if (id != PLANT_QUEST) return nullptr;
        return _haven.Get() ? &_haven->HavenTransform() : nullptr;
    default:
        return nullptr;
    }
}

void Tutorial::Update(const Quest& quest)
{
    // Only the address is kept, and dialog and spawn callbacks read it after this call, so the
    // quest must stay alive until another one replaces it here.
    _currentQuest = &quest;
    if (quest.State() == QuestState::Completed || IsPlayerResurrecting())
    {
        HidePointer();
        return;
    }
    // Having no target does not hide the pointer. An arrow set by SpawnEnemy or by a camera flight
    // therefore survives later updates of a quest that has no target of its own.
    if (engine::Transform* target = Target(quest)) ShowPointer(target);
}

void Tutorial::ShowPointer(engine::Transform* target)
{
    TargetPointer* pointer = _targetPointer.Get();
    if (!target || !pointer) return;
    pointer->GetGameObject().SetActive(true);
    // Repeated calls are cheap: ShowArrow returns early when the arrow is already shown, so the
    // fade does not restart and only the target changes.
    pointer->ShowArrow();
    pointer->UpdateTarget(target);
}

void Tutorial::HidePointer()
{
    TargetPointer* pointer = _targetPointer.Get();
    if (!pointer) return;
    // HideArrow has to run as well as the deactivation, because it clears the shown flag. With the
    // flag left set, the next ShowPointer would skip its fade in.
    pointer->HideArrow();
    pointer->GetGameObject().SetActive(false);
}

// ---- The hand --------------------------------------------------------------------------------------------

void Tutorial::ShowHand(QuestType type)
{
    if (TutorialHand* hand = _tutorialHand.Get()) hand->ShowHand(type, TutorialHand::DEFAULT_Z_ROTATION);
}

void Tutorial::HideHand()
{
    if (TutorialHand* hand = _tutorialHand.Get()) hand->HideHand(0.0f);
}

void Tutorial::ShowHandForChooseWindow(UI::Dialogs::BaseDialog* dialog)
{
    const TutorialHand* hand = _tutorialHand.Get();
    // Opening a dialog brings up the hand only during the planting quest, only for the spider
    // choice, and only if the hand is not visible already.
    if (!_currentQuest || _currentQuest->GlobalID() != PLANT_QUEST || !hand) return;
    if (!dynamic_cast<UI::Dialogs::ChooseSpider::ChooseSpiderDialog*>(dialog) || hand->IsVisible) return;
    ShowHand(QuestType::PlantEgg);
}

void Tutorial::HideHandForChooseWindow(UI::Dialogs::BaseDialog* dialog)
{
    const TutorialHand* hand = _tutorialHand.Get();
    // With a current quest, only the spider choice closing during the planting quest hides the
    // hand. Before any quest is recorded, the closing of any dialog does.
    if (_currentQuest)
    {
        if (_currentQuest->GlobalID() != PLANT_QUEST || !hand || !hand->IsVisible) return;
        if (!dynamic_cast<UI::Dialogs::ChooseSpider::ChooseSpiderDialog*>(dialog)) return;
    }
    HideHand();
}

// ---- Camera flights --------------------------------------------------------------------------------------

bool Tutorial::EnableTutorialCamera(engine::Transform* target, float time, float fov, bool ignoreRestrictions)
{
    // The flag stays set until the camera has landed, so an ordinary request is also refused
    // during the way back. SetSpider and ShowOvipositor pass true to replace a running flight.
    if (_isCameraInFly && !ignoreRestrictions) return false;
    engine::CameraRig* rig = _tutorialCamera.Get();
    if (!rig || !target) return false;
    // During this quest a flight to any target also turns the floor arrow to the generator.
    if (_currentQuest && _currentQuest->Type() == QuestType::CollectMutagenFromGenerator)
        if (Nest::MutagenGenerator* generator = _generator.Get()) ShowPointer(&generator->GetTransform());
    _isCameraInFly = true;
    rig->SetFollow(target);
    rig->SetLookAt(target);
    rig->SetFieldOfView(fov);
    rig->SetPriority(FLYING_PRIORITY);
    // One pending end per camera: the flight taken now decides when the camera comes back, and the
    // landing of an earlier end no longer applies.
    _flightEnd.Kill();
    _landing.Kill();
    // A time of zero or less schedules no end, so the camera stays until a later flight or a
    // direct DisableTutorialCamera call. HatchEgg relies on this by passing -1.
    if (time > 0.0f)
        _flightEnd = engine::TweenManager::Of(world)
                         .DelayedCall(time, [this] { DisableTutorialCamera(); }, true)
                         .SetTarget(rig);
    return true;
}

void Tutorial::DisableTutorialCamera()
{
    // Drops the scheduled end when this is called early, so the camera is not sent back a second
    // time.
    _flightEnd.Kill();
    engine::CameraRig* rig = _tutorialCamera.Get();
    if (!rig)
    {
        // With no rig there is no landing to wait for, so the flag is cleared at once.
        _isCameraInFly = false;
        return;
    }
    rig->SetPriority(RESTING_PRIORITY);
    // Restarts the landing wait, so that _isCameraInFly is cleared LANDING_TIME after the latest
    // call and not after an earlier one.
    _landing.Kill();
    _landing = engine::TweenManager::Of(world)
                   .DelayedCall(LANDING_TIME, [this] { _isCameraInFly = false; }, true)
                   .SetTarget(rig);
}

// ---- Scripted events -------------------------------------------------------------------------------------

void Tutorial::SpawnEnemy()
{
    UnitsManager* units = _unitsManager.Get();
    Nest::Eggs::Havens::HavenWrapper* haven = _haven.Get();
    if (!units || !haven || !_peasantConfig)
    {
        engine::Log::Warning(std::string(LOG_PREFIX) + "No peasant for the egg: " +
                             (!units ? "no units registry" : !haven ? "no first egg place" : "no peasant configuration"));
        return;
    }
    // Picks a random direction around the egg place. At 90 degrees the cosine is 0 and the sine 1,
    // so the peasant starts PEASANT_DISTANCE away along z at the same height.
    const float angle = engine::Random::Shared().Range(0.0f, 360.0f) * engine::Mathf::DEG2RAD;
    Units::Human* human = units->GetHuman(*_peasantConfig);
    if (!human) return;
    // Remembered so that SpawnedEnemy can tell this human from others, which lets a quest count
    // this one alone.
    _human = engine::Handle<engine::Component>(human);
    human->SetConfig(*_peasantConfig, false);
    human->SetStartPoint(haven->HavenTransform().Position() +
                         engine::Vector3(PEASANT_DISTANCE * std::cos(angle), 0.0f, PEASANT_DISTANCE * std::sin(angle)));
    // Set directly because Target has no case for a spawned peasant; Update then leaves the arrow
    // on it until the quest completes or the player is resurrecting.
    ShowPointer(&human->GetTransform());
    EnableTutorialCamera(&human->GetTransform(), PEASANT_FLIGHT, FLIGHT_FOV, false);
}

const engine::Object* Tutorial::SpawnedEnemy() const
{
    return _human.Get();
}

engine::Event<>* Tutorial::TutorialEggDeath()
{
    Nest::Eggs::Egg* egg = _egg.Get();
    // Points into the egg itself, so it is valid only while the egg exists, and callers must check
    // for null.
    return egg ? &egg->OnDeath : nullptr;
}

void Tutorial::HatchEgg()
{
    Nest::Eggs::Egg* egg = _egg.Get();
    if (!egg) return;
    // Zero cooldown brings the hatching on. The flight to the egg place has no end of its own; the
    // timed flight in SetSpider takes over from it.
    egg->SetCooldown(0.0f);
    EnableTutorialCamera(&_haven->HavenTransform(), -1.0f, FLIGHT_FOV, false);
}

void Tutorial::SetSpider(engine::Component* spider)
{
    spiderBorn.Disconnect();
    _isSetSpiderSubscribed = false;
    _spider = engine::Handle<engine::Component>(spider);
    // Restrictions are ignored because the flight begun by HatchEgg normally still holds the
    // camera, and an ordinary request would be refused.
    if (spider) EnableTutorialCamera(&spider->GetTransform(), SPIDER_FLIGHT, FLIGHT_FOV, true);
}

void Tutorial::TutorialCampSpawn(int32_t campVariant)
{
    Zones::ZonesManager* zones = _zonesManager.Get();
    if (!zones) return;
    // The spawn event is shared by all zones, so the connection lasts only for the TutorialSpawn
    // call. Camps announced at other times do not move the camera.
    campSpawned = Zones::Zone::OnSpawn.Add(this, &Tutorial::SetCamp);
    zones->TutorialSpawn(static_cast<Zones::Camps::CampVariant>(campVariant));
    campSpawned.Disconnect();
}

void Tutorial::SetCamp(Zones::Camps::Camp* camp)
{
    if (!camp || !_currentQuest) return;
    const int32_t id = _currentQuest->GlobalID();
    // The recorded quest decides, so Update must already have been given the camp or laboratory
    // quest when the camp spawns.
    if (id == TUTORIAL_LAB_QUEST || id == TUTORIAL_CAMP_QUEST)
        EnableTutorialCamera(&camp->GetTransform(), CAMP_FLIGHT, FLIGHT_FOV, false);
}

void Tutorial::ShowRandomCamp(int32_t campVariant)
{
    const Zones::ZonesManager* zones = _zonesManager.Get();
    if (!zones) return;
    // No camp of this variant means no flight, and the camera stays where it is.
    if (Zones::Camps::Camp* camp = zones->GetRandomCamp(static_cast<Zones::Camps::CampVariant>(campVariant)))
        EnableTutorialCamera(&camp->GetTransform(), RANDOM_CAMP_FLIGHT, FLIGHT_FOV, false);
}

void Tutorial::ShowRandomCampByType(int32_t campType)
{
    const Zones::ZonesManager* zones = _zonesManager.Get();
    if (!zones) return;
    if (Zones::Camps::Camp* camp = zones->GetRandomCampByType(static_cast<Zones::Camps::CampType>(campType)))
        EnableTutorialCamera(&camp->GetTransform(), RANDOM_CAMP_FLIGHT, FLIGHT_FOV, false);
}

void Tutorial::FlyToHole()
{
    const Nest::NestMediator* nest = _nestMediator.Get();
    // Only moves the camera; making the hole visible is left to RevealHole, so a caller can time
    // the two separately.
    if (nest && nest->Hole.Get()) EnableTutorialCamera(&nest->Hole->GetTransform(), HOLE_FLIGHT, FLIGHT_FOV, false);
}

void Tutorial::RevealHole()
{
    if (Nest::NestMediator* nest = _nestMediator.Get()) nest->ShowHole(true);
}

void Tutorial::DropGeneratorMutagen(float delay)
{
    if (Nest::MutagenGenerator* generator = _generator.Get()) generator->Drop(delay);
}

void Tutorial::ShowGenerator(float seconds)
{
    if (Nest::MutagenGenerator* generator = _generator.Get())
        EnableTutorialCamera(&generator->GetTransform(), seconds, FLIGHT_FOV, false);
}

// ---- The nest's structures -------------------------------------------------------------------------------

bool Tutorial::OvipositorLocked() const
{
    const Nest::NestMediator* nest = _nestMediator.Get();
    const Nest::Ovipositor::Ovipositor* ovipositor = nest ? nest->Ovipositor.Get() : nullptr;
    // Not the opposite of CheckBuildingStatus for the ovipositor: when there is no ovipositor,
    // both return false.
    return ovipositor && ovipositor->IsLocked;
}

bool Tutorial::CheckBuildingStatus(QuestType type)
{
    // Missing structures count as not built, so a building quest is not completed merely because
    // nothing was found.
    Nest::Purchaseable::INestStructures* structures = Structures();
    switch (type)
    {
    case QuestType::BuildNest:
        return structures && !structures->IsEggPlaceLocked(1);
    case QuestType::BuildTower:
        return structures && !structures->IsTowerPlaceLocked(0);
    case QuestType::BuildOvipositor:
    {
        const Nest::NestMediator* nest = _nestMediator.Get();
        return nest && nest->Ovipositor.Get() && !nest->Ovipositor->IsLocked;
    }
    default:
        return false;
    }
}

void Tutorial::UnlockPurchasingArea(QuestType type)
{
    // Towers have no unlocking step here. A nest quest opens the egg places, while an ovipositor
    // quest only activates its purchasing area and buys nothing.
    if (type != QuestType::BuildOvipositor && type != QuestType::BuildNest) return;
    Nest::Purchaseable::INestStructures* structures = Structures();
    if (!structures)
    {
        engine::Log::Info(std::string(LOG_PREFIX) + "No purchasing controllers in the nest: nothing to unlock");
        return;
    }
    if (type == QuestType::BuildNest)
        structures->TutorialUnlockEggPlaces();
    else if (Nest::Purchaseable::IPurchasingArea* area = structures->OvipositorArea())
        area->SetAreaActive(true);
}

void Tutorial::ShowOvipositor()
{
    const Nest::NestMediator* nest = _nestMediator.Get();
    // Activated before the area is looked up, so the ovipositor appears even when there is no area
    // to buy it through.
    if (Nest::Ovipositor::Ovipositor* ovipositor = nest ? nest->Ovipositor.Get() : nullptr)
        ovipositor->GetGameObject().SetActive(true);
    Nest::Purchaseable::INestStructures* structures = Structures();
    Nest::Purchaseable::IPurchasingArea* area = structures ? structures->OvipositorArea() : nullptr;
    if (!area)
    {
        engine::Log::Info(std::string(LOG_PREFIX) + "No ovipositor purchasing area: the ovipositor is not bought");
        return;
    }
    // Bought through its area, so the area's price and trigger go and the purchase is announced.
    area->Purchase(true);
    // Replaces any flight in progress, so the purchase is shown even if the camera is busy.
    EnableTutorialCamera(OvipositorAreaTransform(), OVIPOSITOR_FLIGHT, FLIGHT_FOV, true);
}

void Tutorial::ShowOvipositorArea()
{
    // Gives way to a flight in progress, unlike ShowOvipositor. A null transform is turned down by
    // EnableTutorialCamera, so no check is needed here.
    EnableTutorialCamera(OvipositorAreaTransform(), OVIPOSITOR_AREA_FLIGHT, FLIGHT_FOV, false);
}

} // namespace QuestSystem
