/*
 * Answers what size an object wants by asking its active layout elements and picking one value by
 * priority. The size getters go through LayoutProperty, which reads one property on one axis (0
 * for width, otherwise height) and falls back to 0. Nothing is cached, so the result is as current
 * as the elements' last calculation.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/ILayoutElement.h"

#include <cmath>

namespace engine
{

namespace
{

enum class Property
{
    Min,
    Preferred,
    Flexible,
};

float Read(const ILayoutElement& element, Property property, int axis)
{
    switch (property)
    {
    case Property::Min:
        return axis == 0 ? element.MinWidth() : element.MinHeight();
    case Property::Preferred:
        return axis == 0 ? element.PreferredWidth() : element.PreferredHeight();
    case Property::Flexible:
        return axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight();
    }
    // Reached only for a value outside the enum; being negative, it counts as no opinion.
    return -1.0f;
}

// Values 50, -1 and 80 with priorities 0, 1 and 0 give 80, since the -1 is skipped along with its
// priority. A further 30 at priority 1 would replace it.
float LayoutProperty(const RectTransform& rect, Property property, int axis, float fallback)
{
    float result = fallback;
    int priority = 0;
    bool any = false;
    for (const auto& component : rect.GetGameObject().Components())
    {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        const float value = Read(*element, property, axis);
        // No opinion (and NaN) is skipped.
        if (!(value >= 0.0f)) continue;
        const int p = element->LayoutPriority();
        // The any flag lets the first opinion in even when its priority is negative.
        if (!any || p > priority)
        {
            priority = p;
            result = value;
            any = true;
        }
        else if (p == priority && value > result)
            result = value;
    }
    return result;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return LayoutProperty(rect, Property::Min, axis, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    // The two values may come from different components, so they can disagree: a minimum of 100
    // and a preferred 60 give 100.
    const float min = LayoutProperty(rect, Property::Min, axis, 0.0f);
    const float preferred = LayoutProperty(rect, Property::Preferred, axis, 0.0f);
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return LayoutProperty(rect, Property::Flexible, axis, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const GameObject& object)
{
    for (const auto& component : object.Components())
    {
        auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        if (ignorer && component->IsActiveAndEnabled() && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

} // namespace engine
