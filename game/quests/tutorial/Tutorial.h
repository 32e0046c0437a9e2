#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/quests/ITutorial.h"
#include "game/quests/tutorial/TargetPointer.h"
#include "game/quests/tutorial/TutorialHand.h"

class UnitsManager;

namespace engine
{
class World;
}
namespace Player
{
class Player;
namespace Data
{
class PlayerModel;
}
} // namespace Player
namespace Units
{
class Human;
class HumanConfig;
} // namespace Units
namespace Nest
{
class MutagenGenerator;
class NestMediator;
namespace Eggs
{
class Egg;
namespace Havens
{
class HavenWrapper;
}
} // namespace Eggs
namespace Purchaseable
{
class EggsPurchasingController;
class INestStructures;
} // namespace Purchaseable
} // namespace Nest
namespace Zones
{
class ZonesManager;
namespace Camps
{
class Camp;
}
} // namespace Zones
namespace UI::Dialogs
{
class BaseDialog;
class DialogsManager;
} // namespace UI::Dialogs

namespace QuestSystem
{

/// The aids that lead a new player through the first quests: the floor arrow to the current target, the
/// hand over the interface, the tutorial camera's flights and the scripted events (the peasant that comes
/// for the first egg, the tutorial camps, the first egg hatched at once, the nest's areas opened). The quest
/// manager makes it when it builds the line and hands it the current quest every frame.
class Tutorial : public ITutorial
{
public:
    /// The field of view of every flight unless a caller says otherwise.
    static constexpr float FLIGHT_FOV = 60.0f;
    /// The priority that puts the tutorial camera above the game camera, and the one that gives way.
    static constexpr int FLYING_PRIORITY = 12;
    static constexpr int RESTING_PRIORITY = 8;
    /// Seconds of real time after a flight's end during which no other flight starts.
    static constexpr float LANDING_TIME = 0.5f;
    /// How far from the first egg place the peasant comes.
    static constexpr float PEASANT_DISTANCE = 7.0f;
    /// Seconds of the scripted flights.
    static constexpr float PEASANT_FLIGHT = 3.0f;
    static constexpr float CAMP_FLIGHT = 5.0f;
    static constexpr float RANDOM_CAMP_FLIGHT = 1.5f;
    static constexpr float SPIDER_FLIGHT = 10.0f;
    static constexpr float OVIPOSITOR_FLIGHT = 5.0f;
    static constexpr float OVIPOSITOR_AREA_FLIGHT = 1.0f;
    static constexpr float HOLE_FLIGHT = 4.0f;
    /// The global ids of the quests the pointer and the hand know.
    static constexpr int32_t KILL_QUEST = 0;
    static constexpr int32_t COCOON_QUEST = 1;
    static constexpr int32_t BARN_QUEST = 2;
    static constexpr int32_t PLANT_QUEST = 3;
    static constexpr int32_t TUTORIAL_CAMP_QUEST = 13;
    static constexpr int32_t TUTORIAL_LAB_QUEST = 19;

    /// What the tutorial works with: the scene's parts the quest manager was given.
    struct Parts
    {
        engine::Handle<TargetPointer> targetPointer;
        engine::Handle<engine::CameraRig> tutorialCamera;
        engine::Handle<TutorialHand> tutorialHand;
        Units::HumanConfig* peasantConfig = nullptr;
        engine::Handle<Zones::ZonesManager> zonesManager;
        UI::Dialogs::DialogsManager* dialogsManager = nullptr;
        Player::Data::PlayerModel* playerModel = nullptr;
        engine::Handle<Nest::MutagenGenerator> mutagenGenerator;
    };

