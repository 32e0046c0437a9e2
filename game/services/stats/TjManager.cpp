#include "game/services/stats/TjManager.h"

namespace Oru
{

SILK_REGISTER_COMPONENT(TjManager);

void TjManager::init()
{
    if (mInterface) return;
    mInterface = std::make_unique<TjAndroid>();
    mInterface->init();
}

void TjManager::TJCustomEvent(const std::string& eventId)
{
    Interface().TJCustomEvent(eventId);
}

void TjManager::TJCustomEvent(const std::string& eventId, const std::string& label)
{
    Interface().TJCustomEvent(eventId, label);
}

void TjManager::TJCustomEvent(const std::string& eventId, const engine::HostMap* attributes)
{
    Interface().TJCustomEvent(eventId, attributes);
}

} // namespace Oru
