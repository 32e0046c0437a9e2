#include "game/services/sdk/AdImpressionSdk.h"

#include "engine/scene/World.h"

namespace Oru
{

AdImpressionSdk& AdImpressionSdk::Of(engine::World& world)
{
    return world.Service<AdImpressionSdk>();
}

void AdImpressionSdk::SubscribeToImpressions()
{
    if (subscribed) return;
    subscribed = true;
    events.push_back({"subscribe", "", "", ""});
}

void AdImpressionSdk::ReportAdEvent(std::string kind, std::string format, std::string network,
                                    std::string placement)
{
    events.push_back({std::move(kind), std::move(format), std::move(network), std::move(placement)});
}

} // namespace Oru
