/*
 * Runs particle effects on a test world's clock and compares the counts and states they report
 * with what rate, lifetime and duration predict. Most tests take a stopped effect from one helper,
 * change its settings, play it and then advance time by an amount that avoids landing on an
 * emission or a death. Two notions are kept apart throughout: playing or stopped, which is the
 * effect's own state, and alive, which lasts as long as particles remain. Play counts and emitted
 * counts grow across replays, so the tests use them to tell a fresh start from a resume.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using silk::test::TestWorld;

namespace
{

// A blood effect: 10 particles a second living 1 s each, stopped until played.
struct ParticleWorld
{
    TestWorld tw;
    GameObject* holder = nullptr;
    ParticleSystem* blood = nullptr;

    ParticleWorld()
    {
        // The object is hidden before the component is added because play on awake is on by
        // default. Showing it first could start the effect before the settings below are in place.
        holder = tw.Create("Blood");
        holder->SetActive(false);
        blood = holder->AddComponent<ParticleSystem>();
        blood->SetPlayOnAwake(false);
        blood->SetEmissionRate(10.0f);
        blood->SetStartLifetime(1.0f);
        holder->SetActive(true);
    }
};

TEST(Particles, PlayEmitsAtTheRateAndStopLetsTheParticlesDie)
{
    ParticleWorld w;
    ParticleSystem& p = *w.blood;
    EXPECT_TRUE(p.IsStopped());
    EXPECT_FALSE(p.IsAlive());
    p.Play();
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_TRUE(p.IsEmitting());
    EXPECT_EQ(p.PlayCount(), 1);
    // 0.55 s at 10 a second makes 5.5, so 5 whole particles; none is a full second old yet.
    w.tw.AdvanceScaled(0.55);
    EXPECT_EQ(p.ParticleCount(), 5);
    w.tw.AdvanceScaled(1.0); // steady state: a lifetime's worth
    // Rate times lifetime gives 10. The tolerance of 1 covers a birth and a death falling on
    // different sides of a frame.
    EXPECT_NEAR(p.ParticleCount(), 10, 1);

    p.Play(); // already playing: nothing starts over
    EXPECT_EQ(p.PlayCount(), 1);
    p.Stop();
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsAlive());
    const int64_t emitted = p.EmittedCount();
    // Slightly more than one lifetime, so even a particle born just before the stop is gone.
    w.tw.AdvanceScaled(1.05);
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_FALSE(p.IsAlive());
    EXPECT_EQ(p.EmittedCount(), emitted);
    EXPECT_EQ(w.tw->Service<ParticleSimulation>().Count(), 0u); // a dead effect costs nothing per frame
}

TEST(Particles, StopAndClearRemovesEverythingAtOnce)
{
    ParticleWorld w;
    w.blood->Play();
    w.tw.AdvanceScaled(0.5);
    // Without live particles here, the zero after the clear would prove nothing.
    ASSERT_GT(w.blood->ParticleCount(), 0);
    w.blood->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(w.blood->ParticleCount(), 0);
    EXPECT_FALSE(w.blood->IsAlive());
}

TEST(Particles, StandStillAtTimeScaleZeroUnlessOnUnscaledTime)
{
    ParticleWorld w;
    ParticleSystem& p = *w.blood;
    p.Play();
    w.tw.AdvanceScaled(0.5);
    const int count = p.ParticleCount();
    const double cycle = p.CycleTime();
    w.tw->GetTime().SetTimeScale(0.0f);
    w.tw.Frames(60);
    EXPECT_EQ(p.ParticleCount(), count);
    // Exact equality on a double holds because a scale of zero adds nothing to the cycle.
    EXPECT_EQ(p.CycleTime(), cycle);
    EXPECT_TRUE(p.IsPlaying());

    p.SetUseUnscaledTime(true);
    // The scale is still zero, so the growth can come only from real time. The earlier particles
    // do not reach their 1 s lifetime in this half second, so new ones raise the count.
    w.tw.AdvanceReal(0.5);
    EXPECT_GT(p.ParticleCount(), count);
}

TEST(Particles, AOneShotBurstPlaysOutAndStopsByItself)
{
    ParticleWorld w;
    ParticleSystem& p = *w.blood;
    p.SetLooping(false);
    p.SetDuration(0.5f);
    p.SetEmissionRate(0.0f);
    p.SetBurstCount(20);
    p.Play();
    // The burst comes out within Play itself, before any frame has run.
    EXPECT_EQ(p.ParticleCount(), 20);
    // Past the 0.5 s duration but short of the 1 s lifetime: emission is over while the burst is
    // still visible.
    w.tw.AdvanceScaled(0.7);
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsPlaying()); // still showing its particles
    w.tw.AdvanceScaled(0.4);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsStopped());
    p.Play();
    EXPECT_EQ(p.PlayCount(), 2);
    // The emitted total is not reset by a replay: 20 from each of the two bursts.
    EXPECT_EQ(p.EmittedCount(), 40);
}

TEST(Particles, LoopingBurstsAtEveryCycleAndTheMaximumHolds)
{
    ParticleWorld w;
    ParticleSystem& p = *w.blood;
    p.SetDuration(1.0f);
    p.SetEmissionRate(0.0f);
    p.SetBurstCount(3);
    // Lifetimes far longer than the test keep deaths out of the counts.
    p.SetStartLifetime(10.0f);
    p.SetMaxParticles(7);
    p.Play();
    w.tw.AdvanceScaled(1.01);
    EXPECT_EQ(p.ParticleCount(), 6);
    // Bursts at 0 s and 1 s gave 6. The third would make 9, but the maximum of 7 leaves room for
    // one, and the emitted total counts just that one.
    w.tw.AdvanceScaled(1.0);
    EXPECT_EQ(p.ParticleCount(), 7);
    EXPECT_EQ(p.EmittedCount(), 7);
    p.SetMaxParticles(2); // the newest that fit are kept
    p.Emit(1);
    EXPECT_EQ(p.ParticleCount(), 2);
    p.SetMaxParticles(-5);
    EXPECT_EQ(p.MaxParticles(), 0);
    p.SetMaxParticles(1 << 30);
    EXPECT_EQ(p.MaxParticles(), ParticleSystem::MAX_PARTICLES_LIMIT);
}

TEST(Particles, PauseHoldsAndPlayGoesOn)
{
    ParticleWorld w;
    ParticleSystem& p = *w.blood;
    p.Play();
    w.tw.AdvanceScaled(0.3);
    p.Pause();
    EXPECT_TRUE(p.IsPaused());
    const int count = p.ParticleCount();
    // Had the effect kept running, 2 s would have brought the count to about 10.
    w.tw.AdvanceScaled(2.0);
    EXPECT_EQ(p.ParticleCount(), count);
    p.Play();
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.PlayCount(), 1); // resumed, not restarted
}

TEST(Particles, ShowingPlaysOnAwakeAndHidingStopsAndClears)
{
    TestWorld tw;
    GameObject* fx = tw.Create("HealFX");
    fx->SetActive(false);
    auto* p = fx->AddComponent<ParticleSystem>();
    p->SetBurstCount(4);
    EXPECT_FALSE(p->IsPlaying());
    // The refused call does not raise the play count either, which is why the count at the end is
    // 2 for two showings.
    p->Play(); // a hidden effect shows nothing
    EXPECT_FALSE(p->IsPlaying());

    fx->SetActive(true);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(p->ParticleCount(), 4);
    fx->SetActive(false);
    EXPECT_FALSE(p->IsAlive());
    fx->SetActive(true);
    EXPECT_EQ(p->PlayCount(), 2);
}

TEST(Particles, WithChildrenReachesTheEffectsBelow)
{
    ParticleWorld w;
    GameObject* spark = w.tw.Create("Spark", w.holder);
    auto* child = spark->AddComponent<ParticleSystem>();
    child->SetPlayOnAwake(false);
    // The parent is already active, so the new component may have started before play on awake was
    // turned off. Stopping it gives a known starting point.
    child->Stop();
    w.blood->Play(false);
    EXPECT_FALSE(child->IsPlaying());
    // The parent is already playing, yet the call still has to reach the child.
    w.blood->Play();
    EXPECT_TRUE(child->IsPlaying());
    w.blood->Stop();
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_FALSE(w.blood->IsPlaying());
}

TEST(Particles, FieldsComeFromContent)
{
    TestWorld tw;
    tw.LoadSceneText("Nest", R"({"objects": [{"name": "Dust", "components": [{"type": "ParticleSystem",
        "fields": {"playOnAwake": false, "looping": false, "duration": 2, "startLifetime": 0.5,
                   "emissionRate": 30, "burstCount": 5, "maxParticles": 50}}]}]})");
    auto* p = tw->Find("Dust")->GetComponent<ParticleSystem>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_FALSE(p->Looping());
    EXPECT_EQ(p->MaxParticles(), 50);
    p->Play();
    // No time has passed, so the emission rate has added nothing and the 5 are the burst alone.
    EXPECT_EQ(p->ParticleCount(), 5);
}

} // namespace
