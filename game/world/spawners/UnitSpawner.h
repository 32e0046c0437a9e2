#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"

class UnitsManager;

namespace engine
{
class Transform;
}

namespace Spawners
{

/// Something that puts things into the world when told to.
class ISpawner
{
public:
    virtual ~ISpawner() = default;
    /// Spawns by the spawner's own rule.
    virtual void Spawn() = 0;
};

/// A spawner a camp switches on when it appears.
class IUnitSpawner
{
public:
    virtual ~IUnitSpawner() = default;
    /// The camp's start signal.
    virtual void Enable() = 0;
};

/// The base of the spawners of humans and scorpions: they set units down at a random point of a ring
/// around themselves, taken from the units registry, once the game has loaded.
class UnitSpawner : public engine::Component, public ISpawner, public IUnitSpawner
{
    SILK_TYPE(UnitSpawner)

    /// Whether Init has run.
    bool IsInitialized() const { return isInitialized; }

    /// Runs Init.
    void Start() override;
    /// The camp's start signal; the base does nothing.
    void Enable() override {}

    /// A point of the ring between `minRadius` and `maxRadius` around `center`, at a uniform angle and a
    /// uniform radius.
    static engine::Vector3 RingPoint(const engine::Vector3& center, float minRadius, float maxRadius);

protected:
    /// Runs once: the transform and the scene's units registry.
    virtual void Init();
    /// Whether the loading scene is gone and the pools are filled.
    bool GameLoaded() const;
    /// The player's level (0 while nothing knows it).
    int PlayerLevel() const;
    /// The registry, or null.
    UnitsManager* Units() const;

    bool isInitialized = false;
    engine::Transform* _transform = nullptr;
    engine::Handle<UnitsManager> unitsManager;
};

} // namespace Spawners
