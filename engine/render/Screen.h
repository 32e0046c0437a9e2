#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/World.h"

#include <cmath>

namespace engine
{

/// The device screen as the game sees it: size in pixels, density and the safe area (the part not covered
/// by notches and rounded corners), in pixels from the bottom-left corner. One per world (a world service);
/// headless it is whatever the app or a test sets, a phone-sized portrait screen by default. Header-only,
/// so any module can read it.
class Screen
{
public:
    /// Default width in pixels (a 1080p phone held upright).
    static constexpr int DEFAULT_WIDTH = 1080;
    /// Default height in pixels.
    static constexpr int DEFAULT_HEIGHT = 1920;
    /// Default density in dots per inch.
    static constexpr float DEFAULT_DPI = 420.0f;

    /// A default screen.
    Screen() = default;
    /// The world service constructor.
    explicit Screen(World&) {}

    /// The screen of a world.
    static Screen& Of(World& world) { return world.Service<Screen>(); }
    /// The screen of the current world; with no world, a shared default screen.
    static Screen& Current()
    {
        if (World* world = World::Current()) return world->Service<Screen>();
        static Screen fallback;
        return fallback;
    }

    /// Width in pixels (at least 1).
    int Width() const { return width; }
    /// Height in pixels (at least 1).
    int Height() const { return height; }
    /// Width over height.
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    /// Density in dots per inch.
    float Dpi() const { return dpi; }
    /// The safe area in pixels; the full screen unless one was set.
    Rect SafeArea() const
    {
        return customSafeArea ? safeArea : Rect(0.0f, 0.0f, float(width), float(height));
    }
    /// Whether a safe area was set (else it follows the full screen).
    bool HasCustomSafeArea() const { return customSafeArea; }

    /// Resizes the screen; each side is at least 1 pixel, so nothing divides by zero.
    void SetSize(int newWidth, int newHeight)
    {
        width = newWidth < 1 ? 1 : newWidth;
        height = newHeight < 1 ? 1 : newHeight;
    }
    /// Sets the density (a value that is not a positive finite number is ignored).
    void SetDpi(float value)
    {
        if (std::isfinite(value) && value > 0.0f) dpi = value;
    }
    /// Sets the safe area in pixels, as the device reports it.
    void SetSafeArea(const Rect& area)
    {
        safeArea = area;
        customSafeArea = true;
    }
    /// Goes back to a safe area covering the full screen.
    void ResetSafeArea() { customSafeArea = false; }

private:
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    float dpi = DEFAULT_DPI;
    Rect safeArea;
    bool customSafeArea = false;
};

} // namespace engine
