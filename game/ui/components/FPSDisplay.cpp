/*
 * Turns the real time of each frame into a whole frame rate, adds the rates up and writes their
 * mean when the batch is full.
 */
#include "game/ui/components/FPSDisplay.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <string>

SILK_REGISTER_COMPONENT(FPSDisplay);

void FPSDisplay::Update()
{
    const double frameTime = GetWorld().GetTime().UnscaledDeltaTime();
    // A frame of no time has no rate (1 / 0 is no number of frames).
    if (!(frameTime > 0.0)) return;
    // A frame of 0.016 s gives 62.5, which rounds to the even 62.
    _totalFPS += engine::Mathf::ClampToInt(engine::Mathf::RoundHalfEven(1.0 / frameTime));
    ++_frameCount;
    if (_frameCount < FRAMES_PER_READOUT) return;
    if (engine::Text* text = fpsText.Get()) text->SetText("FPS : " + std::to_string(_totalFPS / _frameCount));
    _frameCount = 0;
    _totalFPS = 0;
}
