#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <cstdint>

/// The frame-rate readout: the average of the rounded frame rates of the last 60 frames, written as
/// "FPS : <n>". Frames that took no real time say nothing about the rate and are left out.
class FPSDisplay : public engine::Component
{
    SILK_TYPE(FPSDisplay)

    /// Frames averaged for each readout.
    static constexpr int FRAMES_PER_READOUT = 60;

    /// Adds this frame's rate; every 60 counted frames writes the average and starts again.
    void Update() override;

    /// The readout.
    engine::Text* FpsText() const { return fpsText.Get(); }
    /// Sets the readout.
    void SetFpsText(engine::Text* value) { fpsText = engine::Handle<engine::Text>(value); }

    /// Authored fields.
    template <class V> void Fields(V& v) { v("fpsText", fpsText); }

private:
    engine::Handle<engine::Text> fpsText;
    int _frameCount = 0;
    // Wide: a run of near-zero frame times gives huge rates.
    int64_t _totalFPS = 0;
};
