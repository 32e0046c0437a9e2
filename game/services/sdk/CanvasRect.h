#pragma once

#include "engine/math/Rect.h"

#include <optional>

namespace engine
{
class RectTransform;
}

namespace Oru
{

/// An interface rectangle as the screen conversions measure it: its own bounds in its own space (around its
/// pivot) and the bounds of a canvas-sized rectangle laid at the root canvas's corner, taken in the same
/// space. The interface layer fills it from a rectangle transform; no root canvas leaves `canvas` empty.
struct CanvasRect
{
    /// The rectangle's bounds in its own space.
    engine::Rect own;
    /// The root canvas's whole rectangle in the rectangle's space; empty when no canvas is above it.
    std::optional<engine::Rect> canvas;

    /// Measures an interface rectangle: its own rectangle, and the root canvas's rectangle (above the first
    /// canvas found walking up from it) taken into its space.
    static CanvasRect Measure(const engine::RectTransform& rect);
};

} // namespace Oru
