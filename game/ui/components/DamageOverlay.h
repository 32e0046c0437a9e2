#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace UI
{

/// The full-screen flash of a hit: the overlay image shows at full alpha and fades out; a flash asked for
/// while one runs is ignored.
class DamageOverlay : public engine::Component
{
    SILK_TYPE(DamageOverlay)

    /// The flashed image.
    engine::Handle<engine::Image> overlayImage;

    template <class V> void Fields(V& v) { v("overlayImage", overlayImage); }

    /// Shows the overlay and fades it out over `duration` seconds (ease-in sine), switching it off at the end
    /// with `withDisable`. Ignored while a flash runs.
    void Impact(float duration, bool withDisable);
    /// Whether a flash runs.
    bool IsVisible() const { return _isVisible; }

private:
    bool _isVisible = false;
};

} // namespace UI
