#pragma once

#include "engine/object/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/nest/cages/Cage.h"

#include <string>
#include <vector>

namespace Spiders
{
class Spider;
namespace Data
{
class SpiderModel;
}
} // namespace Spiders

namespace Cages
{

namespace Items
{
class CagedSpider;
}

/// A cage with a spider of a kind the player has not unlocked yet (or the last candidate kind). Opened, its
/// walls fall and the spider steps out into the army.
class SpiderCage : public Cage
{
    SILK_TYPE(SpiderCage)

    /// Seconds from the opening until the spider steps out.
    static constexpr float RELEASE_DELAY = 1.0f;

    /// The burst where the spider stands when the cage opens.
    engine::Handle<engine::ParticleSystem> rewardFX;
    /// The roof.
    engine::Handle<engine::Transform> top;
    /// The walls that fall.
    std::vector<engine::Handle<engine::Transform>> walls;
    /// The candidate kinds, in order (the last is the fallback).
    std::vector<Spiders::Data::SpiderModel*> models;
    /// One shown spider per kind.
    std::vector<engine::Handle<Items::CagedSpider>> spiders;

    template <class V> void Fields(V& v)
    {
        v("rewardFX", rewardFX);
        v("top", top);
        v("walls", walls);
        v("models", models);
        v("spiders", spiders);
    }

    /// The kind's icon ("" without a kind).
    std::string SpiderIcon() const;
    /// The kind in the cage, or null.
    Spiders::Data::SpiderModel* CurrentModel() const { return _currentModel; }
    /// The spider released, or null.
    Spiders::Spider* CurrentSpider() const;

    /// Remembers each wall's yaw (the opening tips the walls over).
    void Awake() override;
    /// Chooses the kind and shows its spider.
    void OnSpawn() override;
    /// Forgets the kind and puts the cage back together.
    void OnDespawn() override;
    /// Opens the cage; the spider steps out a second later and the cage ends with the reward.
    void GetReward() override;

private:
    void ReleaseSpider();
    void HideModels();

    std::vector<float> wallYaws;
    Spiders::Data::SpiderModel* _currentModel = nullptr;
    engine::Handle<engine::Component> _currentSpider;
    engine::Handle<engine::Transform> _cageSpider;
};

} // namespace Cages
