#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"

#include <cstddef>
#include <functional>
#include <utility>

/// The event hub: one settings asset with the game's eleven notifications. Each raise calls the subscribers
/// synchronously, in subscription order, over the list as it stood when the raise began: a handler added
/// during a raise is first called by the next raise. Being an asset, the hub outlives scene reloads, so
/// every subscriber removes itself when it goes away (keep the returned connection in a ScopedConnection
/// or ConnectionSet; handlers bound to an object are skipped once it is gone).
class EventsManager : public engine::SettingsAsset
{
    SILK_TYPE(EventsManager)

    /// One of the hub's events as subscribers see it: add and remove, but only the hub raises it.
    template <class... Args> class HubEvent
    {
    public:
        /// Subscribes (a method of an object, a handler, or a handler with an owner object); see
        /// engine::Event.
        template <class... A> engine::Connection Add(A&&... subscriber)
        {
            return event.Add(std::forward<A>(subscriber)...);
        }
        /// Unsubscribes the latest occurrence of an object's method; true when one was removed.
        template <class... A> bool Remove(A&&... subscriber)
        {
            return event.Remove(std::forward<A>(subscriber)...);
        }
        /// How many live subscribers a raise would call.
        size_t SubscriberCount() const { return event.SubscriberCount(); }

    private:
        friend class EventsManager;
        engine::Event<Args...> event;
    };

    /// The handler form of the object-carrying event.
    using ActionWithParam = std::function<void(engine::Object*)>;

    /// Something happened to an object the quests look at (a killed human, a dead camp, a transformed
    /// child, a collected pickup, a bought structure); the quests test its class.
    HubEvent<engine::Object*> OnActionWithParam;
    /// A dead human's cocoon is complete.
    HubEvent<> OnCocoonWrapped;
    /// A carried cocoon reached a barn point.
    HubEvent<> OnBarnFilled;
    /// A carried cocoon went into the hole.
    HubEvent<> OnHoleFilled;
    /// An egg was planted.
    HubEvent<> OnEggPlanted;
    /// The upgrades dialog was shown.
    HubEvent<> OnUpgradeWindowOpened;
    /// The spider collection screen was hidden.
    HubEvent<> OnSpidersWindowClosed;
    /// A tower was built (nothing raises it yet).
    HubEvent<> OnTowerBuilt;
    /// Point the tutorial hand at a world position.
    HubEvent<engine::Vector3> OnShowTutorialHand;
    /// Hide the tutorial hand.
    HubEvent<> OnHideTutorialHand;
    /// Pause (true) or resume (false) the game.
    HubEvent<bool> OnPauseGame;

    /// Raises OnActionWithParam with the object.
    void RaiseActionWithParam(engine::Object* param) { OnActionWithParam.event.Raise(param); }
    /// Raises OnCocoonWrapped.
    void WrapCocoon() { OnCocoonWrapped.event.Raise(); }
    /// Raises OnBarnFilled.
    void FillBarn() { OnBarnFilled.event.Raise(); }
    /// Raises OnHoleFilled.
    void FillHole() { OnHoleFilled.event.Raise(); }
    /// Raises OnEggPlanted.
    void PlantEgg() { OnEggPlanted.event.Raise(); }
    /// Raises OnUpgradeWindowOpened.
    void OpenUpgradeWindow() { OnUpgradeWindowOpened.event.Raise(); }
    /// Raises OnSpidersWindowClosed.
    void CloseSpidersWindow() { OnSpidersWindowClosed.event.Raise(); }
    /// Raises OnTowerBuilt.
    void BuildTower() { OnTowerBuilt.event.Raise(); }
    /// Raises OnShowTutorialHand with the position.
    void ShowTutorialHand(const engine::Vector3& position) { OnShowTutorialHand.event.Raise(position); }
    /// Raises OnHideTutorialHand.
    void HideTutorialHand() { OnHideTutorialHand.event.Raise(); }
    /// Raises OnPauseGame.
    void PauseGame(bool pause) { OnPauseGame.event.Raise(pause); }
};
