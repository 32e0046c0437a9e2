#pragma once

namespace engine
{
class Transform;
}
namespace Spiders::Data
{
class SpiderModel;
}

namespace Nest::Eggs::Havens
{

/// An egg place as the planting spider sees it (the place's haven wrapper implements it).
class IEggHaven
{
public:
    virtual ~IEggHaven() = default;
    /// The place's transform.
    virtual engine::Transform& HavenTransform() = 0;
    /// Gives the place's egg the kind it grows into.
    virtual void SetTargetSpider(Spiders::Data::SpiderModel* model) = 0;
    /// Lays the egg (`planted`: by the player, which books its army places).
    virtual void SpawnEgg(bool planted) = 0;
};

} // namespace Nest::Eggs::Havens
