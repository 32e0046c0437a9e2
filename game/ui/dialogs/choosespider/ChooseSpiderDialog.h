#pragma once

#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/prices/SpidersPrices.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/dialogs/IPlantingDialogs.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/choosespider/SpiderSelection.h"

#include <string>

namespace UI::Screens
{
class BaseScreen;
class ScreenManager;
} // namespace UI::Screens

namespace UI::Dialogs::ChooseSpider
{

/// The choice of what an egg becomes, floating over the egg place: the warrior always, the knight past
/// the third quest block's start, with the way to the spider collection while the knight is locked. It is
/// the planting spider's way to its dialogs.
class ChooseSpiderDialog : public BaseDialog, public Player::StateMachine::IPlantingDialogs
{
    SILK_TYPE(ChooseSpiderDialog)

    engine::Handle<engine::RectTransform> dialogRectTransform;
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    ArmyController* armyController = nullptr;
    Spiders::Prices::SpidersPrices* spidersPrices = nullptr;
    /// The cards' layout.
    engine::Handle<engine::LayoutGroup> layout;
    /// Shown when no kind fits in the army.
    engine::Handle<engine::GameObject> livingCellsWarning;
    Spiders::Data::SpiderModel* warriorModel = nullptr;
    engine::Handle<SpiderSelection> warriorSelection;
    /// Background of a locked card.
    std::string lockedIcon;
    Spiders::Data::SpiderModel* knightModel = nullptr;
    engine::Handle<SpiderUnlockSelection> knightSelection;

    /// Raised with the kind the user picked.
    engine::Event<Spiders::Data::SpiderModel*> OnSpiderSelectEvent;

    template <class V> void Fields(V& v)
    {
        BaseDialog::Fields(v);
        v("dialogRectTransform", dialogRectTransform);
        v("analyticsWrapper", analyticsWrapper);
        v("armyController", armyController);
        v("spidersPrices", spidersPrices);
        v("layout", layout);
        v("livingCellsWarning", livingCellsWarning);
        v("warriorModel", warriorModel);
        v("warriorSelection", warriorSelection);
        v("lockedIcon", lockedIcon);
        v("knightModel", knightModel);
        v("knightSelection", knightSelection);
    }

    /// The transform the dialog follows, or null.
    engine::Transform* ScreenPositionTarget() const { return _screenPositionTarget.Get(); }
    /// Follows `target` on screen.
    void SetScreenPositionTarget(engine::Transform* target);
    /// Picks the kind: raises the selection and hides.
    void SelectSpider(Spiders::Data::SpiderModel* model);
    /// Sets the knight card up for its lock state.
    void InitKnightSelection();

    void Init() override;
    void ShowDialog(Action onEnd) override;
    /// Hides with the transition, then switches off and calls `end`; raises no close.
    void Hide(Action end) override;
    void HideDialog() override;

    void OpenSpiderChoice(engine::Transform& target) override;
    bool IsSpiderChoiceOpen() const override;
    void CloseSpiderChoice() override;
    engine::Event<Spiders::Data::SpiderModel*>& OnSpiderSelect() override { return OnSpiderSelectEvent; }
    void OpenBuyArmyPlace() override;

    /// Offers itself to the planting spider.
    void Awake() override;
    /// Follows the target.
    void Update() override;
    void OnDestroy() override;

private:
    bool KnightShown() const;
    void ScreenChange(Screens::BaseScreen* previous);
    engine::Routine RefreshLayout();

    engine::Handle<engine::Transform> _screenPositionTarget;
    engine::ScopedConnection _screenChange;
};

} // namespace UI::Dialogs::ChooseSpider
