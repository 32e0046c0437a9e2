/*
 * Gathers the active root objects of the loaded and kept scenes, sparing its own object and the
 * main camera, destroys them and then loads the starting scene.
 */
#include "game/flow/GameResetter.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <vector>

SILK_REGISTER_COMPONENT(GameResetter);

void GameResetter::Start()
{
    engine::World& world = GetWorld();
    std::vector<engine::GameObject*> doomed;
    for (engine::Scene* scene : world.Scenes().LoadedScenesWithKept(true))
        for (engine::GameObject* root : scene->RootObjects())
            if (root != &GetGameObject() && root->ActiveInHierarchy() && root->Name() != MAIN_CAMERA_NAME)
                doomed.push_back(root);
    // Destroying waits until the walk is over, so the root lists stay unchanged while they are
    // iterated.
    for (engine::GameObject* root : doomed)
        world.Destroy(root);
    world.Scenes().LoadScene(LOADING_SCENE_NAME);
}
