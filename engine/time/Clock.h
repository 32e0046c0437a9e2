#pragma once

#include <chrono>

namespace engine
{

/// A monotonic clock in seconds. The app uses the steady clock; tests and timed runs step a manual one.
class IClock
{
public:
    virtual ~IClock() = default;
    /// Seconds since an arbitrary fixed start; never goes backwards.
    virtual double Now() const = 0;
};

/// The machine's steady clock.
class SteadyClock : public IClock
{
public:
    SteadyClock() : start(std::chrono::steady_clock::now()) {}
    /// Seconds since this clock was made.
    double Now() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start;
};

/// A clock that moves only when told to.
class ManualClock : public IClock
{
public:
    /// The current reading.
    double Now() const override { return now; }
    /// Moves the clock on by seconds (negative steps are ignored: the clock is monotonic).
    void Advance(double seconds)
    {
        if (seconds > 0)
            now += seconds;
    }

private:
    double now = 0;
};

} // namespace engine