    /// Takes the nest, the units and the first egg place from the world, and listens to the first egg and
    /// to the dialogs.
    Tutorial(engine::World& world, const Parts& parts);
    /// Leaves every event and ends its pending flights.
    ~Tutorial() override;
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    // ITutorial
    void Update(const Quest& quest) override;
    void ShowHand(QuestType type) override;
    void HideHand() override;
    bool CheckBuildingStatus(QuestType type) override;
    void UnlockPurchasingArea(QuestType type) override;
    void ShowOvipositorArea() override;
    void ShowOvipositor() override;
    void SpawnEnemy() override;
    const engine::Object* SpawnedEnemy() const override;
    engine::Event<>* TutorialEggDeath() override;
    void HatchEgg() override;
    void TutorialCampSpawn(int32_t campVariant) override;
    void ShowRandomCamp(int32_t campVariant) override;
    void ShowRandomCampByType(int32_t campType) override;
    void FlyToHole() override;
    void RevealHole() override;
    void DropGeneratorMutagen(float delay) override;
    bool OvipositorLocked() const override;
    void ShowGenerator(float seconds) override;
    bool EnableTutorialCamera(engine::Transform* target, float time, float fov, bool ignoreRestrictions) override;
    void DisableTutorialCamera() override;
    void HidePointer() override;

    /// Shows the arrow pointing at a target (nothing without one).
    void ShowPointer(engine::Transform* target);
    /// The camera shows the camp a tutorial spawn made (at the tutorial camp quests only).
    void SetCamp(Zones::Camps::Camp* camp);
    /// The first spider hatched in the first egg place: watched for a while.
    void SetSpider(engine::Component* spider);
    /// The hand over the spider choice while the planting quest is current.
    void ShowHandForChooseWindow(UI::Dialogs::BaseDialog* dialog);
    /// Its hide when the choice closes.
    void HideHandForChooseWindow(UI::Dialogs::BaseDialog* dialog);

    /// Whether a camera flight runs (until a little after its end).
    bool IsCameraInFly() const { return _isCameraInFly; }
    /// Whether the first egg's hatching is still awaited.
    bool IsSetSpiderSubscribed() const { return _isSetSpiderSubscribed; }
    /// The human the egg-protection quest spawned, or null.
    Units::Human* Human() const;
    /// The first spider hatched in the first egg place, or null.
    engine::Component* Spider() const { return _spider.Get(); }
    /// The first egg place's egg, or null without a haven.
    Nest::Eggs::Egg* Egg() const;
    /// The first egg place, or null.
    Nest::Eggs::Havens::HavenWrapper* Haven() const;
    /// The arrow, or null.
    TargetPointer* Pointer() const { return _targetPointer.Get(); }
    /// The hand, or null.
    TutorialHand* Hand() const { return _tutorialHand.Get(); }

private:
    Nest::Purchaseable::INestStructures* Structures() const;
    engine::Transform* OvipositorAreaTransform() const;
    engine::Transform* EggPlaceTransform(int index) const;
    engine::Transform* Target(const Quest& quest) const;
    bool IsPlayerResurrecting() const;

    engine::World& world;
    engine::Handle<TargetPointer> _targetPointer;
    engine::Handle<engine::CameraRig> _tutorialCamera;
    engine::Handle<TutorialHand> _tutorialHand;
    Units::HumanConfig* _peasantConfig = nullptr;
    engine::Handle<Zones::ZonesManager> _zonesManager;
    UI::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Player::Data::PlayerModel* _playerModel = nullptr;
    engine::Handle<Nest::MutagenGenerator> _generator;
    engine::Handle<UnitsManager> _unitsManager;
    engine::Handle<Nest::NestMediator> _nestMediator;
    engine::Handle<Player::Player> _player;
    engine::Handle<Nest::Purchaseable::EggsPurchasingController> _eggPlaces;
    engine::Handle<Nest::Eggs::Havens::HavenWrapper> _haven;
    engine::Handle<Nest::Eggs::Egg> _egg;
    engine::Handle<engine::Component> _human;
    engine::Handle<engine::Component> _spider;

    const Quest* _currentQuest = nullptr;
    bool _isCameraInFly = false;
    bool _isSetSpiderSubscribed = false;
    // The one pending end of the running flight, and the landing after an end.
    engine::TweenHandle _flightEnd;
    engine::TweenHandle _landing;

    engine::ScopedConnection spiderBorn;
    engine::ScopedConnection dialogOpened;
    engine::ScopedConnection dialogClosed;
    engine::ScopedConnection campSpawned;
};

} // namespace QuestSystem
