/*
 * Works out the alpha and colour a graphic is drawn with, and marks the layout for rebuilding when
 * it appears or goes.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine
{

float Graphic::EffectiveAlpha() const
{
    return color.a * rendererAlpha * CanvasGroup::EffectiveAlpha(GetGameObject());
}

Color Graphic::EffectiveColor() const
{
    Color result = color * rendererColor;
    // Overwrites the product's alpha, which lacks rendererAlpha and the canvas groups' share.
    result.a = EffectiveAlpha() * rendererColor.a;
    return result;
}

void Graphic::SetLayoutDirty()
{
    LayoutRebuilder* layouts = LayoutRebuilder::Find(GetWorld());
    RectTransform* rect = GetRectTransform();
    if (layouts && rect && GetGameObject().ActiveInHierarchy()) layouts->MarkLayoutForRebuild(*rect);
}

void Graphic::OnEnable()
{
    SetLayoutDirty();
}

void Graphic::OnDisable()
{
    SetLayoutDirty();
}

} // namespace engine
