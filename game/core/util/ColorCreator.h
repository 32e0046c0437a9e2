#pragma once

#include "engine/math/Color.h"

/// Transparent colours that fades start from or end at.
class ColorCreator
{
public:
    /// White with alpha 0: (1, 1, 1, 0).
    static constexpr engine::Color whiteTransparent{1.0f, 1.0f, 1.0f, 0.0f};
    /// Black with alpha 0: (0, 0, 0, 0).
    static constexpr engine::Color blackTransparent{0.0f, 0.0f, 0.0f, 0.0f};
};
