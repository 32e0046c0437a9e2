/*
 * Flashes an image at full alpha and fades it out. A flag goes up when the flash starts and comes
 * down in the fade's kill callback, and hits arriving in between return early.
 */
#include "game/ui/components/DamageOverlay.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/util/TweenExtensions.h"

namespace UI
{

SILK_REGISTER_COMPONENT(DamageOverlay);

void DamageOverlay::Impact(float duration, bool withDisable)
{
    engine::Image* image = overlayImage.Get();
    if (_isVisible || !image) return;
    image->GetGameObject().SetActive(true);
    _isVisible = true;
    Extensions::TweenExtensions::SetAlpha(*image, 1.0f);
    engine::TweenManager::Of(GetWorld()).KillByTarget(image);
    // The callbacks hold handles because the component or the image may be destroyed before the
    // fade ends.
    engine::Handle<DamageOverlay> self(this);
    engine::Handle<engine::Image> flashed(image);
    // Switching off hangs on completion, lowering the flag on the kill, so a fade that is cut
    // short leaves the image active.
    Extensions::TweenExtensions::AlphaTo(*image, 0.0f, duration)
        .SetEase(engine::Ease::InSine)
        .OnComplete(
            [flashed, withDisable]
            {
                if (engine::Image* live = flashed.Get(); live && withDisable) live->GetGameObject().SetActive(false);
            })
        // Also when the fade is cut short, so a later hit can flash again.
        .OnKill(
            [self]
            {
                if (DamageOverlay* overlay = self.Get()) overlay->_isVisible = false;
            });
}

} // namespace UI
