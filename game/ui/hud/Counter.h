#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/GameScreen.h"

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

/// The army-size counter: "booked/maximum", red when the army is full.
class ArmySizeCounter : public Counter
{
    SILK_TYPE(ArmySizeCounter)

    template <class V> void Fields(V& v) { Counter::Fields(v); }

    /// Takes the next pair of tween ids (they keep growing across scene loads).
    void Awake() override;
    /// Shows an army-size text with a pop.
    void SetCounter(const std::string& value);
    /// The red flash of a full army.
    void ArmyLimitAchieved();

private:
    static inline int32_t _idCounter = 0;
};

} // namespace UI::Counters
