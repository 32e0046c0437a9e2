/*
 * Shows a camp's rewards as a row of pooled elements on a panel that floats over the camp. Awake
 * moves the panel from the camp to the shared canvas container and hides it; SetData fills it,
 * ShowPanel reveals it and LateUpdate keeps it in place. Elements are borrowed from the pool
 * Other, and _rewardElements records which ones must go back.
 */
#include "game/ui/camps/RewardPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pooling/PoolManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/camps/CampRewardElement.h"
#include "game/world/zones/Camp.h"

#include <algorithm>

namespace Zones::Camps::UI
{

SILK_REGISTER_COMPONENT(RewardPanel);

using PickupObjects::Providers::RewardType;

void RewardPanel::Awake()
{
    engine::Transform& transform = GetTransform();
    engine::Transform* parent = transform.Parent();
    // Taken before the reparenting below, after which the parent would be the canvas container and
    // not the camp.
    _followTarget = engine::Handle<engine::Transform>(parent);
    engine::GameObject& object = GetGameObject();
    if (parent) object.SetName(object.Name() + " " + parent->GetGameObject().Name());
    UIManager* ui = UIManager::Instance();
    if (ui && ui->CampsRewardsContainer())
    {
        transform.SetParent(ui->CampsRewardsContainer(), false);
        // Undoes any scale the panel was authored with under its camp.
        transform.SetLocalScale(engine::Vector3::One);
        _movedToCanvas = true;
    }
    object.SetActive(false);
}

void RewardPanel::LateUpdate()
{
    if (!_followTarget.Get())
    {
        // Its camp is gone: nothing is left to show over.
        ClearRewardElements();
        GetWorld().Destroy(&GetGameObject());
        return;
    }
    Follow();
}

void RewardPanel::Follow()
{
    UIManager* ui = UIManager::Instance();
    engine::Transform* target = _followTarget.Get();
    engine::RectTransform* rect = GetGameObject().GetComponent<engine::RectTransform>();
    // A panel that never reached the canvas stays where its parent puts it, because canvas
    // coordinates mean nothing there.
    if (!_movedToCanvas || !ui || !target || !rect) return;
    rect->SetAnchoredPosition(ui->WorldToCanvasPosition(target->Position()) + followOffset);
}

void RewardPanel::ShowPanel()
{
    GetGameObject().SetActive(true);
    // Places the panel at once, so it does not appear at its last position until the next
    // LateUpdate.
    Follow();
}

void RewardPanel::SetData(std::span<const engine::Handle<CampStructure>> buildings)
{
    // Runs before the pool check, so a repeated call replaces the rewards instead of adding to
    // them.
    ClearRewardElements();
    PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance();
    engine::Transform* list = container.Get();
    if (!pools) return;
    if (list) list->SetLocalRotation(engine::Quaternion::Identity);
    for (const engine::Handle<CampStructure>& handle : buildings)
    {
        const CampStructure* building = handle.Get();
        if (!building) continue;
        // Gives one element per provider entry without merging equal kinds: two buildings with two
        // entries each make four elements.
        for (const ProviderSettings& entry : building->providers)
        {
            CampRewardElement* element = pools->GetItem<CampRewardElement>(PoolingSystem::PoolType::Other);
            // When the pool hands out nothing, filling stops and the elements already placed stay.
            if (!element) return;
            element->SetData(entry.type, entry.rewardCount);
            engine::Transform& placed = element->GetTransform();
            if (list) placed.SetParent(list, false);
            // Pooled elements are reused, so scale and rotation are reset after the move to the
            // new parent.
            placed.SetLocalScale(engine::Vector3::One);
            placed.SetLocalRotation(engine::Quaternion::Identity);
            _rewardElements.emplace_back(element);
        }
    }
}

void RewardPanel::RemovePotionReward()
{
    auto potion = std::find_if(_rewardElements.begin(), _rewardElements.end(),
                               [](const engine::Handle<CampRewardElement>& element)
                               { return element.Get() && element->Type == RewardType::HealPotion; });
    if (potion == _rewardElements.end()) return;
    // Read before the erase, which invalidates the iterator. Only the first potion is removed per
    // call.
    CampRewardElement* element = potion->Get();
    _rewardElements.erase(potion);
    if (PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance())
        pools->ReturnToPool<CampRewardElement>(PoolingSystem::PoolType::Other, element);
}

void RewardPanel::ClearRewardElements()
{
    PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance();
    for (const engine::Handle<CampRewardElement>& handle : _rewardElements)
        if (CampRewardElement* element = handle.Get(); element && pools)
            pools->ReturnToPool<CampRewardElement>(PoolingSystem::PoolType::Other, element);
    _rewardElements.clear();
}

void RewardPanel::DisablePanel()
{
    // The elements go back to the pool here, so SetData has to run again before the panel next
    // shows any rewards.
    ClearRewardElements();
    GetGameObject().SetActive(false);
}

} // namespace Zones::Camps::UI
