/*
 * Carries one quest from waiting to its end: Execute is the coroutine that drives it, while
 * events, restored progress and failures change count and state from outside. Execute polls that
 * state and calls Complete once it reads Completed or Failed. Complete lets the banner finish
 * first and then raises OnCompleted. EventSubscribe connects the quest to its event, and Reset
 * prepares it for another run.
 */
#include "game/quests/Quest.h"

#include "engine/math/Vector3.h"
#include "game/core/EventsManager.h"
#include "game/core/sound/AudioManager.h"
#include "game/player/data/PlayerModel.h"
#include "game/quests/data/QuestData.h"
#include "game/ui/dialogs/QuestDialog.h"

namespace QuestSystem
{

// The shared pointer holds this quest's own address, and banner callbacks keep weak copies that
// expire with the quest. The asset is kept by pointer, so it must live until Dispose; the target
// count is copied and stays readable afterwards.
Quest::Quest(const Data::QuestData& info, const QuestServices& questServices, int32_t id)
    : services(questServices), lifetime(std::make_shared<Quest*>(this)), questInfo(&info), globalID(id),
      targetCount(info.TargetCount)
{
}

QuestType Quest::Type() const
{
    return questInfo ? questInfo->Type : QuestType::UpgradeYourself;
}

int32_t Quest::PlayerLevel() const
{
    return services.playerModel ? services.playerModel->Level() : 0;
}

// Without a player model this stays false, so Execute keeps waiting at its first step.
bool Quest::IsMeetsTheRequirements() const
{
    return services.playerModel && questInfo && PlayerLevel() >= questInfo->LevelRequirement;
}

engine::Routine Quest::Execute()
{
    if (!IsMeetsTheRequirements()) co_yield engine::WaitUntil{[this] { return IsMeetsTheRequirements(); }};
    // Restored progress may already meet the target, for example 5 of 5; the quest then completes
    // without its banner being filled and shown here.
    if (count >= targetCount)
    {
        state = QuestState::Completed;
        Complete();
        co_return;
    }
    // A quest that failed while it waited (its egg died early) stays failed and goes to its replay.
    if (state == QuestState::Pending)
    {
        state = QuestState::Active;
        if (UI::Dialogs::QuestDialog* dialog = services.questDialog.Get())
        {
            const std::string title = services.localization && questInfo
                                          ? questInfo->LocalizedTitle(*services.localization)
                                          : std::string(questInfo ? questInfo->Name() : "");
            dialog->SetData(questInfo ? questInfo->Icon : std::string(), title, count, targetCount);
            dialog->ShowDialog(nullptr);
        }
    }
    // The state may already be final here, so the wait is entered only when there is something to
    // wait for.
    if (state != QuestState::Completed && state != QuestState::Failed)
        co_yield engine::WaitUntil{[this]
                                   { return state == QuestState::Completed || state == QuestState::Failed; }};
    Complete();
}

void Quest::TryToComplete()
{
    if (state != QuestState::Active) return;
    ++count;
    // The banner receives the old and the new count, so the third event of five passes 2, 3 and 5.
    // It is told before the state changes, so the last step is passed on too.
    if (UI::Dialogs::QuestDialog* dialog = services.questDialog.Get())
        dialog->NextStep(count - 1, count, targetCount, nullptr);
    if (count >= targetCount) state = QuestState::Completed;
}

// Unlike TryToComplete this does not ask for the Active state, so progress can be set on a pending
// quest before Execute looks at it.
void Quest::SetProgress(int32_t progress)
{
    count = progress;
    if (UI::Dialogs::QuestDialog* dialog = services.questDialog.Get())
        dialog->NextStep(count - 1, count, targetCount, nullptr);
    if (count >= targetCount) state = QuestState::Completed;
}

void Quest::Fail()
{
    state = QuestState::Failed;
    PlaySound(static_cast<int32_t>(Sounds::SoundDataObject::SoundFxType::QuestFail));
}

void Quest::RaiseCompleted()
{
    OnCompleted.Raise(this);
}

void Quest::Complete()
{
    UI::Dialogs::QuestDialog* dialog = services.questDialog.Get();
    // The line may advance inside the raise; nothing of this quest is read after it but its own fields.
    std::weak_ptr<Quest*> alive = lifetime;
    // The banner may call this later, when the quest could be gone; the expired weak pointer then
    // turns the call into nothing.
    auto raise = [alive]
    {
        if (std::shared_ptr<Quest*> self = alive.lock()) (*self)->RaiseCompleted();
    };
    if (state == QuestState::Failed)
    {
        if (dialog)
            dialog->HideWhenAble(raise);
        else
            RaiseCompleted();
    }
    else if (state == QuestState::Completed)
    {
        // An inactive banner is not asked to play its completion; the event is raised at once.
        if (dialog && dialog->GetGameObject().ActiveInHierarchy())
            dialog->Complete(raise);
        else
            RaiseCompleted();
    }
    PlaySound(static_cast<int32_t>(Sounds::SoundDataObject::SoundFxType::QuestSuccess));
}

// The count must go back too, otherwise Execute would find the target already met and complete the
// replay immediately. Subscriptions stay as they are.
void Quest::Reset()
{
    count = 0;
    state = QuestState::Pending;
}

// The subscriptions go first, so no event or tap reaches the quest once its asset and services are
// cleared.
void Quest::Dispose()
{
    EventUnsubscribe();
    UnsubscribeClick();
    questInfo = nullptr;
    services = QuestServices{};
}

void Quest::EventSubscribe()
{
    EventsManager* hub = services.eventsManager;
    if (!hub) return;
    auto count = [this] { TryToComplete(); };
    switch (Type())
    {
    case QuestType::UpgradeYourself:
        subscription = hub->OnUpgradeWindowOpened.Add(count);
        break;
    case QuestType::UnlockKnight:
        subscription = hub->OnSpidersWindowClosed.Add(count);
        break;
    case QuestType::CollectCocoon:
        subscription = hub->OnCocoonWrapped.Add(count);
        break;
    case QuestType::FillBarn:
        subscription = hub->OnBarnFilled.Add(count);
        break;
    case QuestType::FillHole:
        subscription = hub->OnHoleFilled.Add(count);
        break;
    case QuestType::PlantEgg:
        subscription = hub->OnEggPlanted.Add(count);
        break;
    case QuestType::CollectMutagenFromGenerator:
        // This event comes from the generator, not the hub, and without a generator the quest is
        // left unsubscribed.
        if (services.generatorPickedUp) subscription = services.generatorPickedUp->Add(count);
        break;
    case QuestType::LevelUp:
        break; // its own class listens to the level-ups
    default:
        // The remaining kinds share one event that carries an object, so a kind must override
        // TryToComplete with a parameter to judge that object and count it; the base version
        // ignores it.
        SubscribeToObjects();
        break;
    }
}

void Quest::SubscribeToObjects()
{
    if (services.eventsManager)
        subscription = services.eventsManager->OnActionWithParam.Add([this](engine::Object* param)
                                                                     { TryToComplete(param); });
}

void Quest::EventUnsubscribe()
{
    subscription.Disconnect();
}

// Without a banner the handler is dropped, and a banner that appears later does not get it.
void Quest::SubscribeClick(std::function<void()> handler)
{
    if (UI::Dialogs::QuestDialog* dialog = services.questDialog.Get())
        clickSubscription = dialog->OnClick.Add(std::move(handler));
}

void Quest::UnsubscribeClick()
{
    clickSubscription.Disconnect();
}

void Quest::TryToComplete(const engine::Object*) {}

void Quest::PlaySound(int32_t soundType) const
{
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(static_cast<Sounds::SoundDataObject::SoundFxType>(soundType),
                           engine::Vector3(0, 0, 0));
}

} // namespace QuestSystem
