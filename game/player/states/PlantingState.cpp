/*
 * Runs one egg planting as a routine spread over frames, from the pick of a spider kind to the
 * spawned egg. The place has to arrive through SetArgs before Execute starts; without one the
 * routine asks for idle at once. Execute waits for a pick, which the dialog's callback only stores
 * in a field, then checks the army's room, turns the spider and fills the slider. EndExit drops
 * the connection, the place and the pick, so the next planting starts with none of them.
 */
#include "game/player/states/PlantingState.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventsManager.h"
#include "game/core/IArmyCapacity.h"
#include "game/core/IGameSession.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/VibrationController.h"
#include "game/nest/eggs/IEggHaven.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/ui/dialogs/IPlantingDialogs.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/world/spiders/data/SpiderModel.h"

namespace Player::StateMachine::States
{

namespace
{

const int PLANTING_FLAG = engine::Animator::StringToHash("Planting");
// Shared by both tweens and the wait after them, so the planting animation starts only when the
// turn is over. From pick to egg takes about 0.5 + 2 = 2.5 s.
constexpr float TURN_DURATION = 0.5f;

} // namespace

void PlantingState::SetArgs(const ::StateMachine::StateArgs& args)
{
    // Bad arguments are ignored rather than reported: the place stays as EndExit left it, null,
    // and Execute falls back to idle.
    if (args.size() != 1) return;
    auto* const* haven = args[0].Get<Nest::Eggs::Havens::IEggHaven*>();
    if (!haven || !*haven) return;
    _haven = *haven;
    // The handle is what notices the place's object going away, since the raw interface pointer
    // cannot. A place that is not a Component leaves the handle empty, and Haven then returns null
    // for it.
    havenOwner = dynamic_cast<engine::Component*>(*haven);
}

Nest::Eggs::Havens::IEggHaven* PlantingState::Haven() const
{
    return _haven && havenOwner ? _haven : nullptr;
}

IPlantingDialogs* PlantingState::Dialogs() const
{
    engine::Transform* root = ctx.root.Get();
    return root ? engine::SingleInstances::Of(root->GetWorld()).Get<IPlantingDialogs>() : nullptr;
}

void PlantingState::SpiderSelect(Spiders::Data::SpiderModel* model)
{
    _selectedSpiderModel = model;
}

void PlantingState::LeaveChoice()
{
    // Disconnected before closing, so nothing the dialog raises while it closes can count as a
    // pick. Calling this twice does no harm: the dialog is closed only if it is open.
    selection.Disconnect();
    if (IPlantingDialogs* dialogs = Dialogs(); dialogs && dialogs->IsSpiderChoiceOpen())
        dialogs->CloseSpiderChoice();
}

void PlantingState::EndExit()
{
    // A death, level-up or mutation may end the planting during the choice: no pick may reach a later
    // planting, and nothing of this one may stay on screen.
    LeaveChoice();
    // Execute resets the flag and the slider itself when it finishes; this covers a planting cut
    // off midway.
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetBool(PLANTING_FLAG, false);
    HideSlider();
    _haven = nullptr;
    havenOwner = nullptr;
    _selectedSpiderModel = nullptr;
}

engine::Routine PlantingState::Execute()
{
    _selectedSpiderModel = nullptr;
    Nest::Eggs::Havens::IEggHaven* haven = Haven();
    IPlantingDialogs* dialogs = Dialogs();
    if (!haven)
    {
        RequestExit<IdleState>();
        co_return;
    }
    if (dialogs)
    {
        dialogs->OpenSpiderChoice(haven->HavenTransform());
        selection = dialogs->OnSpiderSelect().Add([this](Spiders::Data::SpiderModel* m) { SpiderSelect(m); });
    }

    // The stick and enemies are looked at only in this loop, which is why nothing but an outside
    // request interrupts after the pick. With both present, movement is requested last and
    // replaces the attack.
    while (!_selectedSpiderModel)
    {
        IHealth* enemy = FindTarget();
        const bool input = HasInput();
        if (enemy || input)
        {
            LeaveChoice();
            if (enemy) RequestExit<AttackState>(enemy);
            if (input) RequestExit<MovementState>();
            co_return;
        }
        co_yield engine::WaitNextFrame{};
    }

    engine::Transform* root = ctx.root.Get();
    // Frames have passed during the choice, so the place is looked up again before it is used.
    haven = Haven();
    if (!root || !haven)
    {
        RequestExit<IdleState>();
        co_return;
    }
    engine::World& world = root->GetWorld();
    const IArmyCapacity* army = engine::SingleInstances::Of(world).Get<IArmyCapacity>();
    // Room that fits exactly is enough: 4 slots left for a kind needing 4 gives 0 and goes on,
    // while 3 left gives -1 and is refused.
    if (army && army->RemainedCapacity() - _selectedSpiderModel->RequiredSlots < 0)
    {
        // More room is offered only while the army size upgrade can still grow; the limit is
        // reported either way.
        if (ctx.playerUpgrades)
            if (auto upgrade =
                    ctx.playerUpgrades->GetUpgrade(Data::Upgrades::PlayerUpgrade::Parameter::ArmySize);
                upgrade && !upgrade->IsMax && dialogs)
                dialogs->OpenBuyArmyPlace();
        if (auto* limit = engine::SingleInstances::Of(world).Get<IArmyCapacity>()) limit->ArmyLimitAchieved();
        RequestExit<IdleState>();
        co_return;
    }
    selection.Disconnect();
    haven->SetTargetSpider(_selectedSpiderModel);
    if (ctx.analyticsWrapper) ctx.analyticsWrapper->CustomEvent("Birth_eggs", "Egg_type", "Simple_egg");

    // The spider turns its back to the place.
    const engine::Vector3 at = haven->HavenTransform().Position();
    engine::Vector3 away = root->Position() - at;
    away.y = 0.0f;
    // Flattened to the ground plane, with +Z as the fallback when the spider stands on the place
    // and has no direction to normalize. For a place at the origin and a spider at (3, 0, 4), away
    // is (0.6, 0, 0.8): it moves to (1.2, 0, 1.6) and faces (6, 0, 8), a point beyond itself, so
    // its back is to the place.
    away = away.SqrMagnitude() > 1e-12f ? away.Normalized() : engine::Vector3(0, 0, 1);
    engine::TweenManager& tweens = engine::TweenManager::Of(world);
    tweens.Move(*root, at + away * 2.0f, TURN_DURATION);
    if (engine::Transform* body = ctx.body.Get()) tweens.LookAt(*body, at + away * 10.0f, TURN_DURATION);
    co_yield engine::WaitSeconds{TURN_DURATION};

    if (engine::Animator* animator = ctx.animator.Get()) animator->SetBool(PLANTING_FLAG, true);
    ShowSlider();
    double elapsed = 0.0;
    while (elapsed < PLANTING_TIME)
    {
        elapsed += DeltaTime();
        SetSlider(static_cast<float>(elapsed / PLANTING_TIME));
        co_yield engine::WaitNextFrame{};
    }

    // The place may have gone during the turn or the timer; then no egg is spawned.
    haven = Haven();
    if (haven)
    {
        haven->SpawnEgg(true);
        if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
            audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::SpawnEgg,
                               haven->HavenTransform().Position());
    }
    if (ctx.vibrationController) ctx.vibrationController->Vibrate();
    if (const IGameSession* game = engine::SingleInstances::Of(world).Get<IGameSession>())
        if (EventsManager* events = game->Events()) events->PlantEgg();
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetBool(PLANTING_FLAG, false);
    HideSlider();
    RequestExit<IdleState>();
}

} // namespace Player::StateMachine::States
