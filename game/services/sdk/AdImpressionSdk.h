#pragma once

#include <string>
#include <vector>

namespace engine
{
class World;
}

namespace Oru
{

/// The ad-impression analytics SDK of the phone build, stood in for by a recorder: it sends nothing and
/// keeps every event it was given, for tests and the state dump. One per world.
class AdImpressionSdk
{
public:
    /// One event handed to the SDK.
    struct Event
    {
        /// "subscribe" for the subscription to the mediation's impressions, else the event kind.
        std::string kind;
        /// The ad format ("" for the subscription).
        std::string format;
        /// The ad network's label.
        std::string network;
        /// The placement.
        std::string placement;
    };

    /// The world service constructor.
    explicit AdImpressionSdk(engine::World&) {}
    /// The SDK of a world.
    static AdImpressionSdk& Of(engine::World& world);

    /// Subscribes to the ad mediation's impression events (recorded once; later calls change nothing).
    void SubscribeToImpressions();
    /// Whether the subscription was made.
    bool Subscribed() const { return subscribed; }
    /// Reports an ad event (for example a reward received for a rewarded video).
    void ReportAdEvent(std::string kind, std::string format, std::string network, std::string placement);
    /// Every event, in order.
    const std::vector<Event>& Events() const { return events; }

private:
    bool subscribed = false;
    std::vector<Event> events;
};

} // namespace Oru
