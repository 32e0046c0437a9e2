#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include <functional>

/// The full-screen curtain of the player's death: it closes, runs the caller's action while the screen is
/// covered, and opens again. The first instance wins.
class DeathCurtain : public engine::Component
{
    SILK_TYPE(DeathCurtain)

    /// Seconds the curtain takes to close, and to open.
    static constexpr float FADE_DURATION = 0.3f;
    /// Seconds from the start of the close to the start of the open.
    static constexpr float OPEN_DELAY = 0.5f;

    /// The single instance, or null.
    static DeathCurtain* Instance();

    /// Closes the curtain (alpha to 1 in 0.3 s), then runs `callback`; it opens again (alpha to 0 in 0.3 s)
    /// 0.5 s after the start.
    void Show(std::function<void()> callback);

    /// The curtain image.
    engine::Image* Curtain() const { return curtain.Get(); }
    /// Sets the curtain image.
    void SetCurtain(engine::Image* value) { curtain = engine::Handle<engine::Image>(value); }

    /// Takes the instance slot, or destroys its own object when another curtain has it.
    void Awake() override;
    /// Clears the instance slot.
    void OnDestroy() override;

    /// Authored fields.
    template <class V> void Fields(V& v) { v("curtain", curtain); }

private:
    engine::Handle<engine::Image> curtain;
};
