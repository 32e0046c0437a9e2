#pragma once

#include "game/services/analytics/AnalyticsWrapper.h"
#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/saves/SaveData.h"
#include "game/world/zones/CampTypes.h"

#include <vector>


namespace Zones
{

class Zone;
namespace Camps
{
class Camp;
}

/// The map's zones: numbers them, unlocks them as the player levels up (the fence sinks, a message
/// shows), keeps the lists of standing camps the quests point at, and saves and restores every unlocked
/// zone with its camps and timers.
class ZonesManager : public engine::Component
{
    SILK_TYPE(ZonesManager)

    /// Seconds from the level-up to the first zone's opening.
    static constexpr float UNLOCK_DELAY = 5.0f;
    /// Seconds each opened zone is shown before its fence sinks.
    static constexpr float ZONE_SHOW_TIME = 2.0f;
    /// Seconds and field of view of the camera's flight to an opening zone.
    static constexpr float ZONE_FLIGHT_TIME = 7.0f;
    static constexpr float ZONE_FLIGHT_FOV = 85.0f;
    /// The message shown once the zones are open.
    static constexpr const char* UNLOCK_MESSAGE = "New zone is unlocked";

    /// Every zone; index 0 is the start zone.
    std::vector<engine::Handle<Zone>> zones;
    /// Milestones.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// The message line (a component that is an IEventPopUpText).
    engine::Handle<engine::Component> popupText;
    /// Seconds the unlock message shows.
    float popupTextVisibleTime = 3.0f;

    template <class V> void Fields(V& v)
    {
        v("zones", zones);
        v("analyticsWrapper", analyticsWrapper);
        v("popupText", popupText);
        v("popupTextVisibleTime", popupTextVisibleTime);
    }

    /// Opens every locked zone (past the start zone) whose level the player has reached; it runs on each
    /// level-up once the game is restored.
    void Unlock();
    /// Restores the saved zones; zones never saved whose level is reached get their fence sunk.
    void Load(const Saves::SaveData& data);
    /// One record per enabled zone, in zone order.
    std::vector<Saves::ZoneData> CastData() const;
    /// One camp in the start zone's block of a variant (nothing, with a console line, without one).
    void TutorialSpawn(Camps::CampVariant variant);
    /// A random standing laboratory (Lab) or small camp (Small); none for Bonus or when there is none.
    Camps::Camp* GetRandomCamp(Camps::CampVariant variant) const;
    /// A random standing small camp of a type, or none.
    Camps::Camp* GetRandomCampByType(Camps::CampType type) const;
    /// Standing small and laboratory camps.
    int CampsCount() const { return static_cast<int>(_camps.size() + _labs.size()); }
    /// A zone spawned a camp.
    void AddCamp(Camps::Camp& camp);
    /// A zone by index, or null.
    Zone* ZoneAt(size_t index) const;

    void Awake() override;
    void Start() override;
    /// Hears the player's level-ups.
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine UnlockRoutine(std::vector<engine::Handle<Zone>> opened);
    void OnCampDeath(Camps::Camp* camp);
    int PlayerLevel() const;

    std::vector<engine::Handle<Camps::Camp>> _camps;
    std::vector<engine::Handle<Camps::Camp>> _labs;
    int heardLevel = -1;
    engine::ScopedConnection deathConnection;
};

} // namespace Zones
