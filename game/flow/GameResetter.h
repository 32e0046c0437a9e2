#pragma once

#include "engine/scene/Component.h"

/// The component of the scene "ResetScene": it clears every object the last game left, the kept managers
/// included, and starts the game again from the scene "Loading".
class GameResetter : public engine::Component
{
    SILK_TYPE(GameResetter)

    /// The camera object that survives the reset.
    static constexpr const char* MAIN_CAMERA_NAME = "Main Camera";
    /// The scene the game starts again from.
    static constexpr const char* LOADING_SCENE_NAME = "Loading";

    void Start() override;
};
