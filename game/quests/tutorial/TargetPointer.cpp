/*
 * Keeps the floor arrow lying between the player and a target. LateUpdate stands this object at
 * the target, stretches the arrow to the distance and turns it to the player. Opacity is a product
 * of two factors, a timed one that the show and hide tweens drive and one from the distance, and
 * Apply combines them so that neither overwrites the other. Nothing is followed or redrawn by
 * LateUpdate while the arrow is hidden.
 */
#include "game/quests/tutorial/TargetPointer.h"

#include "engine/math/Mathf.h"
#include "engine/render/MaterialStore.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace QuestSystem
{

SILK_REGISTER_COMPONENT(TargetPointer);

namespace
{
const int s_tiling = engine::Shader::PropertyToID("_Tiling");
const int s_transparency = engine::Shader::PropertyToID("_Transparency");
} // namespace

void TargetPointer::Start()
{
    engine::Renderer* mesh = arrowMesh.Get();
    if (!mesh) return;
    engine::MaterialStore& store = GetWorld().Service<engine::MaterialStore>();
    // Without floorArrowMaterial the renderer's present material is used, and the tiling and
    // transparency are written to that one.
    _material = floorArrowMaterial ? store.CreateCopy(*floorArrowMaterial, mesh) : mesh->GetMaterial();
    if (_material && floorArrowMaterial) mesh->SetSharedMaterial(_material);
    Apply();
}

void TargetPointer::Fade(float from, float to, float seconds)
{
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // Ends the previous fade so that two tweens never write the timed factor together. The new
    // fade starts at its own first value, wherever the old one had got to.
    _timedTween.Kill();
    _floorArrowTimedTransparency = from;
    engine::Handle<TargetPointer> self(this);
    _timedTween = tweens.Value<float>(from, to, seconds,
                                      [self](float value)
                                      {
                                          if (TargetPointer* pointer = self.Get())
                                          {
                                              pointer->_floorArrowTimedTransparency = value;
                                              pointer->Apply();
                                          }
                                      })
                      .SetTarget(this);
}

void TargetPointer::ShowArrow()
{
    if (_isArrowActive) return;
    _isArrowActive = true;
    Fade(0.0f, 1.0f, SHOW_FADE);
    GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

void TargetPointer::HideArrow()
{
    if (!_isArrowActive) return;
    _isArrowActive = false;
    Fade(1.0f, 0.0f, HIDE_FADE);
    GetTransform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
}

void TargetPointer::UpdateTarget(engine::Transform* target)
{
    // A null target keeps the previous handle.
    if (target && target != _target.Get()) _target = engine::Handle<engine::Transform>(target);
}

void TargetPointer::LateUpdate()
{
    if (!_isArrowActive) return;
    const engine::Transform* playerRoot = player.Get();
    if (!playerRoot) return;
    const engine::Vector3 from = playerRoot->Position();
    engine::Transform& self = GetTransform();
    if (const engine::Transform* target = _target.Get())
    {
        const engine::Vector3 at = target->Position();
        // Taking the player's height makes the distance below purely horizontal. With the target
        // gone, the last position stays in use.
        self.SetPosition(engine::Vector3(at.x, from.y, at.z));
    }
    const float distance = (self.Position() - from).Magnitude();
    // At distance 3.5 this gives (3.5 - 2) / 3 = 0.5; up to 2 it is 0, from 5 on it is 1.
    _floorArrowTransparency = engine::Mathf::Clamp01((distance - NEAR_DISTANCE) / FADE_LENGTH);
    if (engine::Transform* arrow = floorArrow.Get())
    {
        arrow->SetLocalScale(engine::Vector3(ARROW_WIDTH, 1.0f, distance));
        const engine::Vector3 tail = from + engine::Vector3(0.0f, PLAYER_RAISE, 0.0f);
        // Standing on the target there is no direction to turn to.
        if ((tail - arrow->Position()).SqrMagnitude() > 1e-8f) arrow->LookAt(tail);
    }
    if (_material) _material->SetVector(s_tiling, engine::Vector4(1.0f, distance, 0.0f, 0.0f));
    Apply();
}

void TargetPointer::Apply()
{
    _shownTransparency = _floorArrowTimedTransparency * _floorArrowTransparency;
    if (_material) _material->SetFloat(s_transparency, _shownTransparency);
}

void TargetPointer::OnDestroy()
{
    _timedTween.Kill();
}

} // namespace QuestSystem
