#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

/// How a canvas is placed.
enum class CanvasRenderMode : int
{
    /// Drawn over the screen: the root rectangle covers the screen, world positions are screen pixels.
    ScreenSpaceOverlay = 0,
    /// Placed in the world like any object (labels over units); not reached by pointer events.
    WorldSpace = 2,
};

/// How an overlay canvas turns screen pixels into canvas units.
enum class CanvasScaleMode : int
{
    /// One canvas unit is scaleFactor pixels.
    ConstantPixelSize = 0,
    /// The scale follows the screen's size against the reference resolution.
    ScaleWithScreenSize = 1,
};

/// Which screen side the scale follows in ScaleWithScreenSize mode.
enum class CanvasMatchMode : int
{
    /// A blend, in log space, of width (matchWidthOrHeight 0) and height (1).
    MatchWidthOrHeight = 0,
    /// The smaller factor: the whole reference area fits on screen.
    Expand = 1,
    /// The larger factor: the reference area covers the screen.
    Shrink = 2,
};

/// The root of an interface tree. An overlay canvas drives its own RectTransform: the root rectangle has the
/// screen's size in canvas units, S = screen pixels / scale factor, with its pivot at the screen's centre,
/// and the object is scaled by the scale factor, so the world position of anything below it is its screen
/// position in pixels. The scaler is part of the canvas: by default the canvas height follows a reference
/// of 1536 x 1920 units (matched on height), so every screen gets a canvas 1920 units high.
///
/// Root canvases should be scene roots. A canvas below another canvas is nested: it shares its root's
/// rectangle and draw order unless it overrides the sorting order. Switching a canvas off (its enabled
/// flag) hides its tree and takes it out of pointer events.
class Canvas final : public Component
{
    SILK_TYPE(Canvas)

    /// Set up right after the RectTransform, before anything that reads the canvas size.
    static constexpr int CREATION_ORDER = RectTransform::CREATION_ORDER + 1;
    /// The lowest sorting order a canvas can have.
    static constexpr int MIN_SORTING_ORDER = -32768;
    /// The highest sorting order a canvas can have.
    static constexpr int MAX_SORTING_ORDER = 32767;
    /// The default reference resolution of the scaler.
    static constexpr float DEFAULT_REFERENCE_WIDTH = 1536.0f;
    /// The default reference resolution of the scaler.
    static constexpr float DEFAULT_REFERENCE_HEIGHT = 1920.0f;

    /// How the canvas is placed.
    CanvasRenderMode RenderMode() const { return renderMode; }
    /// Changes how the canvas is placed.
    void SetRenderMode(CanvasRenderMode value);
    /// The draw order among canvases (higher on top).
    int SortingOrder() const;
    /// Sets the draw order, clamped to MIN_SORTING_ORDER..MAX_SORTING_ORDER.
    void SetSortingOrder(int value);
    /// Whether a nested canvas keeps its own sorting order.
    bool OverrideSorting() const { return overrideSorting; }
    /// Sets whether a nested canvas keeps its own sorting order.
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    /// Whether no canvas is above this one.
    bool IsRootCanvas() const;
    /// The topmost canvas of this tree (itself for a root).
    Canvas& RootCanvas();
    /// Whether this canvas orders its tree among canvases by its own sorting order (a root, or a nested
    /// canvas that overrides sorting).
    bool IsSortRoot() const;
    /// The canvas that orders this one among canvases.
    const Canvas& SortRoot() const;

    /// How screen pixels become canvas units.
    CanvasScaleMode ScaleMode() const { return scaleMode; }
    /// Sets the scale mode.
    void SetScaleMode(CanvasScaleMode value);
    /// The reference resolution of ScaleWithScreenSize, in canvas units.
    Vector2 ReferenceResolution() const { return referenceResolution; }
    /// Sets the reference resolution.
    void SetReferenceResolution(const Vector2& value);
    /// Which screen side the scale follows.
    CanvasMatchMode MatchMode() const { return matchMode; }
    /// Sets the match mode.
    void SetMatchMode(CanvasMatchMode value);
    /// 0 follows the width, 1 the height, between blends (clamped to 0..1).
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    /// Sets the width/height blend.
    void SetMatchWidthOrHeight(float value);
    /// The pixels per unit of ConstantPixelSize mode.
    float ConstantScaleFactor() const { return scaleFactor; }
    /// Sets the pixels per unit of ConstantPixelSize mode (values that are not positive are ignored).
    void SetConstantScaleFactor(float value);

    /// Screen pixels per canvas unit for this canvas now (the root's for a nested canvas; 1 for a world
    /// canvas).
    float ScaleFactor() const;
    /// The scale factor for a screen of that many pixels with this canvas's settings.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
    /// The canvas rectangle's size S in canvas units.
    Vector2 Size() const;
    /// The canvas's own rectangle (added when the object has none yet).
    RectTransform& GetRectTransform();

    /// Re-reads the screen and places the root rectangle (the engine does this every frame).
    void UpdateScreen();
    /// Lays out and places every canvas of the world now, as the engine does before pointer events and at
    /// the end of each frame.
    static void ForceUpdateCanvases(World& world);

    /// Makes sure the object has a RectTransform and places it.
    void Awake() override;
    /// Takes part in drawing and pointer events.
    void OnEnable() override;
    /// Leaves drawing and pointer events.
    void OnDisable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("renderMode", renderMode);
        v("sortingOrder", sortingOrder);
        v("overrideSorting", overrideSorting);
        v("scaleMode", scaleMode);
        v("referenceResolution", referenceResolution);
        v("matchMode", matchMode);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("scaleFactor", scaleFactor);
    }

private:
    float ScreenScale(float width, float height) const;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{DEFAULT_REFERENCE_WIDTH, DEFAULT_REFERENCE_HEIGHT};
    CanvasMatchMode matchMode = CanvasMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 1.0f;
    float scaleFactor = 1.0f;
};

} // namespace engine
