#pragma once

#include "engine/object/Handle.h"

#include <span>

namespace Zones::Camps
{

class CampStructure;

/// The floating panel over a camp that lists the rewards of its core buildings, as the camp drives it
/// without depending on the interface.
class IRewardPanel
{
public:
    virtual ~IRewardPanel() = default;
    /// Shows the panel.
    virtual void ShowPanel() = 0;
    /// Lists every reward entry of the buildings, in order (the list shown before is cleared).
    virtual void SetData(std::span<const engine::Handle<CampStructure>> buildings) = 0;
    /// Takes the first heal potion off the list.
    virtual void RemovePotionReward() = 0;
    /// Empties the list.
    virtual void ClearRewardElements() = 0;
    /// Empties the list and hides the panel.
    virtual void DisablePanel() = 0;
};

} // namespace Zones::Camps
