#pragma once

#include "engine/scene/Component.h"
#include "game/world/units/humans/HumanConfig.h"

#include <vector>

namespace Units
{

class Human;

/// A developer's way to people the world before the spawners do: in developer builds the key K takes the
/// next configuration's human from the registry and sets it down free on a ring around the player, and
/// `placeAtStart` humans are set down the same way once the game has loaded.
class DeveloperHumans : public engine::Component
{
    SILK_TYPE(DeveloperHumans)

    /// The configurations placed in turn.
    std::vector<HumanConfig*> configs;
    /// Radius of the ring around the player.
    float ringRadius = 14.0f;
    /// Humans set down once the game has loaded (developer builds only).
    int placeAtStart = 0;

    template <class V> void Fields(V& v)
    {
        v("configs", configs);
        v("ringRadius", ringRadius);
        v("placeAtStart", placeAtStart);
    }

    /// Sets down one human of the next configuration; returns it, or null when none could be taken.
    Human* PlaceNext();
    /// How many humans it has set down.
    int Placed() const { return placed; }

    /// The key, and the humans placed at start.
    void Update() override;

private:
    int next = 0;
    int placed = 0;
    bool startDone = false;
};

} // namespace Units
