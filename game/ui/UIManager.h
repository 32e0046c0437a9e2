#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/IHealthBarCanvas.h"
#include "game/core/INotifyCanvas.h"

#include <string>
#include <string_view>

/// The interface manager of the game scene: converts between world points and positions on the main
/// canvas, gives the number text of every counter, shows the stack-full and level-up texts over the player
/// and hands out the containers health bars, camp rewards and edge icons live in. The first instance wins.
class UIManager : public engine::Component, public IHealthBarCanvas, public INotifyCanvas
{
    SILK_TYPE(UIManager)

    /// Made before the rest of its scene, so objects can move under its containers at creation.
    static constexpr int CREATION_ORDER = -700;
    /// Where the stack-full text sits above its world point, in canvas units.
    static constexpr float FULL_TEXT_OFFSET = 120.0f;
    /// Where the level-up text sits above its world point, in canvas units.
    static constexpr float LEVEL_UP_TEXT_OFFSET = 250.0f;
    /// How far in front of the camera GetInverseCanvasToWorld places its point.
    static constexpr float INVERSE_CANVAS_DISTANCE = 40.0f;

    /// The single instance, or null.
    static UIManager* Instance();

    /// The canvas position of a world point (the main camera, an overlay canvas).
    engine::Vector2 WorldToCanvasPosition(const engine::Vector3& position) const override;
    /// The world point under a canvas position (the canvas centre at the origin) at `distanceFromCamera`
    /// in front of the main camera.
    engine::Vector3 CanvasToWorldPosition(const engine::Vector2& canvasPosition,
                                          float distanceFromCamera) const;
    /// For a canvas element's world position: the world point under it, 40 units in front of the main
    /// camera, in the camera's local space (where flying pickups aim for the experience bar).
    engine::Vector3 GetInverseCanvasToWorld(const engine::Vector2& worldPosition) const;
    /// Whether a canvas position lies outside the canvas on either axis.
    bool IsPointOffScreen(const engine::Vector2& canvasPosition) const override;
    /// The canvas size (zero without a canvas).
    engine::Vector2 CanvasSize() const override;

    /// Shows the stack-full text over a world point, unless it already shows.
    void ShowFullText(const engine::Vector3& position);
    /// Fades the stack-full text out and hides it, when it shows.
    void HideFullText();
    /// Whether the stack-full text is showing (shown and not yet hidden).
    bool FullTextIsActive() const { return fullTextIsActive; }
    /// Shows the level-up text over a world point; it rises, fades and hides itself.
    void ShowLevelUpText(const engine::Vector3& position);

    /// The number text of a count: two decimals below 1000, then "K" and "M" forms with one decimal,
    /// halves to even, trailing zeros dropped, a dot as the decimal separator in every language.
    static std::string ConvertFloat(float value);
    /// The text with every "," turned into ".".
    static std::string Format(std::string_view text);

    /// The main canvas's rectangle (taken when the manager starts), or null without a canvas.
    engine::RectTransform* Canvas() const;
    /// The camera world points are seen through: the authored one, else the world's main camera.
    engine::Camera* MainCamera() const;
    /// Where health bars live.
    engine::Transform* HPContainer() const override { return hpBarsContainer.Get(); }
    /// Where the camps' reward panels live.
    engine::Transform* CampsRewardsContainer() const { return campsRewardsContainer.Get(); }
    /// Where edge icons live.
    engine::Transform* NotifiesContainer() const override { return notifiesContainer.Get(); }
    /// The follow camera the level-up flight zooms.
    engine::CameraRig* FollowCamera() const { return followCamera.Get(); }

    /// Sets the main canvas (before Start, or the rectangle is taken on next use).
    void SetCanvas(engine::Canvas* value);
    /// Sets the authored camera.
    void SetMainCamera(engine::Camera* value);
    /// Sets the stack-full and level-up texts.
    void SetTexts(engine::Text* full, engine::Text* levelUp);

    /// Takes the instance slot, or destroys its own object when another manager has it.
    void Awake() override;
    /// Takes the canvas rectangle.
    void Start() override;
    /// Clears the instance slot.
    void OnDestroy() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("canvas", canvas);
        v("hpBarsContainer", hpBarsContainer);
        v("CampsRewardsContainer", campsRewardsContainer);
        v("NotifiesContainer", notifiesContainer);
        v("followCamera", followCamera);
        v("levelUpText", levelUpText);
        v("fullText", fullText);
        v("mainCamera", mainCamera);
    }

private:
    // Places a text over a world point, pops its scale and fades it in.
    void ShowText(engine::Text& text, const engine::Vector3& position, const engine::Vector2& offset,
                  float fadeDuration);

    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::Transform> hpBarsContainer;
    engine::Handle<engine::Transform> campsRewardsContainer;
    engine::Handle<engine::Transform> notifiesContainer;
    engine::Handle<engine::CameraRig> followCamera;
    engine::Handle<engine::Text> levelUpText;
    engine::Handle<engine::Text> fullText;
    engine::Handle<engine::Camera> mainCamera;

    mutable engine::Handle<engine::RectTransform> canvasRect;
    bool fullTextIsActive = false;
};
