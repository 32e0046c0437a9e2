#pragma once

#include "engine/math/Color.h"

/// Alpha edits of colours; the colour itself is kept.
class ColorExtension
{
public:
    /// The colour with alpha 0.
    static constexpr engine::Color SetTransparent(const engine::Color& c) { return CopyWithAlpha(c, 0.0f); }
    /// The colour with alpha 1.
    static constexpr engine::Color SetOpaque(const engine::Color& c) { return CopyWithAlpha(c, 1.0f); }
    /// The colour with the given alpha.
    static constexpr engine::Color CopyWithAlpha(const engine::Color& c, float alpha)
    {
        return {c.r, c.g, c.b, alpha};
    }
};
