#pragma once

#include "engine/input/IInputSource.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace silk::test
{

/// Fingers for tests: the touches of the next frames, set by hand.
class TouchSource : public engine::IInputSource
{
public:
    /// Touches reported from the next sample on.
    std::vector<engine::Touch> touches;

    void Fill(engine::InputFrame& frame, double) override { frame.touches = touches; }
};

/// A test world with one overlay canvas on a 1080 x 1920 screen (scale 1: canvas units are pixels, the
/// canvas centre is at pixel (540, 960)).
class UiFixture : public ::testing::Test
{
protected:
    UiFixture()
    {
        engine::Screen::Of(tw.World()).SetSize(1080, 1920);
        canvas = tw.Add<engine::Canvas>("Canvas");
    }

    /// An element under parent with a RectTransform placed as told.
    engine::RectTransform* Element(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                   engine::Vector2 anchoredPosition = {0.0f, 0.0f},
                                   engine::Vector2 anchorMin = {0.5f, 0.5f},
                                   engine::Vector2 anchorMax = {0.5f, 0.5f},
                                   engine::Vector2 pivot = {0.5f, 0.5f})
    {
        engine::GameObject* object = tw.Create(name, parent ? parent : &canvas->GetGameObject());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    /// An element with an image (a raycast target).
    engine::Image* ImageElement(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                engine::Vector2 anchoredPosition = {0.0f, 0.0f})
    {
        return Element(name, parent, size, anchoredPosition)->GetGameObject().AddComponent<engine::Image>();
    }

    /// A button with an image, counting its clicks into clicks[name].
    engine::Button* ButtonElement(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                  engine::Vector2 anchoredPosition = {0.0f, 0.0f})
    {
        engine::Image* image = ImageElement(name, parent, size, anchoredPosition);
        auto* button = image->GetGameObject().AddComponent<engine::Button>();
        button->AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    /// The canvas object.
    engine::GameObject* Root() { return &canvas->GetGameObject(); }

    /// The screen pixel of a canvas point (canvas centre at the origin, scale 1).
    static engine::Vector2 Pixel(float x, float y) { return {540.0f + x, 960.0f + y}; }

    /// Presses the pointer at a pixel in one frame and releases it in the next.
    void PointerTap(engine::Vector2 pixel)
    {
        const double now = tw->GetTime().UnscaledTime();
        tw.Input().PointerDown(pixel, now);
        tw.Frame();
        tw.Input().PointerUp(pixel, tw->GetTime().UnscaledTime());
        tw.Frame();
    }

    std::vector<std::string> clicks; // before the world: handlers write here during teardown too
    TestWorld tw;
    engine::Canvas* canvas = nullptr;
};

} // namespace silk::test
