/*
 * Registers the image component and stores its sprite name and clamped fill amount.
 */
#include "engine/ui/Image.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(Image);

void Image::SetSprite(std::string value)
{
    sprite = std::move(value);
}

void Image::SetFillAmount(float value)
{
    // NaN fails ordinary comparisons, so it is handled before the clamp.
    fillAmount = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
}

} // namespace engine
