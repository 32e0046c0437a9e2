#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Handle.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>

/// The publisher template's loading panel: at start it reports the loading screen, sets the sales channel
/// from the host and loads a build scene in the background. The bar follows an authored curve over time,
/// never ahead of the load, and the scene activates once the bar is full and the load is ready. When the
/// panel goes it reports the game menu.
class LoadingPagePanel : public engine::Component
{
    SILK_TYPE(LoadingPagePanel)

public:
    /// The load progress at which a held scene is ready.
    static constexpr float READY_PROGRESS = 0.9f;

    /// The loading bar, given values from 0 to 1.
    engine::Handle<engine::Slider> loadingBar;
    /// The bar's value over the loading clock.
    engine::AnimationCurve m_LoadingCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// How fast the loading clock runs, per second of game time.
    float m_LoadingTimeFactor = 1;
    /// A further image the scene may set; nothing reads it.
    engine::Handle<engine::Image> sliderBar;
    /// A further text the scene may set; nothing reads it.
    engine::Handle<engine::Text> loadingText;
    /// The build index of the scene to load.
    int sceneIDToLoad = 1;
    /// The loading clock, never ahead of the load's progress over 0.9.
    float endLoad = 0;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("loadingBar", loadingBar);
        v("m_LoadingCurve", m_LoadingCurve);
        v("m_LoadingTimeFactor", m_LoadingTimeFactor);
        v("sliderBar", sliderBar);
        v("loadingText", loadingText);
        v("sceneIDToLoad", sceneIDToLoad);
        v("endLoad", endLoad);
    }

    /// Reports the loading screen, sets the channel, turns console logging on and starts the load.
    void Start() override;
    /// Moves the loading clock on and shows the curve's value on the bar.
    void Update() override;
    /// Reports the game menu to a live ad manager.
    void OnDestroy() override;

    /// The value the bar shows (kept also when there is no bar).
    float Shown() const { return shown; }
    /// The scene load under way; null before it starts or when it could not.
    const std::shared_ptr<engine::AsyncOperation>& Operation() const { return operation; }

private:
    engine::Routine LoadRoutine();
    float Progress() const { return operation ? operation->Progress() : 0.0f; }

    std::shared_ptr<engine::AsyncOperation> operation;
    float shown = 0;
};
