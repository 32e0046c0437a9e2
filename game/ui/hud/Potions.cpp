/*
 * Keeps the potion buttons findable by kind and decides when the heal button is on screen. Awake
 * claims the world's instance slot and OnDestroy gives it up. Start launches a routine that may
 * switch the heal button off, and ShowHealPotion switches it on again.
 */
#include "game/ui/hud/Potions.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/IQuestGate.h"

namespace UI::Potions
{

SILK_REGISTER_COMPONENT(Potions);

Potions* Potions::Instance()
{
    return engine::SingleInstances::Current().Get<Potions>();
}

void Potions::Awake()
{
    engine::SingleInstances::Of(GetWorld()).ClaimLast(*this);
}

void Potions::OnDestroy()
{
    engine::SingleInstances::Of(GetWorld()).Release(*this);
}

Potion* Potions::operator[](PotionType type) const
{
    for (const engine::Handle<Potion>& potion : potions)
        if (potion && potion->Type == type) return potion.Get();
    return nullptr;
}

void Potions::Start()
{
    StartRoutine(HideByQuest());
}

engine::Routine Potions::HideByQuest()
{
    // The quest position is read only once the gate exists and reports that it is initialized; the
    // condition looks the gate up afresh on each test.
    co_yield engine::WaitUntil{[this]
                               {
                                   const IQuestGate* gate =
                                       engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
                                   return gate && gate->IsQuestslineInitalized();
                               }};
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    // Blocks 0 and 1 hide the button; from block 2 on it is left as it was.
    if (gate && gate->IDPair().block <= 1)
        if (Potion* heal = (*this)[PotionType::Heal]) heal->GetGameObject().SetActive(false);
}

void Potions::ShowHealPotion()
{
    Potion* heal = (*this)[PotionType::Heal];
    if (!heal) return;
    heal->GetGameObject().SetActive(true);
    engine::Transform& t = heal->GetTransform();
    // Zero scale first, so that the tween has something to grow from.
    t.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::TweenManager::Of(GetWorld()).Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

} // namespace UI::Potions
