#pragma once

#include "game/world/pickups/Mutagen.h"
#include "game/world/pickups/Provider.h"

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace Saves
{
struct TimeData;
}
namespace engine
{
class Material;
}

namespace Nest
{

/// Drops one mutagen piece at its drop point each time its countdown runs out, once the quest line has
/// reached it, and waits until that piece is collected before it counts again. The countdown is saved
/// and runs on while the game is closed.
class MutagenGenerator : public engine::Component
{
    SILK_TYPE(MutagenGenerator)

    /// Raised when the generator's own mutagen has been collected.
    static inline engine::Event<> OnPickedUp;
    /// The quest position past which the generator drops (block, quest).
    static constexpr int GATE_BLOCK = 3;
    /// See GATE_BLOCK.
    static constexpr int GATE_QUEST = 0;
    /// Seconds between a run-out countdown and its drop.
    static constexpr float DROP_DELAY = 2.0f;

    /// Emits the mutagen.
    engine::Handle<PickupObjects::Providers::MutagenProvider> provider;
    /// Where the mutagen lands.
    engine::Handle<engine::Transform> dropPoint;
    /// The countdown display.
    engine::Handle<engine::Text> timerText;
    /// The countdown's length, in seconds.
    float cooldown = 120.0f;
    /// The glowing part.
    engine::Handle<engine::MeshRenderer> lightProvider;
    /// The glow while a piece waits.
    float lightMinimumPower = 0.2f;
    /// The glow when the countdown has run out.
    float lightMaximumPower = 0.8f;

    template <class V> void Fields(V& v)
    {
        v("provider", provider);
        v("dropPoint", dropPoint);
        v("timerText", timerText);
        v("cooldown", cooldown);
        v("lightProvider", lightProvider);
        v("lightMinimumPower", lightMinimumPower);
        v("lightMaximumPower", lightMaximumPower);
        v("_time", _time);
        v("MutagenWaiting", mutagenWaiting);
    }

    /// Drops one mutagen after `delay` seconds.
    void Drop(float delay);
    /// Writes the countdown into the time record.
    void Save(Saves::TimeData& data) const;
    /// Takes the saved countdown, shortened by the time since the saved moment (a moment that cannot be
    /// read changes nothing; a clock set back shortens nothing).
    void Load(const Saves::TimeData& data);
    /// The countdown left, in seconds.
    float Time() const { return _time; }
    /// Whether the generator's own piece lies uncollected.
    bool IsMutagenWaiting() const { return mutagenWaiting; }
    /// The countdown's text for a time in seconds ("mm:ss", the hours dropped; never negative).
    static void FormatTime(float seconds, char (&out)[16]);

    /// Subscribes to collected mutagen and takes the glow material.
    void Start() override;
    /// Counts down, drops and glows.
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine DropRoutine(float delay);
    void RestartTimer(PickupObjects::Mutagen* mutagen);
    void UpdateText(bool force);
    void ShowText(bool show);
    bool QuestPastGate() const;

    float _time = 120.0f;
    int _lastTimerUpdate = -1;
    engine::Handle<PickupObjects::Mutagen> _mutagen;
    engine::RoutineHandle _dropRoutine;
    engine::Material* _lightMaterial = nullptr;
    engine::ScopedConnection pickedUp;
    bool mutagenWaiting = false;
    bool started = false;
};

} // namespace Nest
