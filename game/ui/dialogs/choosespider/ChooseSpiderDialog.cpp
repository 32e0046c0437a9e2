/*
 * Shows a spider chooser that follows a world position and reports the picked model through
 * OnSpiderSelectEvent. Other code reaches it as IPlantingDialogs, which is provided in Awake and
 * released in OnDestroy. Init prepares the transition and the warrior card, while the knight card
 * is filled at each showing, because quest progress decides whether it appears and the knight's
 * level decides what it does. A locked knight leads to the collection screen instead of a choice,
 * and leaving that screen fills the card again. Update moves the panel as long as a target is set.
 */
#include "game/ui/dialogs/choosespider/ChooseSpiderDialog.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/core/IQuestGate.h"
#include "game/core/util/Currency.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/BuyArmyPlaceDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/screens/ISpiderCollectionScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/ui/transitions/ScaleTransition.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/spiders/prices/SpidersPrices.h"

namespace UI::Dialogs::ChooseSpider
{

SILK_REGISTER_COMPONENT(ChooseSpiderDialog);

using Spiders::Data::SpiderModel;

void ChooseSpiderDialog::Awake()
{
    BaseDialog::Awake();
    engine::SingleInstances::Of(GetWorld()).Provide<Player::StateMachine::IPlantingDialogs>(*this);
}

void ChooseSpiderDialog::OnDestroy()
{
    _screenChange = {};
    engine::SingleInstances::Of(GetWorld()).Release<Player::StateMachine::IPlantingDialogs>(*this);
}

void ChooseSpiderDialog::Init()
{
    SetTransition(std::make_shared<Transitions::ScaleTransition>(dialogRectTransform, animationDuration));
    if (engine::RectTransform* body = dialogRectTransform.Get())
    {
        // The body starts at zero scale and inactive, so nothing shows before the first opening.
        body->SetLocalScale(engine::Vector3(0, 0, 0));
        body->GetGameObject().SetActive(false);
    }
    if (SpiderSelection* card = warriorSelection.Get(); card && warriorModel && armyController)
    {
        // The callback captures this local copy, so the card selects the model it was drawn for
        // even if warriorModel is set to another later.
        SpiderModel* warrior = warriorModel;
        card->Init(armyController->GetIconCircleBackground(Spiders::Data::GroupData::GroupType::Warriors),
                   warrior->Icon, warrior->RequiredSlots, [this, warrior] { SelectSpider(warrior); });
    }
}

bool ChooseSpiderDialog::KnightShown() const
{
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    if (!gate) return false;
    const IQuestGate::IDPairValue at = gate->IDPair();
    // The knight appears after the first quest of block 3: block 3 with quest 0 gives false, block
    // 3 with quest 1 gives true, and block 4 gives true at any quest. Without a quest gate it
    // stays hidden.
    return at.block > 3 || (at.block == 3 && at.quest > 0);
}

void ChooseSpiderDialog::ShowDialog(Action onEnd)
{
    if (analyticsWrapper) analyticsWrapper->MenuOpened(GetGameObject().Name());
    BaseDialog::ShowDialog(std::move(onEnd));
    // The warning shows when the controller reports no available spiders; without a controller it
    // stays off.
    if (engine::GameObject* warning = livingCellsWarning.Get())
        warning->SetActive(armyController && armyController->GetAvailableSpiders().empty());
    const bool knight = KnightShown();
    if (SpiderUnlockSelection* card = knightSelection.Get()) card->GetGameObject().SetActive(knight);
    StartRoutine(RefreshLayout());
    if (knight) InitKnightSelection();
}

engine::Routine ChooseSpiderDialog::RefreshLayout()
{
    // ShowDialog may have just switched the knight card on or off. One frame later the group is
    // disabled and enabled again, to make it arrange the cards anew.
    co_yield engine::WaitNextFrame{};
    if (engine::LayoutGroup* cards = layout.Get())
    {
        cards->SetEnabled(false);
        cards->SetEnabled(true);
    }
}

void ChooseSpiderDialog::InitKnightSelection()
{
    SpiderUnlockSelection* card = knightSelection.Get();
    if (!card || !knightModel || !armyController) return;
    SpiderModel* knight = knightModel;
    // A level below zero means locked; level 0 is already selectable. The lock decides the circle,
    // the icon and the last argument.
    const bool locked = knight->Level() < 0;
    const std::string circle = armyController->GetIconCircleBackground(Spiders::Data::GroupData::GroupType::Warriors);
    // Without a price table the card gets a price of zero.
    const int price =
        spidersPrices ? spidersPrices->GetPrice(knight->Type, knight->Level(), Currency::Currency::Mutagen) : 0;
    card->Init(locked ? lockedIcon : circle, locked ? knight->GreyIcon : knight->Icon, knight->RequiredSlots,
               [this, knight]
               {
                   // The level is read at the click, not when the card was filled, so a knight
                   // unlocked in between is selected at once.
                   if (knight->Level() >= 0)
                   {
                       SelectSpider(knight);
                       return;
                   }
                   engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
                   // A locked knight pauses the game and opens the collection at the knight's
                   // type. The chooser is not hidden here, and its card is filled again once that
                   // screen is left.
                   if (IGameSession* session = instances.Get<IGameSession>()) session->PauseGame(true);
                   if (auto* collection = instances.Get<Screens::ISpiderCollectionScreen>())
                       collection->Open(knight->Type);
                   if (Screens::ScreenManager* screens = dialogsManager ? dialogsManager->screenManager : nullptr)
                       _screenChange = screens->OnScreenChange.Add([this](Screens::BaseScreen* previous)
                                                                   { ScreenChange(previous); });
               },
               price, !locked);
}

void ChooseSpiderDialog::ScreenChange(Screens::BaseScreen* previous)
{
    auto* collection = engine::SingleInstances::Of(GetWorld()).Get<Screens::ISpiderCollectionScreen>();
    // Other screen changes are ignored; only leaving the collection counts, as the knight may have
    // been unlocked there.
    if (!collection || collection->Screen() != previous) return;
    _screenChange = {};
    InitKnightSelection();
}

void ChooseSpiderDialog::SelectSpider(SpiderModel* model)
{
    // The choice is raised before HideDialog clears the position target.
    OnSpiderSelectEvent.Raise(model);
    HideDialog();
}

void ChooseSpiderDialog::SetScreenPositionTarget(engine::Transform* target)
{
    _screenPositionTarget = engine::Handle<engine::Transform>(target);
}

void ChooseSpiderDialog::Update()
{
    const engine::Transform* target = _screenPositionTarget.Get();
    engine::RectTransform* panel = dialogRectTransform.Get();
    UIManager* ui = UIManager::Instance();
    // If the target, the panel or the UI manager is missing, the panel keeps its last position.
    // HideDialog clears the target first, so the panel stops following while it closes.
    if (!target || !panel || !ui) return;
    panel->SetAnchoredPosition(ui->WorldToCanvasPosition(target->Position()));
}

void ChooseSpiderDialog::HideDialog()
{
    _screenPositionTarget = {};
    if (analyticsWrapper) analyticsWrapper->MenuClosed(GetGameObject().Name());
    Hide(nullptr);
}

void ChooseSpiderDialog::Hide(Action end)
{
    // An inactive dialog, or one already in a transition, ignores the call, and end is not run in
    // that case.
    if (!GetGameObject().ActiveInHierarchy() || InTransition()) return;
    engine::Handle<ChooseSpiderDialog> self(this);
    Transitions::ITransition::Start(*this, Transition(), false,
                                    [self, end = std::move(end)]
                                    {
                                        // The object is switched off only when the transition
                                        // ends. The handle covers a dialog destroyed in the
                                        // meantime; end still runs then, unless it is empty, as it
                                        // is when HideDialog passes nullptr.
                                        if (ChooseSpiderDialog* dialog = self.Get()) dialog->SetActive(false);
                                        if (end) end();
                                    });
}

void ChooseSpiderDialog::OpenSpiderChoice(engine::Transform& target)
{
    if (!dialogsManager) return;
    // The target goes to the dialog that the manager returns, and only after it has opened; if
    // none is returned, nothing is followed.
    if (ChooseSpiderDialog* dialog = dialogsManager->OpenDialog<ChooseSpiderDialog>())
        dialog->SetScreenPositionTarget(&target);
}

bool ChooseSpiderDialog::IsSpiderChoiceOpen() const
{
    // Stays true during the closing transition, because Hide deactivates the object only at its
    // end.
    return GetGameObject().ActiveInHierarchy();
}

void ChooseSpiderDialog::CloseSpiderChoice()
{
    if (dialogsManager) dialogsManager->CloseDialog(this);
    // Cleared here as well, so the target is dropped even without a manager to close the dialog.
    _screenPositionTarget = {};
}

void ChooseSpiderDialog::OpenBuyArmyPlace()
{
    if (dialogsManager) dialogsManager->OpenDialog<BuyArmyPlaceDialog>();
}

} // namespace UI::Dialogs::ChooseSpider
