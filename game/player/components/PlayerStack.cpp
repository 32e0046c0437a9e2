/*
 * Manages how many cocoon slots the player has open and empties the stack into the barn or the
 * hole. Slots open one at a time through UpgradeStack, reached from SetStackCount or from a
 * capacity upgrade. Both unloading paths check the shared _isInUnloading flag and the cocoon count
 * first, so an unload cannot start on top of a running one.
 */
#include "game/player/components/PlayerStack.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/core/sound/AudioManager.h"
#include "game/nest/cocoons/StackCocoon.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/services/analytics/AnalyticsWrapper.h"

#include <algorithm>

namespace Player::Components
{

using Parameter = ::Player::Data::Upgrades::PlayerUpgrade::Parameter;

SILK_REGISTER_COMPONENT(PlayerStack);

void PlayerStack::Start()
{
    // The player's slots open through SetStackCount and upgrades, not all at once as a worker's do.
    Init();
    if (playerUpgrades)
        upgradeConnection = playerUpgrades->OnUpgradeLevelUp.Add(this, &PlayerStack::StackLevelUp);
}

void PlayerStack::OnDestroy()
{
    upgradeConnection.Disconnect();
}

void PlayerStack::SetStackCount(int count)
{
    for (int i = 0; i < count; ++i)
        UpgradeStack();
}

void PlayerStack::UpgradeStack()
{
    if (_level >= static_cast<int>(_cocoons.size())) return;
    // The level doubles as the index of the next model to open: with three models, calls open 0, 1
    // and 2, and a fourth does nothing.
    const engine::Handle<engine::GameObject>& model = _cocoons[static_cast<size_t>(_level)];
    // A model that is already available is not added twice, but the level still advances past it.
    if (std::find(availableCocoons.begin(), availableCocoons.end(), model) == availableCocoons.end())
        availableCocoons.push_back(model);
    ++_level;
}

void PlayerStack::StackLevelUp(Parameter parameter, int)
{
    if (parameter == Parameter::Capacity) UpgradeStack();
}

bool PlayerStack::Add(engine::Transform& origin)
{
    if (!Stack::Add(origin)) return false;
    OnCocoonAdded.Raise();
    return true;
}

void PlayerStack::UnloadToBarn()
{
    if (_isInUnloading || cocoonsCount <= 0) return;
    if (analyticsWrapper) analyticsWrapper->CustomEvent("Sacrifice_human", "Place_of_sacrifice", "Barn");
    Stack::UnloadToBarn();
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::PickUp, GetTransform().Position());
}

void PlayerStack::UnloadToHole()
{
    if (_isInUnloading || cocoonsCount <= 0) return;
    // Set before the routine starts, so a second call returns early until HoleRoutine has emptied
    // the stack and cleared the flag.
    _isInUnloading = true;
    if (analyticsWrapper) analyticsWrapper->CustomEvent("Sacrifice_human", "Place_of_sacrifice", "Hole");
    StartRoutine(HoleRoutine());
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::PickUp, GetTransform().Position());
}

engine::Routine PlayerStack::HoleRoutine()
{
    while (cocoonsCount > 0)
    {
        if (engine::GameObject* model = UnloadOneCocoon())
            if (auto* cocoon = model->GetComponent<Nest::Cocoons::StackCocoon>()) cocoon->JumpToHole();
        // The frame time is read anew on each pass: at 60 frames per second the wait is about 0.05
        // seconds. The loop relies on UnloadOneCocoon to lower the count.
        co_yield engine::WaitSeconds{3.0 * GetWorld().GetTime().DeltaTime()};
    }
    _isInUnloading = false;
}

} // namespace Player::Components
