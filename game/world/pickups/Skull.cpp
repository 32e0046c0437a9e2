/*
 * Collects a skull by flying it to the experience bar in the camera's space. PickUp raises the
 * shared effects, attaches the skull to the camera and starts the tween; Arrive undoes the
 * attachment, returns the skull and pays the experience. Both the throw and this flight use
 * _isInJump, so a touch during either is ignored.
 */
#include "game/world/pickups/Skull.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/IExperienceTarget.h"
#include "game/core/sound/AudioManager.h"
#include "game/world/units/ExperienceController.h"
#include "game/world/units/UnitsManager.h"

namespace PickupObjects
{

SILK_REGISTER_COMPONENT(Skull);

void Skull::Init()
{
    // A skull never flies to the player: it is collected by touch only.
}

ExperienceController* Skull::Experience() const
{
    UnitsManager* units = UnitsManager::Of(GetWorld());
    engine::Component* spider = units ? units->player.Get() : nullptr;
    return spider ? spider->GetGameObject().GetComponent<ExperienceController>() : nullptr;
}

void Skull::PickUp(const engine::Vector3&)
{
    if (_isInJump) return;
    PickUpCommon();
    engine::Transform& transform = GetTransform();
    _parent = transform.Parent();
    _isInJump = true;
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    engine::Handle<Skull> self(this);
    if (!camera)
    {
        // With no camera there is nothing to fly to, so the experience is paid at once.
        Arrive();
        return;
    }
    transform.SetParent(&camera->GetTransform(), true);
    const IExperienceTarget* bar = engine::SingleInstances::Of(GetWorld()).Get<IExperienceTarget>();
    // The end is in the camera's local space, so the flight stays aimed at the bar while the
    // camera moves. Without a bar it ends at the camera itself.
    const engine::Vector3 end =
        bar ? camera->GetTransform().InverseTransformPoint(bar->GetProgressWorldPosition())
            : engine::Vector3(0, 0, 0);
    engine::TweenManager::Of(GetWorld())
        .LocalMove(transform, end, FLIGHT_DURATION)
        .OnComplete(
            [self]
            {
                if (Skull* skull = self.Get()) skull->Arrive();
            });
}

void Skull::Arrive()
{
    _isInJump = false;
    GetTransform().SetParent(_parent.Get(), true);
    // Count and position are read before GiveToProvider, after which the piece belongs to the pool
    // and may be reused. The count goes back to 1 for its next use.
    const int count = _count;
    _count = 1;
    const engine::Vector3 at = GetTransform().Position();
    GiveToProvider();
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::PickUp, at);
    if (ExperienceController* experience = Experience()) experience->Add(count);
}

} // namespace PickupObjects
