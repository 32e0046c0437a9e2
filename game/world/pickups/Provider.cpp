/*
 * Turns queued unit counts into thrown pickups. AddItem fills the queue and sets the batch size,
 * Update drains it on a timer through the subclass's GenerateItem, and Throw takes a piece from
 * the pool, gives it its count and launches it. A collected piece comes back through PickUpItem.
 * MutagenProvider can also throw straight to a given point, past the queue and the timer.
 */
#include "game/world/pickups/Provider.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/util/VectorExtensions.h"
#include "game/world/pickups/HealPotionItem.h"
#include "game/world/pickups/Meat.h"
#include "game/world/pickups/Mutagen.h"
#include "game/world/pickups/Skull.h"

#include <limits>

namespace PickupObjects::Providers
{

SILK_REGISTER_COMPONENT(MeatProvider);
SILK_REGISTER_COMPONENT(MutagenProvider);
SILK_REGISTER_COMPONENT(PotionsProvider);
SILK_REGISTER_COMPONENT(SkullProvider);

void Provider::Start()
{
    poolManager = PoolingSystem::PoolManager::Instance();
}

void Provider::AddItem(int count)
{
    // Update clamps the queue at 0, so the subtraction in the overflow test below cannot itself
    // overflow.
    if (count <= 0) return;
    // The queue holds at the int limit.
    _itemToAdd = count > std::numeric_limits<int>::max() - _itemToAdd ? std::numeric_limits<int>::max()
                                                                      : _itemToAdd + count;
    // More than MAX_DURATION / GENERATION_SPEED (40) units: larger pieces, so the emission keeps to about 2
    // s.
    if (_itemToAdd > MAX_PIECES) _countPerPiece = _itemToAdd / MAX_PIECES;
}

void Provider::Update()
{
    if (_itemToAdd == 0) return;
    _speedTimer += static_cast<float>(GetWorld().GetTime().DeltaTime());
    if (_speedTimer < GENERATION_SPEED) return;
    _itemToAdd -= _countPerPiece;
    // Reset, not reduced by the interval: a 0.2 s frame still gives one piece, and the surplus
    // time is dropped.
    _speedTimer = 0.0f;
    GenerateItem(_countPerPiece);
    if (_itemToAdd <= 0)
    {
        // AddItem sets the batch only above 40 units, so without this reset a later 5 units would
        // go out in the old large batch.
        _countPerPiece = 1;
        _itemToAdd = 0;
    }
}

void Provider::PickUpItem(ProviderItem& item)
{
    item.ReturnToPool();
}

engine::Vector3 Provider::GetPoint() const
{
    return VectorExtensions::GetPointInRandomRadius(GetTransform().Position(),
                                                    engine::Random::Shared().Range(0.0f, 360.0f), 2.0f, 4.0f);
}

// Defined in this source file, so a provider written elsewhere cannot instantiate it without
// seeing this body.
template <class T> T* Provider::Throw(int countPerPiece)
{
    PoolingSystem::PoolManager* pools = poolManager.Get();
    // Covers a call before Start or a handle that has gone empty.
    if (!pools) pools = PoolingSystem::PoolManager::Instance();
    T* item = pools ? pools->GetItem<T>(PoolingSystem::PoolType::Pickup) : nullptr;
    if (!item) return nullptr;
    item->SetCount(countPerPiece);
    item->JumpFromProvider(*this, GetPoint());
    return item;
}

void MeatProvider::GenerateItem(int countPerPiece)
{
    Throw<Meat>(countPerPiece);
}

void MeatProvider::PickUpItem(ProviderItem& item)
{
    item.ReturnToPool();
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::PickUp, GetTransform().Position());
}

void MutagenProvider::GenerateItem(int countPerPiece)
{
    Throw<Mutagen>(countPerPiece);
}

Mutagen* MutagenProvider::GenerateToPoint(const engine::Vector3& point)
{
    PoolingSystem::PoolManager* pools = poolManager.Get();
    if (!pools) pools = PoolingSystem::PoolManager::Instance();
    Mutagen* item = pools ? pools->GetItem<Mutagen>(PoolingSystem::PoolType::Pickup) : nullptr;
    if (item) item->JumpFromProvider(*this, point);
    return item;
}

void PotionsProvider::GenerateItem(int countPerPiece)
{
    Throw<HealPotionItem>(countPerPiece);
}

void SkullProvider::GenerateItem(int countPerPiece)
{
    Throw<Skull>(countPerPiece);
}

void ProviderSettings::GetReward() const
{
    // The provider handle alone decides what is emitted; type is not consulted.
    if (Provider* target = provider.Get()) target->AddItem(rewardCount);
}

} // namespace PickupObjects::Providers
