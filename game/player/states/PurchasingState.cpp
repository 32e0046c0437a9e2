/*
 * Runs a purchase as a coroutine that moves meat, and mutagen where the area takes it, from the
 * session to the purchasing area chunk by chunk. SetArgs must supply the area before Execute
 * starts, otherwise the state leaves for idle at once. Execute sizes a chunk per currency and
 * calls Step in turns; Step reads both balances afresh, pays through Spend and says whether to go
 * on. Screen and dialog events reach the loop through _shouldBreak.
 */
#include "game/player/states/PurchasingState.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/core/pooling/PoolManager.h"
#include "game/nest/purchaseable/IPurchasingArea.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/screens/BaseScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/world/pickups/Meat.h"
#include "game/world/pickups/Mutagen.h"

#include <cstring>

namespace Player::StateMachine::States
{

namespace
{

IGameSession* Session(const PlayerContext& ctx)
{
    engine::Transform* root = ctx.root.Get();
    return root ? engine::SingleInstances::Of(root->GetWorld()).Get<IGameSession>() : nullptr;
}

template <class T> void Throw(const PlayerContext& ctx, const engine::Vector3& to, float duration)
{
    PoolingSystem::PoolManager* pools = ctx.poolManager.Get();
    if (!pools) pools = PoolingSystem::PoolManager::Instance();
    engine::Transform* root = ctx.root.Get();
    T* item = pools && root ? pools->GetItem<T>(PoolingSystem::PoolType::Pickup) : nullptr;
    if (!item) return;
    item->GetTransform().SetPosition(root->Position() + engine::Vector3(0, 0.5f, 0));
    // The callback runs when the flight is over, so it looks the piece up through a handle instead
    // of keeping a raw pointer.
    engine::Handle<PickupObjects::ProviderItem> piece(item);
    item->JumpFromPlayer(
        to,
        [piece]
        {
            if (PickupObjects::ProviderItem* paid = piece.Get()) paid->ReturnToPool();
        },
        duration);
}

} // namespace

// At one unit per 0.1 s, 30 units just fill the 3 s, so up to 30 the chunk is 1. A remainder of
// 100 gives 100 / 30, cut down to 3: 33 chunks pay 99 and Step pays the last 1 in one go. The
// result is at least 1, even for a remainder of 0.
int32_t PurchasingState::Chunk(int32_t remainder)
{
    if (STEP * static_cast<float>(remainder) > MAX_DURATION)
        return static_cast<int32_t>(static_cast<float>(remainder) / (MAX_DURATION / STEP));
    return 1;
}

void PurchasingState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (args.size() != 1) return;
    auto* const* area = args[0].Get<Nest::Purchaseable::IPurchasingArea*>();
    if (!area || !*area) return;
    _area = *area;
    // The interface pointer can't show whether its object still exists, so a handle to the same
    // object as a component is kept beside it and Area tests both. An area that isn't a component
    // counts as none.
    areaOwner = dynamic_cast<engine::Component*>(*area);
}

Nest::Purchaseable::IPurchasingArea* PurchasingState::Area() const
{
    return _area && areaOwner ? _area : nullptr;
}

// The handlers capture this state and Execute subscribes anew on each entry, so without this they
// would pile up.
void PurchasingState::EndExit()
{
    subscriptions.DisconnectAll();
}

// The request alone does not end the coroutine's loop; the flag makes it return after its current
// wait, before another chunk is paid.
void PurchasingState::Break()
{
    _shouldBreak = true;
    RequestExit<IdleState>();
}

void PurchasingState::ScreenChanged(UI::Screens::BaseScreen* previous)
{
    if (previous && std::strcmp(previous->TypeName(), COLLECTION_SCREEN) == 0) Break();
}

void PurchasingState::DialogOpened(UI::Dialogs::BaseDialog* dialog)
{
    // The upgrades dialog closes through its own buttons, which the registry does not hear: listen to the
    // dialog itself.
    if (dialog && std::strcmp(dialog->TypeName(), UPGRADES_DIALOG) == 0)
        subscriptions.Add(
            dialog->OnClose.Add([this](UI::Dialogs::BaseDialog* closed) { DialogClosed(closed); }));
}

void PurchasingState::DialogClosed(UI::Dialogs::BaseDialog*)
{
    Break();
}

int32_t PurchasingState::Resource(bool meat) const
{
    const IGameSession* game = Session(ctx);
    if (!game) return 0;
    return meat ? game->Meat() : game->Mutagen();
}

