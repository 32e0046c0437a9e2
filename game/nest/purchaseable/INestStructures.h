#pragma once

#include <cstdint>

namespace engine
{
class Transform;
}

namespace Nest::Purchaseable
{

class IPurchasingArea;

/// The nest's bought structures as the tutorial and the build quests see them: which egg places and tower
/// places are still locked, the unlock the nest quest opens, and the ovipositor's purchasing area. The nest's
/// purchasing controllers provide it in the world's single instances.
class INestStructures
{
public:
    virtual ~INestStructures() = default;
    /// Whether the egg place at index is still to be bought (true for an index that does not exist).
    virtual bool IsEggPlaceLocked(int32_t index) const = 0;
    /// Whether the tower place at index is still to be bought (true for an index that does not exist).
    virtual bool IsTowerPlaceLocked(int32_t index) const = 0;
    /// Where the tower place at index stands, or null when there is none.
    virtual const engine::Transform* TowerPlace(int32_t index) const = 0;
    /// The egg places' unlock that the nest-building quest opens.
    virtual void TutorialUnlockEggPlaces() = 0;
    /// The ovipositor's purchasing area, or null when the nest has none.
    virtual IPurchasingArea* OvipositorArea() = 0;
};

} // namespace Nest::Purchaseable
