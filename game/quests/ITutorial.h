#pragma once

#include "engine/event/Event.h"
#include "game/quests/QuestType.h"

#include <cstdint>

namespace engine
{
class Object;
class Transform;
} // namespace engine

namespace QuestSystem
{

/// The tutorial steps the quest kinds call before and after their life cycle: the pointing hand, the
/// camera flights, the scripted spawns and the unlocks of purchasing areas. The quest line works without
/// one (the steps are then skipped).
class Quest;

class ITutorial
{
public:
    virtual ~ITutorial() = default;
    /// Points the hand at the button a kind needs (meat for the upgrades, mutagen for the knight).
    virtual void ShowHand(QuestType type) = 0;
    /// Hides the hand.
    virtual void HideHand() = 0;
    /// Whether the structure a build quest asks for is already bought.
    virtual bool CheckBuildingStatus(QuestType type) = 0;
    /// Switches on the purchasing area a build quest opens.
    virtual void UnlockPurchasingArea(QuestType type) = 0;
    /// Flies the camera to the ovipositor's purchasing area.
    virtual void ShowOvipositorArea() = 0;
    /// Switches the ovipositor on and buys it with its animation.
    virtual void ShowOvipositor() = 0;
    /// Places the peasant the egg must be protected from and points at it.
    virtual void SpawnEnemy() = 0;
    /// The human SpawnEnemy placed, or null.
    virtual const engine::Object* SpawnedEnemy() const = 0;
    /// The death event of the egg in the first egg place, or null while there is none.
    virtual engine::Event<>* TutorialEggDeath() = 0;
    /// Finishes the first egg place's egg at once and watches it.
    virtual void HatchEgg() = 0;
    /// Spawns the tutorial camp of a variant and flies the camera to it.
    virtual void TutorialCampSpawn(int32_t campVariant) = 0;
    /// Flies the camera to a random camp of a variant (nothing when there is none).
    virtual void ShowRandomCamp(int32_t campVariant) = 0;
    /// Flies the camera to a random camp of a camp type (nothing when there is none).
    virtual void ShowRandomCampByType(int32_t campType) = 0;
    /// Flies the camera to the hole.
    virtual void FlyToHole() = 0;
    /// Reveals the hole with its animation.
    virtual void RevealHole() = 0;
    /// Drops the generator's mutagen after a delay and flies the camera there.
    virtual void DropGeneratorMutagen(float delay) = 0;
    /// Whether the ovipositor is still to be bought.
    virtual bool OvipositorLocked() const = 0;
    /// One frame of the tutorial's pointer and hand for the current quest.
    virtual void Update(const Quest& quest) = 0;
    /// Flies the camera to the generator.
    virtual void ShowGenerator(float seconds) = 0;
    /// Flies the tutorial camera to a target for `time` seconds (0 or less: no end of its own) with a field
    /// of view; a request during a running flight is dropped unless it ignores restrictions. Returns whether
    /// the flight was taken.
    virtual bool EnableTutorialCamera(engine::Transform* target, float time, float fov, bool ignoreRestrictions) = 0;
    /// Gives the view back to the game camera.
    virtual void DisableTutorialCamera() = 0;
    /// Hides the floor arrow.
    virtual void HidePointer() = 0;
};

} // namespace QuestSystem
