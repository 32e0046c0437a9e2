/*
 * Answers pointer hit tests for both mask types with one shared check of the screen point against
 * the rectangle on the mask's own object.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine
{

SILK_REGISTER_COMPONENT(Mask);
SILK_REGISTER_COMPONENT(RectMask2D);

namespace
{

// Without a RectTransform there is no area to test, so every point passes.
bool InsideOwnRect(const Component& mask, const Vector2& screenPoint)
{
    const auto* rect = mask.GetComponent<RectTransform>();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, nullptr);
}

} // namespace

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint) const
{
    return InsideOwnRect(*this, screenPoint);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint) const
{
    return InsideOwnRect(*this, screenPoint);
}

} // namespace engine
