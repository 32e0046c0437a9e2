/*
 * Keeps a cage's lifetime and reports its end, rewarded or not, through one static event.
 */
#include "game/nest/cages/Cage.h"
#include "engine/scene/ComponentRegistry.h"

namespace Cages
{

SILK_REGISTER_COMPONENT(Cage);

void Cage::OnDespawn()
{
    PoolableObject::OnDespawn();
}

void Cage::OnSpawn()
{
    PoolableObject::OnSpawn();
    if (timer) timer->Reset();
}

void Cage::Update()
{
    if (timer) timer->Update(false);
}

void Cage::SetTimer(float duration)
{
    if (!timer)
    {
        timer = std::make_unique<::Timer>(duration);
        // Added just once, when the timer is made: later calls reuse the timer, and a second
        // handler would raise the end twice.
        timer->OnElapsed.Add(this, [this] { Destroy(); });
    }
    timer->Reset(duration);
}

void Cage::Destroy()
{
    if (timer) timer->Stop();
    OnDestroyCage.Raise(this, false);
}

void Cage::GetReward()
{
    OnDestroyCage.Raise(this, true);
}

} // namespace Cages
