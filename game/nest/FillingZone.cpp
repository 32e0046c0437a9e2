/*
 * Runs a build timer and shows its progress on a ring that fades with the player's distance.
 * StartTimer sets the timer going, Update advances it while the quest gate is open, and Complete
 * marks the zone filled and raises OnFilled.
 */
#include "game/nest/FillingZone.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/math/Mathf.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IQuestGate.h"
#include "game/ui/components/RadialSlider.h"
#include "game/world/units/UnitsManager.h"

namespace Nest
{

SILK_REGISTER_COMPONENT(FillingZone);

void FillingZone::Start()
{
    Init();
}

void FillingZone::Init()
{
    if (initialized) return;
    initialized = true;
    if (UnitsManager* units = UnitsManager::Of(GetWorld())) _player = units->PlayerTransform();
    _timer = Timer(buildingTime);
    completion = _timer.OnElapsed.Add(this, &FillingZone::Complete);
    _timer.Stop();
}

bool FillingZone::Unlocked() const
{
    // Without a registered quest gate the zone counts as locked, and Update then leaves a started
    // timer standing still.
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    return gate && gate->IDPair().block > 0;
}

void FillingZone::StartTimer(float duration)
{
    Init();
    if (_timer.IsRunning()) return;
    _timer.Reset(duration);
}

void FillingZone::StopTimer()
{
    Init();
    isFilled = false;
    _timer.Reset(buildingTime);
    // Reset alone sets the timer running, as StartTimer relies on, so Stop has to follow it.
    _timer.Stop();
    progressValue = 0.0f;
}

float FillingZone::RingAlpha(float sqrDistance) const
{
    if (sqrDistance > visibilityDistance || visibilityDistance <= 0.0f) return 0.0f;
    // With the defaults 0.7 and 100, a player 5 units away gives 0.7 - 25 / 100 = 0.45; from a
    // squared distance of 70 on, the clamp yields 0.
    return engine::Mathf::Clamp01(alphaCoefficient - sqrDistance / visibilityDistance);
}

void FillingZone::Update()
{
    if (!Unlocked()) return;
    _timer.Update(true, static_cast<float>(GetWorld().GetTime().DeltaTime()));
    progressValue = _timer.Duration() > 0.0f ? _timer.Elapsed() / _timer.Duration() : 0.0f;
    UI::Components::RadialSlider* ring = progress.Get();
    if (!ring) return;
    ring->SetValue(progressValue);
    if (!_player)
        if (UnitsManager* units = UnitsManager::Of(GetWorld())) _player = units->PlayerTransform();
    const engine::Transform* player = _player.Get();
    ring->SetAlpha(player ? RingAlpha((player->Position() - GetTransform().Position()).SqrMagnitude())
                          : 0.0f);
}

void FillingZone::Complete()
{
    // Set before the event so that listeners already read the zone as filled.
    isFilled = true;
    OnFilled.Raise();
}

} // namespace Nest
