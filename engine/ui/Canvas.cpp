/*
 * Fits a root overlay canvas to the screen and answers questions about scale, size and sorting for
 * canvases nested in a transform tree. Setters that affect the fit store their value and call
 * UpdateScreen, as do Awake and OnEnable; UpdateScreen gets the scale from ScreenScale and writes
 * it into the RectTransform. Nested canvases and other render modes are left untouched by that
 * step. Root and sort-root lookups walk up through ParentCanvas on each call, so nothing is cached
 * when the hierarchy changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasSystem.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(Canvas);

namespace
{

bool PositiveFinite(float value)
{
    return std::isfinite(value) && value > 0.0f;
}

// Starts at the parent, so a canvas never finds itself; the nearest canvas above wins, with plain
// transforms in between skipped.
Canvas* ParentCanvas(const Component& canvas)
{
    for (Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent())
    {
        if (auto* found = t->GetGameObject().GetComponent<Canvas>()) return found;
    }
    return nullptr;
}

bool SameVector(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

void Canvas::SetRenderMode(CanvasRenderMode value)
{
    renderMode = value;
    UpdateScreen();
}

int Canvas::SortingOrder() const
{
    return sortingOrder;
}

void Canvas::SetSortingOrder(int value)
{
    sortingOrder = value < MIN_SORTING_ORDER ? MIN_SORTING_ORDER
                                             : (value > MAX_SORTING_ORDER ? MAX_SORTING_ORDER : value);
}

bool Canvas::IsRootCanvas() const
{
    return ParentCanvas(*this) == nullptr;
}

Canvas& Canvas::RootCanvas()
{
    Canvas* root = this;
    while (Canvas* parent = ParentCanvas(*root))
        root = parent;
    return *root;
}

bool Canvas::IsSortRoot() const
{
    return overrideSorting || IsRootCanvas();
}

// The loop needs no null check: a canvas without a parent canvas is itself a sort root, so the
// walk stops there at the latest.
const Canvas& Canvas::SortRoot() const
{
    const Canvas* canvas = this;
    while (!canvas->IsSortRoot())
        canvas = ParentCanvas(*canvas);
    return *canvas;
}

void Canvas::SetScaleMode(CanvasScaleMode value)
{
    scaleMode = value;
    UpdateScreen();
}

void Canvas::SetReferenceResolution(const Vector2& value)
{
    referenceResolution = value;
    UpdateScreen();
}

void Canvas::SetMatchMode(CanvasMatchMode value)
{
    matchMode = value;
    UpdateScreen();
}

void Canvas::SetMatchWidthOrHeight(float value)
{
    // NaN is caught first because a clamp built on comparisons may let it through; it counts as 0,
    // which is pure width matching.
    matchWidthOrHeight = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
    UpdateScreen();
}

void Canvas::SetConstantScaleFactor(float value)
{
    // Zero, negative, infinite or NaN factors are ignored and the previous factor stays, since
    // sizes are divided by the scale.
    if (!PositiveFinite(value)) return;
    scaleFactor = value;
    UpdateScreen();
}

float Canvas::ScreenScale(float width, float height) const
{
    float scale = 1.0f;
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        scale = scaleFactor;
    else if (PositiveFinite(referenceResolution.x) && PositiveFinite(referenceResolution.y))
    {
        const float byWidth = width / referenceResolution.x;
        const float byHeight = height / referenceResolution.y;
        switch (matchMode)
        {
        case CanvasMatchMode::Expand:
            scale = byWidth < byHeight ? byWidth : byHeight;
            break;
        case CanvasMatchMode::Shrink:
            scale = byWidth > byHeight ? byWidth : byHeight;
            break;
        case CanvasMatchMode::MatchWidthOrHeight:
        default:
        {
            const float match = std::isnan(matchWidthOrHeight) ? 0.0f : Mathf::Clamp01(matchWidthOrHeight);
            // Blending logarithms gives a geometric mean, so doubling on one axis and halving on
            // the other cancel out: ratios 2 and 0.5 at match 0.5 give logs 1 and -1, hence scale
            // 1, where a linear blend would give 1.25.
            const float logWidth = std::log2(byWidth);
            const float logHeight = std::log2(byHeight);
            scale = std::exp2(logWidth + (logHeight - logWidth) * match);
            break;
        }
        }
    }
    // Also covers a zero-sized screen, whose ratios are 0, so callers can divide by the result.
    return PositiveFinite(scale) ? scale : 1.0f;
}

float Canvas::ScaleFactorFor(float screenWidth, float screenHeight) const
{
    return ScreenScale(screenWidth, screenHeight);
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = this;
    while (Canvas* parent = ParentCanvas(*root))
        root = parent;
    // The root's render mode decides, so a nested canvas reports its root's scale whatever its own
    // mode.
    if (root->renderMode != CanvasRenderMode::ScreenSpaceOverlay) return 1.0f;
    const Screen& screen = Screen::Of(GetWorld());
    return root->ScreenScale(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
}

Vector2 Canvas::Size() const
{
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay && IsRootCanvas())
    {
        const Screen& screen = Screen::Of(GetWorld());
        const float scale = ScaleFactor();
        return {static_cast<float>(screen.Width()) / scale, static_cast<float>(screen.Height()) / scale};
    }
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->Size() : Vector2(0.0f, 0.0f);
}

RectTransform& Canvas::GetRectTransform()
{
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return *GetGameObject().AddComponent<RectTransform>();
}

// Makes the rect cover the screen in canvas units and scales it back up to pixels. A 1600x900
// screen at scale 2 gives an 800x450 rect centred at (800, 450).
void Canvas::UpdateScreen()
{
    if (renderMode != CanvasRenderMode::ScreenSpaceOverlay || !IsRootCanvas()) return;
    const Screen& screen = Screen::Of(GetWorld());
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    const float scale = ScreenScale(width, height);
    RectTransform& rect = GetRectTransform();
    Transform& transform = GetTransform();

    const Vector2 size(width / scale, height / scale);
    const Vector2 size0 = rect.SizeDelta();
    const Vector2 pivot = rect.Pivot();
    if (pivot.x != 0.5f || pivot.y != 0.5f) rect.SetPivot(Vector2(0.5f, 0.5f));
    // With both anchors on one point the size delta is the size itself; stretched anchors would
    // add the parent's extent to it.
    if (size0.x != size.x || size0.y != size.y || rect.AnchorMin().x != rect.AnchorMax().x ||
        rect.AnchorMin().y != rect.AnchorMax().y)
    {
        rect.SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
        rect.SetSizeDelta(size);
    }
    if (transform.Parent())
    {
        // Not a scene root: place it in world space all the same.
        const Vector3 parentScale = transform.Parent()->LossyScale();
        // Dividing by the parent's scale cancels it: scale 2 under a parent of 4 becomes local
        // 0.5. A nearly zero parent axis yields 0 instead of a huge or infinite value.
        auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
        transform.SetLocalScale(Vector3(divide(scale, parentScale.x), divide(scale, parentScale.y),
                                        divide(scale, parentScale.z)));
        transform.SetRotation(Quaternion::Identity);
        rect.SetPosition(Vector3(width * 0.5f, height * 0.5f, 0.0f));
        return;
    }
    const Vector3 wantedScale(scale, scale, scale);
    if (!SameVector(transform.LocalScale(), wantedScale)) transform.SetLocalScale(wantedScale);
    transform.SetLocalRotation(Quaternion::Identity);
    const Vector2 centre(width * 0.5f, height * 0.5f);
    const Vector3 local = transform.LocalPosition();
    // Position is written only when it differs, so repeated calls with an unchanged screen leave
    // it alone.
    if (local.x != centre.x || local.y != centre.y || local.z != 0.0f)
    {
        rect.SetAnchoredPosition(centre);
        transform.SetLocalPosition(Vector3(centre.x, centre.y, 0.0f));
    }
}

void Canvas::ForceUpdateCanvases(World& world)
{
    CanvasSystem::Of(world).Refresh();
}

void Canvas::Awake()
{
    GetRectTransform();
    UpdateScreen();
}

void Canvas::OnEnable()
{
    CanvasSystem::Of(GetWorld()).Register(*this);
    UpdateScreen();
}

void Canvas::OnDisable()
{
    // Find can return null, in which case there is no system left to unregister from.
    if (CanvasSystem* system = CanvasSystem::Find(GetWorld())) system->Unregister(*this);
}

} // namespace engine
