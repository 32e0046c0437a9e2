/*
 * A ticket balance for tests that registers itself with its world on Awake, so code looking up
 * IRVTickets there reads and changes this count.
 */
#pragma once

#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IRVTickets.h"

namespace silk::test
{

/// The player's ad-skip tickets, set by the test; every change is announced.
class FakeTickets : public engine::Component, public IRVTickets
{
    SILK_TYPE(FakeTickets)
public:
    int32_t count = 0;
    engine::Event<> changed;
    void Awake() override { engine::SingleInstances::Of(GetWorld()).Provide<IRVTickets>(*this); }
    int32_t HopletsRVTickets() const override { return count; }
    void ChangeHopletsRVTickets(int32_t delta) override
    {
        // Nothing stops the balance at zero, and listeners run after the addition, so they read
        // the new count.
        count += delta;
        changed.Raise();
    }
    engine::Event<>& HopletsRVTicketsCountChanged() override { return changed; }
};

} // namespace silk::test
