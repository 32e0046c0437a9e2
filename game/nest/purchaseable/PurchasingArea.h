#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/nest/purchaseable/IPurchasingArea.h"
#include "game/nest/purchaseable/PurchaseableObject.h"

#include <cstdint>

namespace engine
{
class Collider;
class Text;
class Transform;
} // namespace engine
namespace PlayerProgress
{
class IPlayerParameters;
}

namespace Nest::Purchaseable
{

/// A ground area that sells one nest structure: the player stands on it and pays meat and mutagen piece by
/// piece; once both prices are paid the area goes away and its structure shows and starts working. The area
/// is usable from a player level on and shows its remaining prices, or the level it waits for.
class PurchasingArea : public engine::Component, public IPurchasingArea
{
    SILK_TYPE(PurchasingArea)

    /// The table and entry of the locked text (one placeholder: the level).
    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    static constexpr const char* LOCALIZATION_FIELD_NAME = "UnlockLevel";
    /// The bounce after each payment: scale added, and seconds.
    static constexpr float BodyBounceScale = 0.15f;
    static constexpr float BodyBounceDuration = 0.1f;
    /// Seconds of the look changes.
    static constexpr float LOOK_DURATION = 0.3f;

    /// Bought without payment at start.
    bool startArea = false;
    /// Player level from which the area is usable.
    int unlockLevel = 0;
    /// The prices (mutagen 0: meat only).
    int meatPrice = 0;
    int mutagenPrice = 0;
    /// Remaining prices; the locked message.
    engine::Handle<engine::Text> meatText;
    engine::Handle<engine::Text> mutagenText;
    engine::Handle<engine::Text> lockedText;
    /// What the area sells.
    engine::Handle<PurchaseableObject> purchaseableObject;
    /// Bounce target and the area's whole look; the unlocked look; the locked look.
    engine::Handle<engine::Transform> body;
    engine::Handle<engine::Transform> mainState;
    engine::Handle<engine::Transform> lockedState;
    /// The area's contact zone.
    engine::Handle<engine::Collider> trigger;
    /// The player's level and its level-up event.
    PlayerProgress::IPlayerParameters* playerModel = nullptr;

    /// Paid so far.
    int PaidMeatAmount = 0;
    int PaidMutagenAmount = 0;

    template <class V> void Fields(V& v)
    {
        v("startArea", startArea);
        v("unlockLevel", unlockLevel);
        v("meatPrice", meatPrice);
        v("mutagenPrice", mutagenPrice);
        v("meatText", meatText);
        v("mutagenText", mutagenText);
        v("lockedText", lockedText);
        v("purchaseableObject", purchaseableObject);
        v("body", body);
        v("mainState", mainState);
        v("lockedState", lockedState);
        v("trigger", trigger);
        v("playerModel", playerModel);
        v("PaidMeatAmount", PaidMeatAmount);
        v("PaidMutagenAmount", PaidMutagenAmount);
        v("IsUnlocked", _isUnlocked);
    }

    // IPurchasingArea
    int32_t MeatRemainder() const override;
    int32_t MutagenRemainder() const override;
    bool WithMutagen() const override { return Price(mutagenPrice) > 0; }
    bool IsPurchased() const override;
    void PayMeat(int32_t sum) override;
    void PayMutagen(int32_t sum) override;
    engine::Vector3 PayPosition() const override;
    /// Buys the object: with animation the area shrinks away and the purchase event carries the object;
    /// without, the prices count as paid and the area hides at once. Nothing when the object is bought.
    void Purchase(bool withAnimation) override;
    void SetAreaActive(bool active) override;

    /// The level from which the area is usable.
    int UnlockLevel() const { return unlockLevel; }
    /// What the area sells, or null.
    PurchaseableObject* Object() const { return purchaseableObject.Get(); }
    /// Whether the unlocked look is shown.
    bool IsUnlocked() const { return _isUnlocked; }
    /// Buys the area once both prices are paid, writes the remaining prices and bounces the body.
    void UpdateState();
    /// Shows the unlocked look once the player's level reaches the area's.
    void Unlock();
    /// A price as the area uses it: a negative authored price reads as nothing to pay.
    static int32_t Price(int price) { return price > 0 ? price : 0; }

    /// Hears the player's level-ups.
    void Awake() override;
    /// Waits for the quest line, then shows its prices or its lock.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartSteps();
    void WritePrices();
    void Pay(int& paid, int price, int32_t sum);

    engine::ScopedConnection _levelUp;
    bool _isUnlocked = false;
    bool _started = false;
};

} // namespace Nest::Purchaseable
