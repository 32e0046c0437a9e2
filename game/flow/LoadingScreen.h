#pragma once

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"

namespace Loading
{

/// The loading screen of the scene "Loading": it reports the start-up, loads the save document through
/// the global manager, then loads the game scene beside it, showing the time passed on a progress bar,
/// lets it activate after three seconds of play and unloads the loading scene a second after that.
class LoadingScreen : public engine::Component
{
    SILK_TYPE(LoadingScreen)

    /// The game scene.
    static constexpr const char* GAME_SCENE_NAME = "Main";
    /// The loading scene.
    static constexpr const char* LOAD_SCENE_NAME = "Loading";
    /// Seconds of play before the game scene may activate.
    static constexpr float LOADING_TIME = 3.0f;
    /// Seconds between the game scene's activation and the unload of the loading scene.
    static constexpr double UNLOAD_DELAY = 1.0;

    /// The progress bar, given values from 0 to 1.
    engine::Handle<engine::Slider> loadingProgressBar;

    template <class V> void Fields(V& v)
    {
        v("loadingProgressBar", loadingProgressBar);
        v("progress", progress);
    }

    /// The progress shown: the time passed over the loading time, 0 to 1.
    float Progress() const { return progress; }
    /// Seconds of play counted since the game scene's load began.
    float Elapsed() const { return elapsed; }

    void Start() override;

    /// The loading routine.
    engine::Routine LoadGameSceneAsync();

private:
    void ShowProgress(float value);

    float elapsed = 0;
    float progress = 0;
};

} // namespace Loading
