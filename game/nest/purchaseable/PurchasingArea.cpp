/*
 * Takes payments for one structure and hands it over when both prices are met. PayMeat and
 * PayMutagen go through Pay to UpdateState, which calls Purchase once nothing remains; restores
 * and start areas call Purchase directly. Start waits for the quest line before it writes prices
 * and lets Unlock act, and level-ups call Unlock again later. The paid amounts tell what is owed,
 * while the object's IsLocked tells whether the sale has happened, and that flag keeps a second
 * purchase from running.
 */
#include "game/nest/purchaseable/PurchasingArea.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/EventsManager.h"
#include "game/core/IGameSession.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/core/IQuestGate.h"
#include "game/core/util/LocalizedFormat.h"
#include "game/core/util/TransformExtensions.h"

#include <algorithm>
#include <string>

namespace Nest::Purchaseable
{

SILK_REGISTER_COMPONENT(PurchasingArea);

int32_t PurchasingArea::MeatRemainder() const
{
    return std::max(0, Price(meatPrice) - PaidMeatAmount);
}

int32_t PurchasingArea::MutagenRemainder() const
{
    return std::max(0, Price(mutagenPrice) - PaidMutagenAmount);
}

// With both prices at 0 this is true from the start, even while the object is still locked, so it
// does not prove that the sale took place.
bool PurchasingArea::IsPurchased() const
{
    return PaidMeatAmount >= Price(meatPrice) && PaidMutagenAmount >= Price(mutagenPrice);
}

void PurchasingArea::Pay(int& paid, int price, int32_t sum)
{
    // A payment never takes the paid amount past the price, nor a negative one below what is paid.
    if (sum <= 0) return;
    // The sum is cut to what is still owed before it is added, so a huge sum cannot overflow.
    // Price 50, paid 30, sum 40: 20 is owed, 20 is added, paid becomes 50. The outer limit also
    // brings a paid amount above the price back down to it.
    paid = std::min(Price(price), paid + std::min(sum, std::max(0, Price(price) - paid)));
    UpdateState();
}

void PurchasingArea::PayMeat(int32_t sum)
{
    Pay(PaidMeatAmount, meatPrice, sum);
}

void PurchasingArea::PayMutagen(int32_t sum)
{
    Pay(PaidMutagenAmount, mutagenPrice, sum);
}

engine::Vector3 PurchasingArea::PayPosition() const
{
    const engine::Transform* at = body.Get();
    return at ? at->Position() : GetTransform().Position();
}

void PurchasingArea::Awake()
{
    if (playerModel) _levelUp = playerModel->OnLevelUp.Add(this, &PurchasingArea::Unlock);
    if (meatPrice < 0 || mutagenPrice < 0)
        engine::Log::Warning("[PurchasingArea] " + GetGameObject().Name() + " has a negative price (" +
                             std::to_string(meatPrice) + " meat, " + std::to_string(mutagenPrice) +
                             " mutagen); it reads as nothing to pay");
}

void PurchasingArea::OnDestroy()
{
    _levelUp.Disconnect();
}

void PurchasingArea::Start()
{
    StartRoutine(StartSteps());
}

engine::Routine PurchasingArea::StartSteps()
{
    for (;;)
    {
        // Looked up again on each pass, since the gate may not be registered yet when the wait
        // begins.
        const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
        if (gate && gate->IsQuestslineInitalized()) break;
        co_yield engine::WaitNextFrame{};
    }
    WritePrices();
    // A restore may have bought the object already: it stays shown.
    if (PurchaseableObject* object = Object(); object && object->IsLocked)
        object->GetGameObject().SetActive(false);
    if (startArea) Purchase(false);
    if (engine::Text* text = lockedText.Get())
        text->SetText(Utils::LocalizedFormat::Of(GetWorld())
                          .GetLocalizedString(LOCALIZATION_TABLE_NAME, LOCALIZATION_FIELD_NAME,
                                              std::to_string(unlockLevel)));
    // Unlock returns early until this is set, so a level-up heard during the wait has no effect by
    // itself; the call at the end of this routine makes up for it.
    _started = true;
    if (!startArea && Price(meatPrice) == 0 && Price(mutagenPrice) == 0 && Object() && Object()->IsLocked)
        engine::Log::Warning("[PurchasingArea] " + GetGameObject().Name() +
                             " has no price; it is given once the player reaches its level");
    Unlock();
}

void PurchasingArea::Unlock()
{
    if (_isUnlocked || !_started) return;
    if (!playerModel || playerModel->Level() < unlockLevel) return;
    // Set before any tween starts, so later level-ups cannot replay the change of looks.
    _isUnlocked = true;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    if (engine::Transform* main = mainState.Get())
    {
        main->GetGameObject().SetActive(true);
        main->SetLocalScale(engine::Vector3(0, 0, 0));
        // The delay equals the locked look's shrink time: that one leaves from 0 to 0.3 s, then
        // this one grows from 0.3 to 0.6 s.
        tweens.Scale(*main, engine::Vector3(1, 1, 1), LOOK_DURATION)
            .SetEase(engine::Ease::OutSine)
            .SetDelay(LOOK_DURATION);
    }
    if (engine::Transform* locked = lockedState.Get())
    {
        if (unlockLevel != 0)
        {
            engine::Handle<engine::Transform> look(locked);
            tweens.Scale(*locked, engine::Vector3(0, 0, 0), LOOK_DURATION)
                .SetEase(engine::Ease::InSine)
                .OnComplete(
                    [look]
                    {
                        if (engine::Transform* hidden = look.Get()) hidden->GetGameObject().SetActive(false);
                    });
        }
        else
            locked->GetGameObject().SetActive(false);
    }
    // An area with nothing to pay is given as soon as it opens, or no one could ever buy it.
    if (IsPurchased()) UpdateState();
}

void PurchasingArea::WritePrices()
{
    if (engine::Text* text = meatText.Get()) text->SetText(std::to_string(MeatRemainder()));
    if (engine::Text* text = mutagenText.Get(); text && WithMutagen())
        text->SetText(std::to_string(MutagenRemainder()));
}

void PurchasingArea::UpdateState()
{
    // Buying comes first so that the texts show the final remainders. It also clears the object's
    // lock, which skips the bounce below; a bounce would compete with the shrink for the body's
    // scale.
    if (IsPurchased()) Purchase(true);
    WritePrices();
    if (engine::Transform* bounced = body.Get(); bounced && bounced->GetGameObject().ActiveInHierarchy())
        if (PurchaseableObject* object = Object(); object && object->IsLocked)
            TransformExtensions::Bounce(*bounced, engine::Vector3(1, 1, 1), BodyBounceScale,
                                        BodyBounceDuration);
}

void PurchasingArea::Purchase(bool withAnimation)
{
    PurchaseableObject* object = Object();
    // Bought once only: a start area bought again after a restore would add its army places twice.
    if (object && !object->IsLocked) return;
    if (object) object->GetGameObject().SetActive(true);
    if (engine::Collider* zone = trigger.Get()) zone->SetEnabled(false);
    engine::Transform* look = body.Get();
    if (withAnimation)
    {
        // A direct call may come with prices unpaid, so both amounts are raised to the full price
        // here. This happens before the object's Purchase, which therefore sees a paid area.
        PaidMeatAmount = std::max(PaidMeatAmount, Price(meatPrice));
        PaidMutagenAmount = std::max(PaidMutagenAmount, Price(mutagenPrice));
        if (object) object->Purchase(this, true);
        if (look)
        {
            engine::Handle<engine::Transform> shrunk(look);
            // Ends a bounce still running from the last payment, which would otherwise keep
            // writing the scale during the shrink.
            engine::TweenManager::Of(GetWorld()).KillByTarget(look);
            engine::TweenManager::Of(GetWorld())
                .Scale(*look, engine::Vector3(0, 0, 0), LOOK_DURATION)
                .SetEase(engine::Ease::InBack)
                .OnComplete(
                    [shrunk]
                    {
                        if (engine::Transform* gone = shrunk.Get()) gone->GetGameObject().SetActive(false);
                    });
        }
        // The event is raised after the object has handled its purchase. The path without
        // animation skips it, so a restored or start structure is not announced as a new purchase.
        const IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
        if (EventsManager* events = session ? session->Events() : nullptr; events && object)
            events->RaiseActionWithParam(object);
        return;
    }
    PaidMeatAmount = Price(meatPrice);
    PaidMutagenAmount = Price(mutagenPrice);
    if (object) object->Purchase(this, false);
    if (look) look->GetGameObject().SetActive(false);
}

void PurchasingArea::SetAreaActive(bool active)
{
    GetGameObject().SetActive(active);
}

} // namespace Nest::Purchaseable
