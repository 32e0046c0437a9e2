#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace QuestSystem
{

/// The arrow on the floor from the player to what the current quest wants: it stands at the target at the
/// player's height, stretches back to the player, fades out when the player is close and fades in and out
/// as it is shown and hidden.
class TargetPointer : public engine::Component
{
    SILK_TYPE(TargetPointer)

    /// Seconds the arrow takes to fade in, and to fade out.
    static constexpr float SHOW_FADE = 0.5f;
    static constexpr float HIDE_FADE = 0.25f;
    /// The arrow is invisible this close to the target and fully seen from NEAR + FADE_LENGTH on.
    static constexpr float NEAR_DISTANCE = 2.0f;
    static constexpr float FADE_LENGTH = 3.0f;
    /// The arrow's width, and how far above the player's feet its tail points.
    static constexpr float ARROW_WIDTH = 0.9f;
    static constexpr float PLAYER_RAISE = 0.31f;

    /// The stretched arrow (its mesh runs from its pivot one unit along its forward axis).
    engine::Handle<engine::Transform> floorArrow;
    /// The arrow's renderer; it draws with a copy of floorArrowMaterial.
    engine::Handle<engine::Renderer> arrowMesh;
    /// The player's root.
    engine::Handle<engine::Transform> player;
    /// The arrow's look, with the properties "_Tiling" and "_Transparency".
    engine::Material* floorArrowMaterial = nullptr;

    template <class V> void Fields(V& v)
    {
        v("floorArrow", floorArrow);
        v("arrowMesh", arrowMesh);
        v("player", player);
        v("floorArrowMaterial", floorArrowMaterial);
        v("IsArrowActive", _isArrowActive);
        v("Transparency", _shownTransparency);
    }

    /// Fades the arrow in, unless it is shown.
    void ShowArrow();
    /// Fades the arrow out, unless it is hidden.
    void HideArrow();
    /// Points at another target (null keeps the arrow where it last stood).
    void UpdateTarget(engine::Transform* target);

    /// Whether the arrow is shown.
    bool IsArrowActive() const { return _isArrowActive; }
    /// What the arrow points at, or null.
    engine::Transform* Target() const { return _target.Get(); }
    /// The transparency the material was last given.
    float ShownTransparency() const { return _shownTransparency; }
    /// The arrow's own material copy, or null before start.
    engine::Material* ArrowMaterial() const { return _material; }

    /// Gives the renderer its own copy of the material.
    void Start() override;
    /// Follows the target and the player.
    void LateUpdate() override;
    /// Ends the running fade.
    void OnDestroy() override;

private:
    void Fade(float from, float to, float seconds);
    void Apply();

    engine::Material* _material = nullptr;
    engine::Handle<engine::Transform> _target;
    engine::TweenHandle _timedTween;
    float _floorArrowTransparency = 1.0f;
    float _floorArrowTimedTransparency = 1.0f;
    float _shownTransparency = 0.0f;
    bool _isArrowActive = false;
};

} // namespace QuestSystem
