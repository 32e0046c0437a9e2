#pragma once

#include "game/core/ovipositor/OvipositorModel.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/prices/SpidersPrices.h"
#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/saves/SpiderType.h"
#include "game/core/ovipositor/IOvipositorScreen.h"
#include "game/ui/screens/BaseScreen.h"
#include "game/ui/screens/ovipositor/OvipositorWidgets.h"

#include <map>
#include <string>
#include <vector>

class HealthHandler;
namespace Spiders::Data
{
class SpiderModel;
}

namespace UI::Screens::Ovipositor
{

/// Where the player chooses what the ovipositor lays: every spider kind by group with its army places, the
/// build queue as a row of slots (more bought for mutagen), and the ovipositor's havens with the egg being
/// laid and the eggs growing; a locked haven is bought here.
class OvipositorScreen : public BaseScreen, public Nest::Ovipositor::IOvipositorScreen
{
    SILK_TYPE(OvipositorScreen)

    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    static constexpr const char* LOCALIZATION_FIELD_LOCK_NAME = "LockLevel";
    static constexpr const char* LOCALIZATION_FIELD_QUEUE_FULL_NAME = "OvopositorQueueFull";
    /// Seconds the army-full alert stays.
    static constexpr float ALERT_DURATION = 3.0f;
    /// Seconds the queue-full text stays.
    static constexpr float QUEUE_FULL_DURATION = 1.5f;
    /// Seconds of a text's fade in and out.
    static constexpr float FADE_DURATION = 0.3f;

    /// The panel the scale transition animates.
    engine::Handle<engine::RectTransform> panel;
    engine::Handle<engine::Button> backgroundCloseButton;
    ArmyController* armyController = nullptr;
    Nest::Ovipositor::OvipositorModel* ovipositorModel = nullptr;
    /// The army counter on this screen and its shadow.
    engine::Handle<engine::Text> counterText;
    engine::Handle<engine::Text> counterTextShadow;
    Spiders::Prices::SpidersPrices* spidersPrices = nullptr;
    engine::Handle<engine::GameObject> alertPart;
    std::vector<engine::Handle<engine::Graphic>> graphics;
    engine::Handle<engine::GameObject> queueFullPart;
    engine::Handle<engine::Text> queueFullText;
    engine::Handle<engine::Text> queueFullShadow;
    engine::Handle<GroupContainer> groupTemplate;
    engine::Handle<engine::Transform> groupsContainer;
    std::string lockedBackgroundIcon;
    std::string unlockBackgroundIcon;
    engine::Handle<SpiderButton> spiderButtonTemplate;
    engine::Handle<engine::GameObject> placeholderTemplate;
    engine::Handle<engine::Button> buySlotButton;
    engine::Handle<engine::Text> slotPriceText;
    engine::Handle<engine::Text> slotPriceTextShadow;
    /// The whole row of slots, toward the ovipositor first.
    std::vector<engine::Handle<Slot>> slots;
    std::vector<engine::Handle<NestUI>> nestUIs;

    template <class V> void Fields(V& v)
    {
        BaseScreen::Fields(v);
        v("panel", panel);
        v("backgroundCloseButton", backgroundCloseButton);
        v("armyController", armyController);
        v("ovipositorModel", ovipositorModel);
        v("counterText", counterText);
        v("counterTextShadow", counterTextShadow);
        v("spidersPrices", spidersPrices);
        v("alertPart", alertPart);
        v("graphics", graphics);
        v("queueFullPart", queueFullPart);
        v("queueFullText", queueFullText);
        v("queueFullShadow", queueFullShadow);
        v("groupTemplate", groupTemplate);
        v("groupsContainer", groupsContainer);
        v("lockedBackgroundIcon", lockedBackgroundIcon);
        v("unlockBackgroundIcon", unlockBackgroundIcon);
        v("spiderButtonTemplate", spiderButtonTemplate);
        v("placeholderTemplate", placeholderTemplate);
        v("buySlotButton", buySlotButton);
        v("slotPriceText", slotPriceText);
        v("slotPriceTextShadow", slotPriceTextShadow);
        v("slots", slots);
        v("nestUIs", nestUIs);
    }

    /// Whether the start-up has built the groups and slots.
    bool Built() const { return _built; }
    /// The bought slots, in row order.
    const std::vector<Slot*>& ActiveSlots() const { return _activeSlots; }
    /// The slots showing a queued kind.
    const std::vector<Slot*>& QueueSlots() const { return _buildQueue; }
    /// The button of a kind, or null.
    SpiderButton* ButtonOf(Spiders::Data::SpiderType type) const;
    /// Whether the army-full alert or the queue-full text shows.
    bool AlertShown() const;
    bool QueueFullShown() const;

    void Show(Action onEnd) override;
    void Hide(Action onHide) override;
    /// Back to the game screen.
    void Close();
    /// Buys the next queue slot for mutagen.
    void BuyNewSlot();
    /// Buys a haven for its prices.
    void BuyNest(NestUI* row);
    /// The tap on a kind.
    void TapSpider(Spiders::Data::SpiderType type);
    SlotItem* AddItemToBuildQueue(Spiders::Data::SpiderType type, bool appear = false);
    void MoveBuildQueue();
    void StartLayingEgg(int havenID, Spiders::Data::SpiderType type);
    void StartGrowingEgg(int havenID, int duration, ::HealthHandler* eggHealth);
    void ShowAlert(float duration);
    void ShowQueueFull(const std::string& text);
    /// The quest line has opened mutagen purchases here (the third block's start included).
    bool IsMutagenUnlocked() const;

    /// Makes the screen current (the ovipositor pauses the game first).
    void Open() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Unit
    {
        Spiders::Data::SpiderModel* model = nullptr;
        std::string background;
        engine::Handle<SpiderButton> button;
    };

    engine::Routine StartUp();
    void InitSpiderButton(const Unit& unit);
    void UpdateBuySlotButton();
    void PlaceBuySlotButton();
    void MakeRowBuyable(NestUI& row);
    NestUI* Row(int id) const;
    void FadeText(engine::Graphic& graphic, float duration, std::function<void()> end);
    void Subscribe();
    void Unsubscribe();

    std::map<Spiders::Data::SpiderType, Unit> _units;
    std::vector<Slot*> _activeSlots;
    std::vector<Slot*> _buildQueue;
    std::vector<engine::ScopedConnection> _modelEvents;
    std::map<int, engine::ScopedConnection> _rowBuy;
    engine::TweenHandle _alertTween;
    bool _built = false;
};

} // namespace UI::Screens::Ovipositor
