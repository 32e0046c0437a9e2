/*
 * Holds what the sold structures share: clearing the lock on purchase, finding the controller
 * above an area, and the grow-in effect with its optional sound.
 */
#include "game/nest/purchaseable/PurchaseableObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/sound/AudioManager.h"
#include "game/nest/purchaseable/PurchasingArea.h"
#include "game/nest/purchaseable/PurchasingController.h"

namespace Nest::Purchaseable
{

void PurchaseableObject::Purchase(PurchasingArea*, bool)
{
    IsLocked = false;
}

PurchasingController* PurchaseableObject::ControllerOf(PurchasingArea* area)
{
    return area ? area->GetGameObject().GetComponentInParent<PurchasingController>() : nullptr;
}

void PurchaseableObject::ShowWithAnimation(engine::Transform& body, bool withSound)
{
    body.GetGameObject().SetActive(true);
    // Scale 0 is set at once because the tween waits 0.3 s first; the body would otherwise stand
    // at full size during the pause. Growth ends, and the sound plays, at about 0.6 s.
    body.SetLocalScale(engine::Vector3(0, 0, 0));
    engine::Handle<PurchaseableObject> self(this);
    engine::TweenManager::Of(GetWorld())
        .Scale(body, engine::Vector3(1, 1, 1), SHOW_DURATION)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(SHOW_DURATION)
        .OnComplete(
            [self, withSound]
            {
                // The object can be gone by the time the tween ends, so it is reached through a
                // handle and not through this.
                const PurchaseableObject* built = self.Get();
                if (!withSound || !built) return;
                if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
                    audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::BuildingTower,
                                       built->GetTransform().Position());
            });
}

} // namespace Nest::Purchaseable
