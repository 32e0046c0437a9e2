#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>

namespace silk::test
{

/// The interface fixture (one overlay canvas on a 1080 x 1920 screen, canvas units are pixels) with a main
/// camera at (0, 0, -10) looking along +z and an interface manager on the canvas.
class UiTestFixture : public UiFixture
{
protected:
    UiTestFixture()
    {
        engine::GameObject* cameraObject = tw.Create("Main Camera");
        cameraObject->SetTag(engine::Camera::MAIN_TAG);
        cameraObject->GetTransform().SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        camera = cameraObject->AddComponent<engine::Camera>();
        ui = tw.Create("UIManager", Root())->AddComponent<UIManager>();
        ui->SetCanvas(canvas);
        ui->SetMainCamera(camera);
    }

    /// An inactive text under the canvas, as the manager's texts are authored.
    engine::Text* TextElement(const std::string& name)
    {
        engine::RectTransform* rect = Element(name, nullptr, {400, 100});
        rect->GetGameObject().SetActive(false);
        return rect->GetGameObject().AddComponent<engine::Text>();
    }

    engine::Camera* camera = nullptr;
    UIManager* ui = nullptr;
};

} // namespace silk::test
