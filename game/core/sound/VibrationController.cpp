/*
 * Keeps the vibration switch in the current world's preferences and checks it before each pulse.
 */
#include "game/core/sound/VibrationController.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/World.h"

namespace Scriptable
{

SILK_REGISTER_ASSET(VibrationController);

bool VibrationController::IsOn() const
{
    engine::World* world = engine::World::Current();
    // Without a world this reads as off, as does a stored value other than 1.
    return world && world->Prefs().GetInt(saveKey, 1) == 1;
}

void VibrationController::SaveValue(bool isOn)
{
    if (engine::World* world = engine::World::Current()) world->Prefs().SetInt(saveKey, isOn ? 1 : 0);
}

void VibrationController::Vibrate()
{
    if (!IsOn()) return;
    // IsOn was true, so a current world exists here.
    engine::World::Current()->Service<engine::Haptics>().Vibrate();
}

} // namespace Scriptable
