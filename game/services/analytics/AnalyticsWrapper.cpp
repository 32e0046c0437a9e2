#include "game/services/analytics/AnalyticsWrapper.h"

#include "engine/math/Color.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/World.h"
#include "game/core/LoggerExtensions.h"
#include "game/core/saves/SaveDates.h"

#include <algorithm>

namespace Analytics
{

SILK_REGISTER_ASSET(AnalyticsWrapper);

void AnalyticsWrapper::UpdateRetention(std::string_view installDate)
{
    engine::World* world = engine::World::Current();
    if (!world) return;
    const engine::DateTime installed = Saves::SaveDates::ParseOrEarliest(installDate);
    const int days = engine::WholeDaysBetween(installed, world->DateClock().UtcNow());
    if (std::find(retentionData.begin(), retentionData.end(), days) == retentionData.end()) return;
    engine::PrefsStore& prefs = world->Prefs();
    if (prefs.GetInt(RETENTION_KEY, 1) >= days) return;
    prefs.SetInt(RETENTION_KEY, days);
    LogAttribution("Retention_D" + std::to_string(days));
}

void AnalyticsWrapper::ResourceFlow(std::string_view /*resourceName*/, float /*amount*/,
                                    float /*finalAmount*/)
{
}

void AnalyticsWrapper::LogAttribution(std::string_view message) const
{
    if (debugAttribution) Tools::LoggerExtensions::LogFormat(message, *this, engine::Color::White);
}

} // namespace Analytics
