#pragma once

#include "engine/text/DateTime.h"

namespace engine
{

/// The calendar clock the game reads for dates (install date, offline time, daily resets). Injectable:
/// tests set it by hand.
class IDateClock
{
public:
    virtual ~IDateClock() = default;
    /// The current time in UTC.
    virtual DateTime UtcNow() const = 0;
    /// The current local time of the device.
    virtual DateTime LocalNow() const = 0;
};

/// The machine's clock.
class SystemDateClock : public IDateClock
{
public:
    /// The system clock's UTC time.
    DateTime UtcNow() const override;
    /// The system clock in the local time zone.
    DateTime LocalNow() const override;
};

/// A clock that reads what it was set to; local time is UTC plus a fixed offset.
class ManualDateClock : public IDateClock
{
public:
    /// Starts at a UTC time.
    explicit ManualDateClock(DateTime utc = DateTime(2026, 1, 1, 12, 0, 0)) : now(utc.WithKind(DateTimeKind::Utc)) {}
    /// The time set.
    DateTime UtcNow() const override { return now; }
    /// The time set plus the local offset.
    DateTime LocalNow() const override { return now.AddSeconds(localOffsetSeconds).WithKind(DateTimeKind::Local); }
    /// Sets the UTC time.
    void Set(DateTime utc) { now = utc.WithKind(DateTimeKind::Utc); }
    /// Moves the clock on (or back) by seconds.
    void Advance(double seconds) { now = now.AddSeconds(seconds); }
    /// Sets the local time zone's offset from UTC.
    void SetLocalOffset(double seconds) { localOffsetSeconds = seconds; }

private:
    DateTime now;
    double localOffsetSeconds = 0;
};

} // namespace engine
