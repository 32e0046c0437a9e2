#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "game/world/units/HealthHandler.h"

#include <vector>

namespace Spiders
{
struct SpiderParams;
namespace Data
{
class SpiderModel;
}
} // namespace Spiders

namespace Spiders::Components
{

/// An army spider's health: no blow against it counts as the player's, its marker group shows only while
/// it lives, and its level marks follow the breed's level.
class SpiderHealth : public ::HealthHandler
{
    SILK_TYPE(SpiderHealth)

    /// Shown while the breed is at level 0; its parent is the unit's marker group.
    engine::Handle<engine::GameObject> grayIcon;
    /// One mark per level above 0.
    std::vector<engine::Handle<engine::GameObject>> levels;

    template <class V> void Fields(V& v)
    {
        ::HealthHandler::Fields(v);
        v("grayIcon", grayIcon);
        v("levels", levels);
    }

    /// The base change, never as the player's blow; then the marker group follows life and death.
    void ChangeHealth(int delta, bool playerAttack) override;
    /// Only the first call counts: remembers the breed and the flags and follows the breed's level-ups.
    void SetParams(Data::SpiderModel* model, const SpiderParams* params);
    /// The grey icon at level 0; mark i shows for a cage unit or from level i + 1 on.
    void UpdateLevel();
    /// Stops following the breed.
    void OnDestroy() override;

private:
    Data::SpiderModel* _spiderModel = nullptr;
    const SpiderParams* _spiderParams = nullptr;
    bool _isInitialized = false;
    engine::ScopedConnection levelConnection;
};

} // namespace Spiders::Components
