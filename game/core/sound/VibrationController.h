#pragma once

#include "engine/assets/SettingsAsset.h"

#include <string>

namespace Scriptable
{

/// The vibration switch ("vibration-value" in the preferences store: 1 on, 0 off, missing counts as on)
/// and the short pulse the player's actions, pickups and the hole ask for.
class VibrationController : public engine::SettingsAsset
{
    SILK_TYPE(VibrationController)

    /// The switch's key.
    std::string saveKey = "vibration-value";

    /// Authored fields.
    template <class V> void Fields(V& v) { v("saveKey", saveKey); }

    /// True when the stored switch is 1 (missing counts as 1).
    bool IsOn() const;
    /// Stores the switch (1 on, 0 off); not flushed.
    void SaveValue(bool isOn);
    /// One default pulse of the device, while the switch is on.
    void Vibrate();
};

} // namespace Scriptable
