/*
 * Carries a pickup through its life: spawn, throw, spin, chase, collection and return. A
 * provider's throw records the provider and starts a jump tween, and _isInJump holds off the chase
 * until the tween completes. Update then steers kinds that fly to the player through the movement
 * component, whose OnPickedUp event leads to PickUp. That raises the shared effects first and then
 * hands the piece to its provider, or to the pool when there is none.
 */
#include "game/world/pickups/ProviderItem.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventsManager.h"
#include "game/core/IGameSession.h"
#include "game/core/pooling/PoolManager.h"
#include "game/core/sound/VibrationController.h"
#include "game/world/pickups/PickupMovement.h"
#include "game/world/pickups/Provider.h"
#include "game/world/units/UnitsManager.h"

namespace PickupObjects
{

SILK_REGISTER_COMPONENT(ProviderItem);

Providers::Provider* ProviderItem::GetProvider() const
{
    return provider.Get();
}

void ProviderItem::Awake()
{
    Init();
}

// Runs once from Awake, not on each reuse. An override that skips it leaves movement and player
// empty, which the other methods here tolerate.
void ProviderItem::Init()
{
    movement = GetGameObject().GetComponent<Components::PickupMovement>();
    if (UnitsManager* units = UnitsManager::Of(GetWorld())) player = units->PlayerTransform();
    if (Components::PickupMovement* move = movement.Get())
        movementConnection = move->OnPickedUp.Add(this, [this](engine::Vector3 point) { PickUp(point); });
}

void ProviderItem::OnDestroy()
{
    // The subscribed lambda holds a raw this, so it must not outlive the piece.
    movementConnection.Disconnect();
}

void ProviderItem::OnSpawn()
{
    PoolingSystem::PoolableObject::OnSpawn();
    // Clears what the previous use may have left: a piece returned in mid-jump would otherwise
    // never chase, and an old chase speed would carry over.
    _isInJump = false;
    if (Components::PickupMovement* move = movement.Get()) move->SetSpeed(0.0f);
    if (!RandomYawOnSpawn()) return;
    if (engine::Transform* model = body.Get())
    {
        // Only the yaw changes; the model keeps its tilt about x and z.
        const engine::Vector3 angles = model->EulerAngles();
        model->SetEulerAngles(
            engine::Vector3(angles.x, engine::Random::Shared().Range(0.0f, 360.0f), angles.z));
    }
}

void ProviderItem::Update()
{
    const float deltaTime = static_cast<float>(GetWorld().GetTime().DeltaTime());
    // Multiplying on the left turns the model about the world's up axis even when it is tilted. At
    // 90 degrees per second, a 0.02 s frame adds 1.8 degrees.
    if (engine::Transform* model = body.Get())
        model->SetRotation(engine::Quaternion::AngleAxis(rotationSpeed * deltaTime, engine::Vector3::Up) *
                           model->Rotation());
    // During a jump the tween owns the position, so the chase must not move the piece as well.
    if (_isInJump || !FliesToPlayer()) return;
    // The registry may meet the player after this piece was made.
    if (!player)
        if (UnitsManager* units = UnitsManager::Of(GetWorld())) player = units->PlayerTransform();
    engine::Transform* target = player.Get();
    Components::PickupMovement* move = movement.Get();
    if (target && move) move->Movement(target->Position() - GetTransform().Position());
}

// Must run before the piece is given back: listeners receive this piece and may still read its
// count and provider.
void ProviderItem::PickUpCommon()
{
    if (vibrationController) vibrationController->Vibrate();
    if (IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        if (EventsManager* events = game->Events()) events->RaiseActionWithParam(this);
}

void ProviderItem::PickUp(const engine::Vector3&)
{
    PickUpCommon();
    GiveToProvider();
}

void ProviderItem::GiveToProvider()
{
    if (Providers::Provider* owner = provider.Get())
        owner->PickUpItem(*this);
    else
        ReturnToPool();
}

void ProviderItem::ReturnToPool()
{
    if (PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance())
        if (PoolingSystem::PoolController* controller =
                pools->FindController(PoolingSystem::PoolType::Pickup))
        {
            // typeid of *this yields the derived class, so a Meat piece is returned as Meat and
            // not as ProviderItem. IsInPool then tells whether the controller took it.
            controller->Return(*this, std::type_index(typeid(*this)));
            if (IsInPool()) return;
        }
    // Outside a pool (a piece placed by hand) the piece only hides.
    OnDespawn();
}

void ProviderItem::JumpFromProvider(Providers::Provider& from, const engine::Vector3& endPoint)
{
    // The landing height is forced to 0, so an end point of (3, 1, 2) becomes (3, 0, 2).
    provider = &from;
    Jump(from.GetTransform().Position(), engine::Vector3(endPoint.x, 0.0f, endPoint.z),
         PROVIDER_JUMP_DURATION, nullptr);
}

void ProviderItem::JumpFromPlayer(const engine::Vector3& end, std::function<void()> action, float duration)
{
    engine::Transform* from = player.Get();
    if (!from)
        if (UnitsManager* units = UnitsManager::Of(GetWorld())) from = units->PlayerTransform();
    // Without a known player the piece jumps from where it already is.
    Jump(from ? from->Position() : GetTransform().Position(), end, duration, std::move(action));
    _isFromProvider = false;
}

void ProviderItem::Jump(const engine::Vector3& start, const engine::Vector3& end, float duration,
                        std::function<void()> action)
{
    _isInJump = true;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(start);
    transform.SetLocalScale(engine::Vector3(1, 1, 1));
    // The tween's handler may run after the piece is destroyed, so it holds a handle and checks it
    // instead of using this.
    engine::Handle<ProviderItem> self(this);
    engine::Tween jump = engine::TweenManager::Of(GetWorld()).Jump(transform, end, JumpPower(), 1, duration);
    // A piece thrown from a provider has no action: its handler holds the handle alone, which fits in the
    // handler without a heap block.
    if (!action)
    {
        jump.OnComplete(
            [self]
            {
                if (ProviderItem* item = self.Get()) item->_isInJump = false;
            });
        return;
    }
    jump.OnComplete(
        [self, action = std::move(action)]
        {
            // Cleared before the action, so an action that starts another jump keeps that jump's
            // flag. The action runs even if the piece is gone.
            if (ProviderItem* item = self.Get()) item->_isInJump = false;
            action();
        });
}

} // namespace PickupObjects
