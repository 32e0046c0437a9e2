/*
 * Dresses a pooled cage for the spider kind it holds and plays its opening. OnSpawn picks a model
 * and shows the matching caged spider. GetReward hides the roof and drops the walls, and after a
 * delay ReleaseSpider takes a spider from the units registry and puts it where the shown one
 * stood. The base GetReward then reports the end, and OnDespawn restores roof and walls for the
 * next use. The placement of a cage on its CagePoint is defined here too.
 */
#include "game/nest/cages/SpiderCage.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/nest/cages/CagePoint.h"
#include "game/nest/cages/CagedSpider.h"
#include "game/world/spiders/Spider.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/units/UnitsManager.h"

namespace Cages
{

SILK_REGISTER_COMPONENT(SpiderCage);

namespace
{
constexpr float WALL_TURN_SECONDS = 0.5f;
constexpr float WALL_SINK_DELAY = 0.7f;
constexpr float WALL_SINK_SECONDS = 0.3f;
constexpr float WALL_SINK_HEIGHT = -0.5f;
} // namespace

// The cage is recorded even when the place is gone, so the point counts as taken. A place at (4,
// 1, 7) with yaw 90 puts a cage of height 0.2 at (4, 0.2, 7), turned (0, 90, 0).
void CagePoint::SetCage(Cage& value)
{
    cage = &value;
    const engine::Transform* place = Point.Get();
    if (!place) return;
    engine::Transform& placement = value.GetTransform();
    const engine::Vector3 at = place->Position();
    placement.SetPosition(engine::Vector3(at.x, placement.Position().y, at.z));
    placement.SetEulerAngles(engine::Vector3(0.0f, place->EulerAngles().y, 0.0f));
}

std::string SpiderCage::SpiderIcon() const
{
    return _currentModel ? _currentModel->Icon : std::string();
}

Spiders::Spider* SpiderCage::CurrentSpider() const
{
    return dynamic_cast<Spiders::Spider*>(_currentSpider.Get());
}

void SpiderCage::HideModels()
{
    for (const engine::Handle<Items::CagedSpider>& spider : spiders)
        if (Items::CagedSpider* shown = spider.Get()) shown->GetGameObject().SetActive(false);
    _cageSpider = {};
}

void SpiderCage::Awake()
{
    wallYaws.clear();
    // A missing wall still adds a 0, so the indexes of wallYaws and walls stay matched.
    for (const engine::Handle<engine::Transform>& handle : walls)
        wallYaws.push_back(handle.Get() ? handle.Get()->LocalEulerAngles().y : 0.0f);
}

void SpiderCage::OnSpawn()
{
    Cage::OnSpawn();
    _currentModel = nullptr;
    // The first model of negative level wins; the last is left out because it is the fallback
    // anyway. Levels 2, 0, -1, -1 pick the third model, and 2, 0, 1 the last.
    for (size_t i = 0; i + 1 < models.size(); ++i)
    {
        if (models[i] && models[i]->Level() < 0)
        {
            _currentModel = models[i];
            break;
        }
    }
    if (!_currentModel && !models.empty()) _currentModel = models.back();
    HideModels();
    if (!_currentModel) return;
    for (const engine::Handle<Items::CagedSpider>& spider : spiders)
    {
        Items::CagedSpider* shown = spider.Get();
        if (!shown || shown->Type != _currentModel->Type) continue;
        shown->GetGameObject().SetActive(true);
        _cageSpider = &shown->GetTransform();
        break;
    }
}

void SpiderCage::OnDespawn()
{
    _currentModel = nullptr;
    _currentSpider = {};
    HideModels();
    if (engine::Transform* roof = top.Get()) roof->GetGameObject().SetActive(true);
    for (size_t i = 0; i < walls.size(); ++i)
    {
        engine::Transform* wall = walls[i].Get();
        if (!wall) continue;
        // Undoes the 90 degree tilt, and the lines below the sinking, so a reused cage stands
        // whole.
        wall->SetLocalEulerAngles(engine::Vector3(0.0f, i < wallYaws.size() ? wallYaws[i] : 0.0f, 0.0f));
        engine::Vector3 at = wall->LocalPosition();
        at.y = 0.0f;
        wall->SetLocalPosition(at);
    }
    Cage::OnDespawn();
}

void SpiderCage::GetReward()
{
    if (engine::Transform* roof = top.Get()) roof->GetGameObject().SetActive(false);
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    for (size_t i = 0; i < walls.size(); ++i)
    {
        engine::Transform* wall = walls[i].Get();
        if (!wall) continue;
        const float yaw = i < wallYaws.size() ? wallYaws[i] : 0.0f;
        tweens.LocalRotate(*wall, engine::Vector3(90.0f, yaw, 0.0f), WALL_TURN_SECONDS)
            .SetEase(engine::Ease::InSine);
        // The turn ends at 0.5 s; the sinking starts at 0.7 s and ends at 1 s.
        tweens.MoveY(*wall, WALL_SINK_HEIGHT, WALL_SINK_SECONDS)
            .SetDelay(WALL_SINK_DELAY)
            .SetEase(engine::Ease::InSine);
    }
    engine::Transform* shown = _cageSpider.Get();
    if (engine::ParticleSystem* burst = rewardFX.Get())
    {
        if (shown) burst->GetTransform().SetPosition(shown->Position());
        burst->Play();
    }
    engine::Handle<SpiderCage> self(this);
    tweens.DelayedCall(RELEASE_DELAY,
                       [self]
                       {
                           // The cage may have been destroyed or returned to the pool during the
                           // delay.
                           if (SpiderCage* cage = self.Get(); cage && !cage->IsInPool())
                               cage->ReleaseSpider();
                       });
}

void SpiderCage::ReleaseSpider()
{
    UnitsManager* units = UnitsManager::Of(GetWorld());
    Spiders::Spider* spider = units && _currentModel ? units->GetSpider(_currentModel->Type) : nullptr;
    if (spider)
    {
        const engine::Transform* shown = _cageSpider.Get();
        const engine::Transform& from = shown ? *shown : GetTransform();
        spider->GetTransform().SetPosition(from.Position());
        spider->GetTransform().SetRotation(from.Rotation());
        spider->SetCageSpider();
        _currentSpider = spider;
    }
    // Called last, and even when no spider was given: it raises OnDestroyCage, on which the
    // controller returns the cage to the pool, so the model and the shown spider must have been
    // read by then.
    Cage::GetReward();
}

} // namespace Cages
