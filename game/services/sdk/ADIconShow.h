#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"

/// The publisher template's ad-icon switch: each time it is enabled it shows `switchOn` when the host's
/// custom switch "vlogo" is exactly "0" or an ad bypass is on, and `switchOff` otherwise.
class ADIconShow : public engine::Component
{
    SILK_TYPE(ADIconShow)

public:
    /// Shown when the ad icon is on; may be absent.
    engine::Handle<engine::GameObject> switchOn;
    /// Shown when the ad icon is off; may be absent.
    engine::Handle<engine::GameObject> switchOff;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("switchOn", switchOn);
        v("switchOff", switchOff);
    }

    /// Asks the host's switch and shows the matching object.
    void OnEnable() override;
};
