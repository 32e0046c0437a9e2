#pragma once

#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace silk::test
{

/// Frames of 1/64 s: every time the tests name is a whole number of them, so clocks add up exactly.
inline constexpr double TICK = 1.0 / 64.0;

/// A world with its tween manager and a log of what callbacks ran (kept outside the world so that it
/// outlives the world's teardown).
class TweenTest : public ::testing::Test
{
protected:
    std::vector<std::string> events;
    TestWorld tw;
    engine::TweenManager& tweens = engine::TweenManager::Of(tw.World());

    /// Runs n frames of TICK.
    void Ticks(int n) { tw.Frames(n, TICK); }
    /// Runs frames of TICK for this many seconds (a whole number of ticks).
    void Seconds(double seconds) { Ticks(static_cast<int>(std::lround(seconds / TICK))); }
    /// A fresh object's transform.
    engine::Transform& Make(const std::string& name, engine::Transform* parent = nullptr)
    {
        return tw->CreateGameObject(name, parent)->GetTransform();
    }
    /// A callback that notes `name` in the event log.
    std::function<void()> Note(std::string name)
    {
        return [this, name] { events.push_back(name); };
    }
};

/// Whether two rotations are the same within half a degree (the angle test is no finer).
inline bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b)
{
    return engine::Quaternion::Angle(a, b) < 0.5f;
}

} // namespace silk::test
