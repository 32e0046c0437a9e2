/*
 * Keeps a spider's marker icons in step with its health and its breed's level. SetParams stores
 * the breed and flags and subscribes UpdateLevel to level-ups; ChangeHealth shows or hides the
 * marker group.
 */
#include "game/world/spiders/components/SpiderHealth.h"
#include "engine/scene/ComponentRegistry.h"

#include "game/world/spiders/SpiderParams.h"
#include "game/world/spiders/data/SpiderModel.h"

namespace Spiders::Components
{

SILK_REGISTER_COMPONENT(SpiderHealth);

void SpiderHealth::ChangeHealth(int delta, bool /*playerAttack*/)
{
    // A spider's death is never the player's kill.
    ::HealthHandler::ChangeHealth(delta, false);
    // For a baby the marker group is left as it is.
    if (_spiderModel && _spiderModel->Type == Data::SpiderType::Child) return;
    engine::GameObject* icon = grayIcon.Get();
    if (!icon) return;
    if (engine::Transform* group = icon->GetTransform().Parent()) group->GetGameObject().SetActive(!IsDead());
}

void SpiderHealth::SetParams(Data::SpiderModel* model, const SpiderParams* params)
{
    // The unit calls this at each spawn; without the guard a reused unit would subscribe again.
    if (_isInitialized) return;
    _isInitialized = true;
    _spiderModel = model;
    _spiderParams = params;
    if (model) levelConnection = model->OnLevelUp.Add(this, &SpiderHealth::UpdateLevel);
}

void SpiderHealth::UpdateLevel()
{
    const int level = _spiderModel ? _spiderModel->Level() : 0;
    if (engine::GameObject* icon = grayIcon.Get()) icon->SetActive(level == 0);
    const bool fromCage = _spiderParams && _spiderParams->isFromCage;
    for (size_t i = 0; i < levels.size(); ++i)
        if (engine::GameObject* mark = levels[i].Get())
            mark->SetActive(fromCage || level - 1 >= static_cast<int>(i));
}

void SpiderHealth::OnDestroy()
{
    levelConnection.Disconnect();
    ::HealthHandler::OnDestroy();
}

} // namespace Spiders::Components
