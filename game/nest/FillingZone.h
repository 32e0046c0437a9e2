#pragma once

#include "game/ui/components/RadialSlider.h"

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/core/util/Timer.h"

namespace Nest
{

/// A timed build spot with a radial progress ring: the player stands in it while the build time runs;
/// leaving throws the progress away. The webs are built on such zones.
class FillingZone : public engine::Component
{
    SILK_TYPE(FillingZone)

    /// What is built on the zone.
    enum class ZoneType : int
    {
        Web = 0,
        Tower = 1,
        Ovipositor = 2,
    };

    /// Raised when the build time is complete.
    engine::Event<> OnFilled;

    /// The progress ring.
    engine::Handle<UI::Components::RadialSlider> progress;
    /// The default build time, in seconds.
    float buildingTime = 6.0f;
    /// The squared distance from the player beyond which the ring is invisible.
    float visibilityDistance = 100.0f;
    /// The ring's opacity right at the zone.
    float alphaCoefficient = 0.7f;
    /// What is built here.
    ZoneType Type = ZoneType::Web;

    template <class V> void Fields(V& v)
    {
        v("progress", progress);
        v("buildingTime", buildingTime);
        v("visibilityDistance", visibilityDistance);
        v("alphaCoefficient", alphaCoefficient);
        v("Type", Type);
        v("IsFilled", isFilled);
        v("ProgressValue", progressValue);
    }

    /// Takes its references and makes the stopped build timer; later calls do nothing.
    void Init();
    /// Runs the build timer for `duration` seconds unless it runs already.
    void StartTimer(float duration);
    /// Throws the progress away and stops the timer.
    void StopTimer();
    /// Whether the quest line has opened the zones (past the first block).
    bool Unlocked() const;
    /// Whether the build is complete.
    bool IsFilled() const { return isFilled; }
    /// Elapsed / duration of the build timer.
    float ProgressValue() const { return progressValue; }
    /// The ring's opacity for a squared distance from the player, kept within 0 to 1.
    float RingAlpha(float sqrDistance) const;

    /// Init, when nothing has called it yet.
    void Start() override;
    /// Advances the build timer and the ring while unlocked.
    void Update() override;

private:
    void Complete();

    Timer _timer;
    engine::ScopedConnection completion;
    engine::Handle<engine::Transform> _player;
    float progressValue = 0.0f;
    bool isFilled = false;
    bool initialized = false;
};

} // namespace Nest
