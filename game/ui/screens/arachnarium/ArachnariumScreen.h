#pragma once

#include "engine/event/Connection.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/EventsManager.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "game/core/saves/SpiderType.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/components/EventPopUpText.h"
#include "game/ui/screens/GateScreen.h"
#include "game/ui/screens/ISpiderCollectionScreen.h"
#include "game/ui/screens/arachnarium/ArachnariumWidgets.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/spiders/prices/SpidersPrices.h"

#include <map>
#include <string>
#include <vector>

namespace UI::Screens::Arachnarium
{

/// The spider collection: every kind of the army by group with its stats and level pips, and one button
/// per kind that unlocks it or raises its level for mutagen. Kinds the player level does not reach yet
/// show the level they need. It opens from the game screen's button, the egg-laying screen and the spider
/// choice (each pauses the game first) and closes back to the game screen.
class ArachnariumScreen : public GateScreen, public ISpiderCollectionScreen
{
    SILK_TYPE(ArachnariumScreen)

    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    static constexpr const char* LOCALIZATION_UNLOCK_FIELD_NAME = "UnlockLevel";
    static constexpr const char* LOCALIZATION_MAX_FIELD_NAME = "UpgradeMax";
    static constexpr const char* LOCALIZATION_POWEREDUP_FIELD_NAME = "PoweredUpPopupMessage";

    Spiders::Prices::SpidersPrices* spidersPrices = nullptr;
    EventsManager* eventsManager = nullptr;
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    ArmyController* armyController = nullptr;
    /// The egg-laying queue: whether the ovipositor is bought yet.
    Nest::Ovipositor::OvipositorModel* ovipositorModel = nullptr;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Transform> groupsContainer;
    engine::Handle<SpidersGroup> groupTemplate;
    engine::Handle<SpiderUnit> unitTemplate;
    engine::Handle<UnitPlaceholder> placeholder;
    /// The message shown after an upgrade when the screen has closed.
    engine::Handle<EventPopUpText> popupText;
    float popupTextVisibleTime = 2.0f;
    /// Seconds of the scroll to a kind.
    float autoScrollTime = 0.7f;

    template <class V> void Fields(V& v)
    {
        GateScreen::Fields(v);
        v("spidersPrices", spidersPrices);
        v("eventsManager", eventsManager);
        v("analyticsWrapper", analyticsWrapper);
        v("armyController", armyController);
        v("ovipositorModel", ovipositorModel);
        v("scrollRect", scrollRect);
        v("groupsContainer", groupsContainer);
        v("groupTemplate", groupTemplate);
        v("unitTemplate", unitTemplate);
        v("placeholder", placeholder);
        v("popupText", popupText);
        v("popupTextVisibleTime", popupTextVisibleTime);
        v("autoScrollTime", autoScrollTime);
    }

    /// Whether the cards are built.
    bool Built() const { return _built; }
    /// The card of a kind, or null.
    SpiderUnit* UnitOf(Spiders::Data::SpiderType type) const;
    /// The model upgraded last since the screen was shown, or null.
    const Spiders::Data::SpiderModel* LastUpgrade() const { return _lastUpgrade; }

    void Show(Action onEnd) override;
    void Hide(Action onHide) override;
    /// Scrolls the list so that the kind's card is centred (as far as the list goes) and highlights it.
    void ScrollToSpider(Spiders::Data::SpiderType type);
    /// The tap on a kind's button: unlocks it or raises its level when the mutagen covers the price.
    void SpiderUnitClick(Spiders::Data::SpiderType type);
    /// The player level reaches the kind and it has a level left.
    bool IsAvailableForUpgrade(const Spiders::Data::SpiderModel& model) const;
    /// The price while it can be bought, the level it opens at while out of reach, or the maximum text.
    std::string GetButtonText(const Spiders::Data::SpiderModel& model) const;
    /// A drag of the list hides the tutorial hand (the screen's own scroll to a kind does not).
    void OnDrag(engine::Vector2 position);

    void Open(Spiders::Data::SpiderType scrollTo) override;
    BaseScreen* Screen() override { return this; }

    void Awake() override;
    void OnDestroy() override;

protected:
    /// The gate's start, then the cards are built once the game is ready.
    void GateStart() override;

private:
    struct Unit
    {
        Spiders::Data::SpiderModel* model = nullptr;
        engine::Handle<SpiderUnit> card;
    };

    engine::Routine BuildCards();
    int32_t PlayerLevel() const;
    void RefreshUnit(const Unit& unit, bool stats);
    void StopListening();

    std::map<Spiders::Data::SpiderType, Unit> _units;
    Spiders::Data::SpiderModel* _lastUpgrade = nullptr;
    engine::ConnectionSet _cardClicks;
    engine::ScopedConnection _dragConnection;
    bool _built = false;
    bool _autoScrolling = false;
};

} // namespace UI::Screens::Arachnarium
