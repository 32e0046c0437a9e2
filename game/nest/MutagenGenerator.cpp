/*
 * Counts down, drops a mutagen piece and waits for its pickup before counting again. Update lowers
 * _time and, at zero and past the quest gate, starts DropRoutine, which emits the piece and sets
 * mutagenWaiting. That flag halts the countdown until RestartTimer sees the same piece collected
 * and refills _time. The glow follows the same state, rising as the countdown runs out and falling
 * to its minimum while a piece waits.
 */
#include "game/nest/MutagenGenerator.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/core/IQuestGate.h"
#include "game/core/saves/SaveData.h"
#include "game/core/saves/SaveDates.h"
#include "game/world/pickups/Mutagen.h"
#include "game/world/pickups/Provider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Nest
{

SILK_REGISTER_COMPONENT(MutagenGenerator);

namespace
{

const int POWER_ID = engine::Shader::PropertyToID("_Power");

} // namespace

void MutagenGenerator::Start()
{
    started = true;
    pickedUp = PickupObjects::Mutagen::OnPickedUp.Add(this, &MutagenGenerator::RestartTimer);
    if (engine::MeshRenderer* light = lightProvider.Get()) _lightMaterial = light->GetMaterial();
}

void MutagenGenerator::OnDestroy()
{
    // The event is static and outlives this component, so the subscription has to end here.
    pickedUp.Disconnect();
}

bool MutagenGenerator::QuestPastGate() const
{
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    if (!gate) return false;
    const IQuestGate::IDPairValue at = gate->IDPair();
    // With the gate at block 3, quest 0, position (3, 0) does not pass, while (3, 1) and (4, 0)
    // do.
    return at.block > GATE_BLOCK || (at.block == GATE_BLOCK && at.quest > GATE_QUEST);
}

void MutagenGenerator::Update()
{
    const bool questLine = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>() != nullptr;
    if (!mutagenWaiting && questLine)
    {
        _time -= static_cast<float>(GetWorld().GetTime().DeltaTime());
        UpdateText(false);
        // mutagenWaiting stays false during the drop delay, so the running check is what prevents
        // a second drop. If the routine ends without a piece, a later frame tries again.
        if (_time <= 0.0f && !_dropRoutine.IsRunning() && QuestPastGate())
        {
            _time = 0.0f;
            ShowText(false);
            Drop(DROP_DELAY);
        }
    }
    if (_lightMaterial)
    {
        float f = 0.0f;
        // With a cooldown of 120 and 30 seconds left, f is 0.75 and the default glow is 0.2 + 0.75
        // * 0.6 = 0.65. A cooldown of zero gives full glow instead of a division by zero.
        if (!mutagenWaiting) f = cooldown > 0.0f ? 1.0f - engine::Mathf::Clamp01(_time / cooldown) : 1.0f;
        _lightMaterial->SetFloat(POWER_ID, lightMinimumPower + f * (lightMaximumPower - lightMinimumPower));
    }
}

void MutagenGenerator::FormatTime(float seconds, char (&out)[16])
{
    // A countdown run on below zero (before the gate) shows 00:00, never negative fields.
    const double t = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    // For 3725 seconds, 62 whole minutes become 2 and the text reads 02:05.
    const long long minutes = static_cast<long long>(std::floor(t / 60.0)) % 60;
    const long long secs = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    std::snprintf(out, sizeof out, "%02lld:%02lld", minutes, secs);
}

void MutagenGenerator::UpdateText(bool force)
{
    // Converting a float outside the range of int is undefined, so the value is bounded first. The
    // text is then rewritten just when the whole second changes, or when forced.
    const float clamped = std::isfinite(_time) ? engine::Mathf::Clamp(_time, -1.0e9f, 1.0e9f) : 0.0f;
    const int whole = static_cast<int>(clamped);
    if (!force && whole == _lastTimerUpdate) return;
    _lastTimerUpdate = whole;
    engine::Text* text = timerText.Get();
    if (!text) return;
    char buffer[16];
    FormatTime(_time, buffer);
    text->SetText(buffer);
}

void MutagenGenerator::ShowText(bool show)
{
    if (engine::Text* text = timerText.Get()) text->GetGameObject().SetActive(show);
}

void MutagenGenerator::Drop(float delay)
{
    _dropRoutine = StartRoutine(DropRoutine(delay));
}

engine::Routine MutagenGenerator::DropRoutine(float delay)
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    co_yield engine::WaitUntil{[&instances]
                               {
                                   const IGameSession* game = instances.Get<IGameSession>();
                                   return game && game->Initialized();
                               }};
    co_yield engine::WaitSeconds{static_cast<double>(delay)};
    // The handles are resolved after the waits, since their objects may have gone in the meantime.
    PickupObjects::Providers::MutagenProvider* source = provider.Get();
    engine::Transform* point = dropPoint.Get();
    if (!source || !point) co_return;
    if (PickupObjects::Mutagen* piece = source->GenerateToPoint(point->Position()))
    {
        _mutagen = piece;
        mutagenWaiting = true;
    }
}

void MutagenGenerator::RestartTimer(PickupObjects::Mutagen* mutagen)
{
    // The event reports other pieces too; this lets through just the one this generator dropped.
    if (!mutagenWaiting || !mutagen || mutagen != _mutagen.Get()) return;
    OnPickedUp.Raise();
    _mutagen = nullptr;
    mutagenWaiting = false;
    _time = cooldown;
    ShowText(true);
    UpdateText(true);
}

void MutagenGenerator::Save(Saves::TimeData& data) const
{
    data.generator = _time;
}

void MutagenGenerator::Load(const Saves::TimeData& data)
{
    engine::DateTime saved;
    if (!Saves::SaveDates::TryParse(data.offline, saved) || !std::isfinite(data.generator)) return;
    // A clock set back (or a saved moment in the future) counts as no time away; a gap of any length can
    // only run the countdown out.
    const double away = std::max(0.0, (GetWorld().DateClock().UtcNow() - saved).TotalSeconds());
    const double left = static_cast<double>(data.generator) - away;
    // With 100 seconds saved, 30 away leave 70 and 500 away leave 0. A saved -5 stays -5, as time
    // away never pushes the countdown further below zero.
    _time = static_cast<float>(std::max(left, static_cast<double>(std::min(data.generator, 0.0f))));
    if (_time > 0.0f) ShowText(true);
    UpdateText(true);
}

} // namespace Nest
