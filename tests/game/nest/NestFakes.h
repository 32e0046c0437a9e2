/*
 * Replaces the parts of the running game that the nest looks up, so its components can be tested
 * without a real session or button. On Awake each fake registers itself in the world's single
 * instances under the game interfaces it implements, and the code under test finds it there. Tests
 * set the public fields to steer what is read, and check them afterwards to see what was asked.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/core/IHoleAdButton.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/IQuestGate.h"

namespace silk::test
{

/// The running game as the nest reads it, with counts, quest position and level set by the test.
class FakeSession : public engine::Component,
                    public IGameSession,
                    public IQuestGate,
                    public IPlayerLevelSource
{
    SILK_TYPE(FakeSession)
public:
    int32_t meat = 0;
    int32_t mutagen = 0;
    int32_t potions = 0;
    int32_t level = 1;
    IDPairValue position{1, 0};
    int32_t global = 0;
    bool paused = false;
    bool initialized = true;
    // Counts requests to pause, not to resume, so a test can tell one pause from two even after
    // the game runs again.
    int pauses = 0;

    void Awake() override
    {
        engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
        // One object answers for three interfaces, and each is registered separately so that it
        // can be looked up by its own type.
        instances.Provide<IGameSession>(*this);
        instances.Provide<IQuestGate>(*this);
        instances.Provide<IPlayerLevelSource>(*this);
    }
    bool Initialized() const override { return initialized; }
    void ChangeHealPotionsCount(int32_t delta) override { potions += delta; }
    int32_t Meat() const override { return meat; }
    int32_t Mutagen() const override { return mutagen; }
    // Changes the number without raising meatChanged; a test whose listeners must hear of it
    // raises the event itself.
    void ChangeMeat(int32_t delta) override { meat += delta; }
    void ChangeMutagen(int32_t delta) override { mutagen += delta; }
    void PauseGame(bool pause) override
    {
        paused = pause;
        if (pause) ++pauses;
    }
    bool GamePaused() const override { return paused; }
    // Code that asks this session for the events manager gets null.
    EventsManager* Events() const override { return nullptr; }
    IDPairValue IDPair() const override { return position; }
    int32_t GlobalIndex() const override { return global; }
    bool IsQuestslineInitalized() const override { return true; }
    int32_t PlayerLevel() const override { return level; }
    engine::Event<>& MeatCountChanged() override { return meatChanged; }
    engine::Event<>& MutagenCountChanged() override { return mutagenChanged; }
    void Save(bool) override {}
    engine::Event<> meatChanged;
    engine::Event<> mutagenChanged;
};

/// The hole's button, recording what the hole asks of it. A hide may be refused as during the button's
/// show animation.
class FakeHoleButton : public engine::Component, public Nest::Hole::IHoleAdButton
{
    SILK_TYPE(FakeHoleButton)
public:
    engine::Event<> click;
    bool active = false;
    bool bonusTimer = false;
    int refuseHides = 0;
    int hideCalls = 0;
    // Stays at -1 until UpdateTimer is first called.
    float lastTime = -1.0f;
    bool lastWasButtonTimer = false;

    void Awake() override
    {
        engine::SingleInstances::Of(GetWorld()).Provide<Nest::Hole::IHoleAdButton>(*this);
    }
    engine::Event<>& OnButtonClick() override { return click; }
    void ShowButton() override { active = true; }
    void HideButton() override
    {
        // Counted before the refusal: with refuseHides at 5, five calls leave the button up and
        // the sixth takes it down, giving hideCalls 6.
        ++hideCalls;
        if (refuseHides > 0)
        {
            --refuseHides;
            return;
        }
        active = false;
    }
    bool IsActive() const override { return active; }
    void UpdateTimer(float seconds, bool isButtonTimer) override
    {
        lastTime = seconds;
        lastWasButtonTimer = isButtonTimer;
    }
    void ShowBonusTimer() override { bonusTimer = true; }
    void HideBonusTimer() override { bonusTimer = false; }
    void SetPosition(float, float) override {}
};

} // namespace silk::test
