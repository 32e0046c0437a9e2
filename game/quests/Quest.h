#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "game/quests/QuestType.h"

#include <cstdint>
#include <functional>
#include <memory>

class EventsManager;
class IGameSession;

namespace engine
{
class Localization;
class Object;
} // namespace engine

namespace Player::Data
{
class PlayerModel;
}

namespace UI::Dialogs
{
class QuestDialog;
}

namespace QuestSystem
{

namespace Data
{
class QuestData;
}
class ITutorial;

/// What every quest of a line is made with: its sources of state and the banner it drives.
struct QuestServices
{
    /// The player model, for the level requirement and the level-ups.
    Player::Data::PlayerModel* playerModel = nullptr;
    /// The quest banner (empty: the quests run without one).
    engine::Handle<UI::Dialogs::QuestDialog> questDialog;
    /// The tutorial steps, or null.
    ITutorial* tutorial = nullptr;
    /// The running game's counts, or null.
    IGameSession* session = nullptr;
    /// The event hub whose events advance the quests.
    EventsManager* eventsManager = nullptr;
    /// The mutagen generator's pick-up event, or null while there is no generator.
    engine::Event<>* generatorPickedUp = nullptr;
    /// The string tables for the titles, or null (the key is shown).
    engine::Localization* localization = nullptr;
};

/// One quest of the line: its asset, its place in the line, its count and its life cycle. Kinds derive
/// from it; every counting goes through TryToComplete, so an event counts only while the quest is Active.
class Quest
{
public:
    /// Raised when a quest has finished, completed or failed.
    static inline engine::Event<Quest*> OnCompleted;

    /// A quest of an asset, with its running index over all blocks.
    Quest(const Data::QuestData& questInfo, const QuestServices& services, int32_t globalID);
    virtual ~Quest() = default;
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    /// The asset this quest plays (null after Dispose).
    const Data::QuestData* QuestInfo() const { return questInfo; }
    /// The running index over all blocks.
    int32_t GlobalID() const { return globalID; }
    /// Where the quest is in its life cycle.
    QuestState State() const { return state; }
    /// Counted events so far.
    int32_t Count() const { return count; }
    /// The events that complete the quest.
    int32_t TargetCount() const { return targetCount; }
    /// The quest's kind.
    QuestType Type() const;

    /// Whether the quest may become active: a player model whose level is at least the requirement.
    virtual bool IsMeetsTheRequirements() const;
    /// The life cycle: wait for the requirements, show the banner, wait for the end, complete.
    virtual engine::Routine Execute();

    /// Counts one event while Active; Completed once the target is reached.
    void TryToComplete();
    /// Sets the count (a restored progress); Completed once the target is reached.
    void SetProgress(int32_t progress);
    /// Fails the quest (the line replays the previous one, then this one).
    void Fail();
    /// Ends the quest: the banner completes or hides, then OnCompleted.
    void Complete();
    /// Count 0 and Pending, for a replay.
    void Reset();
    /// Drops the references to the asset and the services.
    void Dispose();

    /// Subscribes the quest to the one event of its kind.
    virtual void EventSubscribe();
    /// Removes that subscription.
    void EventUnsubscribe();

protected:
    /// Sets the state.
    void SetState(QuestState value) { state = value; }
    /// Subscribes a handler to the hub's object-carrying event.
    void SubscribeToObjects();
    /// The object-carrying handler; the base counts nothing.
    virtual void TryToComplete(const engine::Object* param);
    /// Runs a handler on every tap of the banner until UnsubscribeClick.
    void SubscribeClick(std::function<void()> handler);
    /// Removes the banner tap handler.
    void UnsubscribeClick();
    /// The player's level (0 without a model).
    int32_t PlayerLevel() const;

    /// The services the quest was made with.
    QuestServices services;
    /// The subscription to the kind's event.
    engine::ScopedConnection subscription;
    /// The banner tap subscription.
    engine::ScopedConnection clickSubscription;

private:
    void RaiseCompleted();

    // Banner callbacks reach the quest only while it exists.
    std::shared_ptr<Quest*> lifetime;
    void PlaySound(int32_t soundType) const;

    const Data::QuestData* questInfo = nullptr;
    int32_t globalID = 0;
    QuestState state = QuestState::Pending;
    int32_t count = 0;
    int32_t targetCount = 0;
};

} // namespace QuestSystem