int32_t PurchasingState::Remainder(bool meat) const
{
    const Nest::Purchaseable::IPurchasingArea* area = Area();
    if (!area) return 0;
    return meat ? area->MeatRemainder() : area->MutagenRemainder();
}

// Both ends are looked up before either changes, so without a session or an area nothing is
// deducted and no piece flies.
void PurchasingState::Spend(bool meat, int32_t amount)
{
    IGameSession* game = Session(ctx);
    Nest::Purchaseable::IPurchasingArea* area = Area();
    if (!game || !area) return;
    if (meat)
    {
        game->ChangeMeat(-amount);
        area->PayMeat(amount);
    }
    else
    {
        game->ChangeMutagen(-amount);
        area->PayMutagen(amount);
    }
    JumpItem(meat);
}

void PurchasingState::JumpItem(bool meat)
{
    const Nest::Purchaseable::IPurchasingArea* area = Area();
    if (!area) return;
    if (meat)
        Throw<PickupObjects::Meat>(ctx, area->PayPosition(), MEAT_JUMP_DURATION);
    else
        Throw<PickupObjects::Mutagen>(ctx, area->PayPosition(), MUTAGEN_JUMP_DURATION);
}

bool PurchasingState::Step(Payment& payment)
{
    const int32_t resource = Resource(payment.meat);
    const int32_t remainder = Remainder(payment.meat);
    if (resource - payment.chunk >= 0 && remainder - payment.chunk >= 0)
    {
        if (IHealth* enemy = FindTarget()) RequestExit<AttackState>(enemy);
        if (HasInput()) RequestExit<MovementState>();
        if (_shouldBreak)
        {
            RequestExit<IdleState>();
            return false;
        }
        Spend(payment.meat, payment.chunk);
        // The payment goes on only while the balance left covers all that is still owed. With 50
        // meat, 100 owed and a chunk of 3, the first chunk leaves 47 against 97 and the payment
        // ends there.
        if (Resource(payment.meat) >= Remainder(payment.meat)) return true;
        RequestExit<IdleState>();
        return false;
    }
    // The chunk no longer fits: the remainder goes in one go, but only while the resource still covers it
    // (something else may have spent it since the last step).
    if (remainder > 0)
    {
        if (resource >= remainder)
            Spend(payment.meat, remainder);
        else
            RequestExit<IdleState>();
    }
    return false;
}

engine::Routine PurchasingState::Execute()
{
    _shouldBreak = false;
    if (ctx.dialogsManager)
    {
        subscriptions.Add(
            ctx.dialogsManager->OnOpenDialog.Add([this](UI::Dialogs::BaseDialog* d) { DialogOpened(d); }));
        for (UI::Dialogs::BaseDialog* open : ctx.dialogsManager->Stack())
            DialogOpened(open);
    }
    if (ctx.screenManager)
        subscriptions.Add(
            ctx.screenManager->OnScreenChange.Add([this](UI::Screens::BaseScreen* s) { ScreenChanged(s); }));

    Nest::Purchaseable::IPurchasingArea* area = Area();
    if (!area)
    {
        RequestExit<IdleState>();
        co_return;
    }
    Payment payments[2];
    int count = 0;
    payments[count++] = Payment{true, Chunk(area->MeatRemainder()), false};
    if (area->WithMutagen()) payments[count++] = Payment{false, Chunk(area->MutagenRemainder()), false};

    for (;;)
    {
        // The area may vanish during a wait or be completed by the last chunk, so it is looked up
        // again on each pass.
        area = Area();
        if (!area || area->IsPurchased())
        {
            RequestExit<IdleState>();
            co_return;
        }
        bool waited = false;
        for (int i = 0; i < count; ++i)
        {
            Payment& payment = payments[i];
            if (payment.ended) continue;
            if (!Step(payment))
            {
                payment.ended = true;
                continue;
            }
            waited = true;
            // The wait belongs to one currency's turn: with both running the order is meat, 0.1 s,
            // mutagen, 0.1 s, so each pays about every 0.2 s.
            co_yield engine::WaitSeconds{STEP};
            if (_shouldBreak) co_return;
        }
        if (_shouldBreak) co_return;
        if (!waited)
        {
            RequestExit<IdleState>();
            co_return;
        }
    }
}

} // namespace Player::StateMachine::States
