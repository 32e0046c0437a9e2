#pragma once

namespace engine
{
class GameObject;
}

/// Can be set burning by the torch bearers: spiders, webs, towers and eggs. Each owner runs its own fire;
/// a burning structure takes its fire damage every interval until 3 s have passed or it is dead.
class IBurnable
{
public:
    virtual ~IBurnable() = default;

    /// The owner's fire effect object (null when it has none).
    virtual engine::GameObject* FireParticle() const = 0;
    /// Whether it is burning now.
    virtual bool IsBurning() const = 0;
    /// Sets it burning.
    virtual void Burning() = 0;
    /// Puts the fire out.
    virtual void StopBurning() = 0;
};
