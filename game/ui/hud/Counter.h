#pragma once

#include "engine/event/Connection.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/screens/GameScreen.h"
#include "game/world/army/ArmyController.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{
class World;
} // namespace engine

namespace UI::Counters
{

/// What a HUD counter counts.
enum class CounterType : int32_t
{
    ArmySize = 0,
    Meat = 1,
    Mutagen = 2,
    HopletsRVTickets = 3,
};

/// A HUD counter: a number in a text and its shadow that pops when it changes; shown and hidden by the
/// restore and the quest line.
class Counter : public engine::Component
{
    SILK_TYPE(Counter)

    /// What the counter counts.
    CounterType Type = CounterType::Meat;
    /// The game screen (its purchase buttons follow some counters).
    engine::Handle<Screens::GameScreen> gameScreen;
    /// The number.
    engine::Handle<engine::Text> text;
    /// The number's shadow.
    engine::Handle<engine::Text> shadow;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("gameScreen", gameScreen);
        v("text", text);
        v("shadow", shadow);
    }

    /// The tween id of this counter's pop.
    int32_t SequenceID() const { return sequenceID; }
    /// Whether the counter is shown.
    bool IsVisible() const { return _isVisible; }
    /// The number shown now.
    const std::string& Shown() const;

    /// Shows the number of a count with a pop (it plays while the game is paused).
    void UpdateCounter(int32_t count);
    /// Switches the counter on with a scale-in, unless it is shown already.
    virtual void Show(bool withAnimation);
    /// Switches the counter off.
    virtual void Hide();
    /// The shared pop: scale up, the action, scale back, on unscaled time under one tween id.
    static void CounterScaleTween(engine::World& world, int32_t id, engine::Transform& target,
                                  std::function<void()> action);

protected:
    /// Writes a text to the number and its shadow.
    void SetTexts(const std::string& value);
    /// The pop's tween id.
    int32_t sequenceID = 0;

private:
    bool _isVisible = true;
};

/// The meat counter; the upgrades button shows and hides with it.
class MeatCounter : public Counter
{
    SILK_TYPE(MeatCounter)

    MeatCounter() { sequenceID = 1002001; }
    template <class V> void Fields(V& v) { Counter::Fields(v); }
    /// The counter, then the upgrades button and its arrow test.
    void Show(bool withAnimation) override;
    /// The upgrades button off, then the counter.
    void Hide() override;
};

/// The mutagen counter; the collection button shows and hides with it.
class MutagenCounter : public Counter
{
    SILK_TYPE(MutagenCounter)

    MutagenCounter() { sequenceID = 1002002; }
    template <class V> void Fields(V& v) { Counter::Fields(v); }
    /// The counter, then the collection button and its arrow test.
    void Show(bool withAnimation) override;
    /// The collection button off, then the counter.
    void Hide() override;
};

/// The ad-ticket counter (nothing shows or updates it).
class HopletsRVTicketsCounter : public Counter
{
    SILK_TYPE(HopletsRVTicketsCounter)

    HopletsRVTicketsCounter() { sequenceID = 1002008; }
    template <class V> void Fields(V& v) { Counter::Fields(v); }
};

/// The army-size counter: "booked/maximum", red when the army is full; a tap offers one more army place.
class ArmySizeCounter : public Counter
{
    SILK_TYPE(ArmySizeCounter)

    /// The tap that offers an army place.
    engine::Handle<engine::Button> button;
    /// The army's capacity book.
    ArmyController* armyController = nullptr;
    /// The dialog registry (the army-place offer).
    Dialogs::DialogsManager* dialogsManager = nullptr;
    /// The upgrades (the army-size step).
    PlayerProgress::IPlayerUpgrades* playerUpgrades = nullptr;

    template <class V> void Fields(V& v)
    {
        Counter::Fields(v);
        v("button", button);
        v("armyController", armyController);
        v("dialogsManager", dialogsManager);
        v("playerUpgrades", playerUpgrades);
    }

    /// Takes the next pair of tween ids (they keep growing across scene loads), wires the tap and follows
    /// the army's capacity.
    void Awake() override;
    /// Leaves the army's events and clears the tap.
    void OnDestroy() override;
    /// Shows an army-size text with a pop.
    void SetCounter(const std::string& value);
    /// The red flash of a full army.
    void ArmyLimitAchieved();
    /// Offers one more army place while the army-size upgrade has a level left.
    void BuySize();

protected:
    /// The army's events this counter listens to.
    engine::ConnectionSet armyConnections;

private:
    static inline int32_t _idCounter = 0;
};

/// A pooled house picture that flies from where army places were won to the top army counter.
class HouseIcon : public PoolingSystem::PoolableObject
{
    SILK_TYPE(HouseIcon)

    template <class V> void Fields(V&) {}
};

/// The army counter at the top of the game screen: each army place won flies a house to it, and the place
/// counts when its house arrives.
class TopArmySizeCounter : public ArmySizeCounter
{
    SILK_TYPE(TopArmySizeCounter)

    /// The pools that hold the house icons.
    PoolingSystem::PoolController* poolController = nullptr;
    /// Where the houses fly to.
    engine::Handle<engine::RectTransform> houseIcon;
    /// Seconds a house takes to grow and to shrink.
    float scaleDuration = 0.3f;
    /// Seconds a house waits before it flies, and between two houses.
    float pauseDuration = 1.0f;
    /// Seconds of the flight.
    float flyDuration = 0.5f;

    template <class V> void Fields(V& v)
    {
        ArmySizeCounter::Fields(v);
        v("poolController", poolController);
        v("houseIcon", houseIcon);
        v("scaleDuration", scaleDuration);
        v("pauseDuration", pauseDuration);
        v("flyDuration", flyDuration);
    }

    /// The base set-up, then follows the army's place increases.
    void Awake() override;
    /// Flies `count` houses one pauseDuration apart from `from` (a world point with fromWorld, else a
    /// canvas point); each arrival adds one place (increaseAdditionalSize) or re-announces the capacity.
    void ArmySizeIncrease(const engine::Vector3& from, int count, bool fromWorld, bool increaseAdditionalSize);
    /// Houses still in the air or waiting to fly.
    int PendingHouses() const { return pendingHouses; }

private:
    void FlyHouse(const engine::Vector3& from, bool fromWorld, bool increaseAdditionalSize);
    void Arrive(bool increaseAdditionalSize);

    int pendingHouses = 0;
};

} // namespace UI::Counters
