#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/core/pooling/PoolManager.h"
#include "game/world/units/IItemProvider.h"

namespace PickupObjects
{
class ProviderItem;
class Mutagen;
} // namespace PickupObjects

namespace PickupObjects::Providers
{

/// An emitter of pickups: amounts queued with AddItem leave it one piece a frame at most, every 0.05 s,
/// and a large amount is spread over about 40 pieces (each carrying a larger count) so that an emission
/// takes about 2 s. The pieces land on the ground 2 to 4 units around it. Queued units are not saved.
class Provider : public engine::Component, public Units::IItemProvider
{
    SILK_TYPE(Provider)

    /// The longest an emission should take, in seconds.
    static constexpr float MAX_DURATION = 2.0f;
    /// Seconds between two pieces.
    static constexpr float GENERATION_SPEED = 0.05f;
    /// Pieces an emission takes at one piece per GENERATION_SPEED within MAX_DURATION.
    static constexpr int MAX_PIECES = 40;

    template <class V> void Fields(V& v)
    {
        v("_itemToAdd", _itemToAdd);
        v("_countPerPiece", _countPerPiece);
    }

    /// Queues `count` more units; above 40 queued units the batch size becomes the queue / 40 (truncated).
    void AddItem(int count) override;
    /// Units still to emit.
    int ItemsToAdd() const { return _itemToAdd; }
    /// Units each piece carries now.
    int CountPerPiece() const { return _countPerPiece; }

    /// Throws one piece carrying `countPerPiece` units.
    virtual void GenerateItem(int countPerPiece) = 0;
    /// A collected piece comes back: by default it goes back to the pool.
    virtual void PickUpItem(ProviderItem& item);

    /// Takes the pool manager.
    void Start() override;
    /// Emits at most one piece.
    void Update() override;

protected:
    /// A random landing point on the ground 2 to 4 units around the provider.
    engine::Vector3 GetPoint() const;
    /// Takes a piece of class T from the pool Pickup, sets its count and throws it.
    template <class T> T* Throw(int countPerPiece);

    engine::Handle<PoolingSystem::PoolManager> poolManager;

private:
    int _itemToAdd = 0;
    float _speedTimer = 0.0f;
    int _countPerPiece = 1;
};

/// Emits meat: from humans' deaths, camp rewards and the hole.
class MeatProvider : public Provider
{
    SILK_TYPE(MeatProvider)
public:
    void GenerateItem(int countPerPiece) override;
    /// Back to the pool, with the pickup sound at the provider.
    void PickUpItem(ProviderItem& item) override;
};

/// Emits mutagen; the generator throws single pieces to its drop point.
class MutagenProvider : public Provider
{
    SILK_TYPE(MutagenProvider)
public:
    void GenerateItem(int countPerPiece) override;
    /// Throws one mutagen piece to `point` and returns it (null when the pool has none).
    Mutagen* GenerateToPoint(const engine::Vector3& point);
};

/// Emits heal potions.
class PotionsProvider : public Provider
{
    SILK_TYPE(PotionsProvider)
public:
    void GenerateItem(int countPerPiece) override;
};

/// Emits skulls, the experience that humans leave.
class SkullProvider : public Provider
{
    SILK_TYPE(SkullProvider)
public:
    void GenerateItem(int countPerPiece) override;
};

/// What a provider hands out.
enum class RewardType : int
{
    Meat = 0,
    Mutagen = 1,
    Experience = 2,
    HealPotion = 3,
};

/// One reward of a list in scene data (a scorpion's death rewards).
struct ProviderSettings
{
    /// What it is.
    RewardType type = RewardType::Meat;
    /// The provider that emits it.
    engine::Handle<Provider> provider;
    /// Units.
    int rewardCount = 0;

    template <class V> void Fields(V& v)
    {
        v("type", type);
        v("provider", provider);
        v("rewardCount", rewardCount);
    }

    /// Queues the reward on its provider.
    void GetReward() const;
};

} // namespace PickupObjects::Providers
