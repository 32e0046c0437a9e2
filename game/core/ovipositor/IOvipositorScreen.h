#pragma once

#include "game/core/saves/SpiderType.h"

class HealthHandler;

namespace Nest::Ovipositor
{

/// One of the ovipositor's havens as the egg-laying screen shows it.
struct HavenView
{
    /// Whether the ovipositor has a haven of that ID.
    bool exists = false;
    /// Not yet bought.
    bool locked = true;
    /// An egg with a kind occupies it.
    bool occupied = false;
    /// The egg's kind.
    Spiders::Data::SpiderType kind = Spiders::Data::SpiderType::Child;
    /// Seconds left to hatching.
    float cooldown = 0.0f;
    /// The egg's health.
    ::HealthHandler* health = nullptr;
};

/// The ovipositor's havens as the egg-laying screen reads them (the ovipositor provides it in the world's
/// single instances).
class IOvipositorHavens
{
public:
    virtual ~IOvipositorHavens() = default;
    /// The haven of that ID.
    virtual HavenView Haven(int id) const = 0;
};

/// The egg-laying screen as the ovipositor opens it (the screen provides it in the world's single
/// instances).
class IOvipositorScreen
{
public:
    virtual ~IOvipositorScreen() = default;
    /// Makes the egg-laying screen current.
    virtual void Open() = 0;
};

} // namespace Nest::Ovipositor
