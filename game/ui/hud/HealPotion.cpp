/*
 * Gives the base potion a spider that drinks it, an offer when none is left, and a pulse at low
 * health. Start runs FollowPlayer, which waits for a user with health and then ties health changes
 * to PulseTest and death to StopBounce. The user is kept as a component handle and cast back to
 * its interface at each use.
 */
#include "game/ui/hud/HealPotion.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/dialogs/AdCalls.h"
#include "game/ui/dialogs/purchase/BuyHealPotionsDialog.h"
#include "game/ui/hud/IHealPotionUser.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/UnitsManager.h"

namespace UI::Potions
{

SILK_REGISTER_COMPONENT(HealPotion);

IHealPotionUser* HealPotion::User() const
{
    return dynamic_cast<IHealPotionUser*>(_player.Get());
}

void HealPotion::SetUser(IHealPotionUser* user)
{
    _player = dynamic_cast<engine::Component*>(user);
}

bool HealPotion::IsAvailable() const
{
    IHealPotionUser* user = User();
    return Potion::IsAvailable() && user && !user->IsDeadOrResurrecting();
}

void HealPotion::OnPotionUsed()
{
    if (IsAvailable())
    {
        User()->DrinkHealPotion();
        // The base restarts the cooldown only if potions are left, so the drink, which spends one,
        // comes before it.
        Potion::OnPotionUsed();
        return;
    }
    // With none left, a ready ad offers one more; otherwise the potion shakes like one that is cooling down.
    if (count == 0 && dialogsManager && UI::Dialogs::AdCalls::Default().IsAdReady(
                                            UI::Dialogs::PurchaseDialogs::BuyHealPotionsDialog::HEAL_POTION_AD))
    {
        dialogsManager->OpenDialog<UI::Dialogs::PurchaseDialogs::BuyHealPotionsDialog>();
        return;
    }
    Shake();
}

void HealPotion::Start()
{
    StartRoutine(FollowPlayer());
}

engine::Routine HealPotion::FollowPlayer()
{
    // A spider already given through SetUser is kept; the registry is asked once, before the wait.
    if (!_player)
        if (UnitsManager* units = UnitsManager::Of(GetWorld())) _player = dynamic_cast<engine::Component*>(units->Player());
    co_yield engine::WaitUntil{[this]
                               {
                                   IHealPotionUser* user = User();
                                   return user && user->PotionHealth();
                               }};
    HealthHandler* health = User()->PotionHealth();
    _healthConnection = health->OnHealthChanged.Add(this, &HealPotion::PulseTest);
    _deathConnection = health->OnDeath.Add([this](bool) { StopBounce(); });
}

void HealPotion::PulseTest()
{
    IHealPotionUser* user = User();
    HealthHandler* health = user ? user->PotionHealth() : nullptr;
    if (!health) return;
    // Exactly half still pulses: 50 of 100 does, 51 does not.
    if (health->Health() <= health->MaxHealth() / 2 && count > 0)
    {
        if (user->IsDeadOrResurrecting())
            StopBounce();
        else
            AnimateBounce();
    }
    else
        StopBounce();
}

void HealPotion::OnDestroy()
{
    // Disconnecting comes before the base kills the sequences, so a late health change can't start
    // a new pulse.
    _healthConnection.Disconnect();
    _deathConnection.Disconnect();
    Potion::OnDestroy();
}

} // namespace UI::Potions
