#pragma once

#include "engine/scene/Component.h"

/// The publisher template's game-menu reporter: when its object is destroyed it reports a showing of the
/// game menu to the ad manager, which starts the interstitials' pacing.
class DestroyScript : public engine::Component
{
    SILK_TYPE(DestroyScript)

public:
    /// Declared fields (none).
    template <class V> void Fields(V&) {}

    /// Reports the game menu to a live ad manager.
    void OnDestroy() override;

    /// Reports the game menu to the ad manager when one is live; none is made for it, as this runs while
    /// objects are going away (scene changes, the end of the game).
    static void ReportGameMenu();
};
