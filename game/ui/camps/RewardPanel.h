#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/world/zones/IRewardPanel.h"

#include <span>
#include <vector>

namespace Zones::Camps::UI
{

class CampRewardElement;

/// The panel over a camp listing what its core buildings pay: made with its camp, it moves under the
/// interface's camp-rewards container and follows the camp on the canvas; its elements come from the pool
/// Other and go back there whenever the list is cleared.
class RewardPanel : public engine::Component, public IRewardPanel
{
    SILK_TYPE(RewardPanel)

    /// Where its elements go.
    engine::Handle<engine::Transform> container;
    /// Canvas units between the camp's point and the panel.
    engine::Vector2 followOffset{0.0f, 80.0f};

    template <class V> void Fields(V& v)
    {
        v("container", container);
        v("followOffset", followOffset);
    }

    void ShowPanel() override;
    /// One element per reward entry of each building, in order, after the old ones went back to the pool.
    void SetData(std::span<const engine::Handle<CampStructure>> buildings) override;
    void RemovePotionReward() override;
    /// Every element back to the pool.
    void ClearRewardElements() override;
    void DisablePanel() override;

    /// The elements shown, in order.
    const std::vector<engine::Handle<CampRewardElement>>& RewardElements() const { return _rewardElements; }
    /// What it follows (its parent in the camp when it was made), or null once that is gone.
    engine::Transform* FollowTarget() const { return _followTarget.Get(); }

    /// Takes its parent as the point to follow, moves under the camp-rewards container and hides.
    void Awake() override;
    /// Follows its camp; once the camp is gone it gives its elements back and goes too.
    void LateUpdate() override;

private:
    void Follow();

    engine::Handle<engine::Transform> _followTarget;
    std::vector<engine::Handle<CampRewardElement>> _rewardElements;
    bool _movedToCanvas = false;
};

} // namespace Zones::Camps::UI
