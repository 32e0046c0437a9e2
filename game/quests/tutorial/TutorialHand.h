#pragma once

#include "engine/event/Connection.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/quests/QuestType.h"

class EventsManager;

namespace QuestSystem
{

/// The hand that points at an interface button for the tutorial: it pops up over the meat button, the
/// mutagen button or the spider choice, bobs there until hidden, and shrinks away when hidden. The
/// collection screen shows and hides it through the event hub.
class TutorialHand : public engine::Component
{
    SILK_TYPE(TutorialHand)

    /// The hand's turn when nothing else is asked, in degrees about z.
    static constexpr float DEFAULT_Z_ROTATION = 140.0f;
    /// Seconds the hand takes to pop up, and to shrink away.
    static constexpr float SCALE_DURATION = 0.3f;
    /// How far the hand bobs down, and the seconds of each way.
    static constexpr float BOB_DEPTH = 60.0f;
    static constexpr float BOB_DURATION = 0.5f;

    /// The event hub whose show and hide requests the hand follows.
    EventsManager* eventsManager = nullptr;
    /// The hand's turning and moving parent.
    engine::Handle<engine::RectTransform> rectParent;
    /// The hand's picture.
    engine::Handle<engine::Image> hand;
    /// The places the hand can sit on.
    engine::Handle<engine::RectTransform> meatButton;
    engine::Handle<engine::RectTransform> mutagenButton;
    engine::Handle<engine::RectTransform> chooseSpiderDialog;
    /// The hand's offset from its start position while shown.
    engine::Vector2 handOffset{-30.0f, -30.0f};

    template <class V> void Fields(V& v)
    {
        v("eventsManager", eventsManager);
        v("rectParent", rectParent);
        v("hand", hand);
        v("meatButton", meatButton);
        v("mutagenButton", mutagenButton);
        v("chooseSpiderDialog", chooseSpiderDialog);
        v("handOffset", handOffset);
        v("IsVisible", IsVisible);
    }

    /// Whether the hand is shown (cleared when a hide takes effect).
    bool IsVisible = false;

    /// Shows the hand over the place a quest kind points at, turned by zRotation degrees.
    void ShowHand(QuestType questType, float zRotation);
    /// Shows the hand at a world position, turned the default way, on real time.
    void ShowHand(const engine::Vector3& position);
    /// Hides the hand after `delay` seconds of real time; a show before then cancels the hide.
    void HideHand(float delay);
    /// Hides the hand at once when it is shown.
    void Hide();

    /// Where the hand sits now (its parent's world position), for tests and the state dump.
    engine::Vector3 Position() const;

    /// Remembers the start position and follows the hub's requests.
    void Start() override;
    /// Ends its tweens and leaves the hub.
    void OnDestroy() override;

private:
    void Show(engine::RectTransform* place, const engine::Vector3* position, float zRotation, bool unscaled);
    void KillTweens();

    engine::Vector2 _startPosition;
    bool started = false;
    engine::ScopedConnection showConnection;
    engine::ScopedConnection hideConnection;
};

} // namespace QuestSystem
