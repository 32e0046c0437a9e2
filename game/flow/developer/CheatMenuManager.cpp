/*
 * Turns presses on the developer menu's buttons into calls on the game manager, the units
 * registry, the barn, the dialogs and the localization service. Start pairs the buttons with
 * methods and keeps the connections in buttonConnections until OnDestroy drops them. The page
 * shown follows from curIndex, which ChangePanel advances and ShowCurrentPage turns into active
 * and inactive panels. Widgets and targets may be unset; they are looked up on use, and an absent
 * one makes that step do nothing.
 */
#if SILK_DEVELOPER_BUILD

#include "game/flow/developer/CheatMenuManager.h"

#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/core/StatisticsDataObject.h"
#include "game/flow/GameManager.h"
#include "game/nest/Barn.h"
#include "game/player/components/PlayerExperience.h"
#include "game/ui/dialogs/DeathDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/QuestDialog.h"
#include "game/world/units/UnitsManager.h"

#include <algorithm>
#include <utility>

namespace CheatMenu
{

SILK_REGISTER_COMPONENT(CheatMenuManager);

namespace
{
void SetActive(const engine::Handle<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetTotal(const engine::Handle<engine::Text>& text, const char* label, int total)
{
    if (engine::Text* t = text.Get()) t->SetText(std::string(label) + std::to_string(total));
}
} // namespace

std::optional<Spiders::Data::SpiderType> CheatMenuManager::SpiderTypeOfSpawnIndex(int spawnIndex)
{
    using Spiders::Data::SpiderType;
    // The buttons' own numbering, not the kinds' numbers.
    switch (spawnIndex)
    {
    case 1:
        return SpiderType::Warrior;
    case 2:
        return SpiderType::Worker;
    case 3:
        return SpiderType::Knight;
    case 4:
        return SpiderType::Shooter;
    // Indices run from 1, so 0 and a fifth button's 5 both end here, and BtnSpawnSpider drops the
    // press.
    default:
        return std::nullopt;
    }
}

void CheatMenuManager::Start()
{
    // Filled before the StatisticsUpdate call at the end of Start, which writes nothing while
    // statistics is null. A value set beforehand wins over the game manager's.
    if (!statistics)
        if (GameManager* game = GameManager::Instance()) statistics = game->statistics;
    // Each row pairs the address of a button field with a member function. A new button without
    // parameters needs a row here besides its field, or it gets no listener.
    const std::pair<engine::Handle<engine::Button>*, void (CheatMenuManager::*)()> wiring[] = {
        {&buttonOpen, &CheatMenuManager::Open},
        {&buttonClose, &CheatMenuManager::CloseMenu},
        {&buttonNextPage, &CheatMenuManager::ChangePanel},
        {&buttonMeat, &CheatMenuManager::BtnMeat},
        {&buttonMutagen, &CheatMenuManager::BtnMutagen},
        {&buttonAddExp, &CheatMenuManager::BtnAddExp},
        {&buttonAddCocoonBarn, &CheatMenuManager::BtnAddCocoonBarn},
        {&buttonChangeLanguage, &CheatMenuManager::BtnChangeLanguage},
        {&buttonShowDeathDialog, &CheatMenuManager::ShowDeathDialog},
        {&buttonShowQuestDialog, &CheatMenuManager::ShowQuestDialog},
        {&buttonHideQuestDialog, &CheatMenuManager::HideQuestDialog},
        {&buttonNextStepInQuestDialog, &CheatMenuManager::NextStepInQuestDialog},
        {&buttonCompleteInQuestDialog, &CheatMenuManager::CompleteInQuestDialog},
        {&buttonCloudSaves, &CheatMenuManager::ShowCloudSavesDialog},
    };
    // The listener takes its own copy of the member pointer, because the table is a local that
    // ends with Start while the listener lives on.
    for (const auto& [button, cheat] : wiring)
        if (engine::Button* b = button->Get())
            buttonConnections.emplace_back(b->AddListener(this, [this, cheat = cheat] { (this->*cheat)(); }));
    for (size_t i = 0; i < spawnButtons.size(); ++i)
        if (engine::Button* b = spawnButtons[i].Get())
        {
            // Copied into the listener, so each button keeps its own number: spawnButtons[0] sends
            // 1 and asks for a warrior, spawnButtons[3] sends 4 and asks for a shooter.
            const int spawnIndex = static_cast<int>(i) + 1;
            buttonConnections.emplace_back(b->AddListener(this, [this, spawnIndex] { BtnSpawnSpider(spawnIndex); }));
        }
    SetActive(controlButtons, true);
    EnableCheatMenu(false);
    ShowCurrentPage();
    StatisticsUpdate();
}

void CheatMenuManager::OnDestroy()
{
    // The listeners hold a raw this, so they must not outlive the component.
    buttonConnections.clear();
}

void CheatMenuManager::EnableCheatMenu(bool value)
{
    SetActive(mainPanel, value);
    SetActive(activateBtn, !value);
}

void CheatMenuManager::ShowCurrentPage()
{
    for (size_t i = 0; i < menuPanels.size(); ++i)
        SetActive(menuPanels[i], static_cast<int>(i) == curIndex);
}

void CheatMenuManager::ChangePanel()
{
    const int count = static_cast<int>(menuPanels.size());
    // Wraps by remainder: with three pages, 0 goes to 1 and 2 goes back to 0. Without pages the
    // remainder would divide by zero, so the index is set to 0.
    curIndex = count > 0 ? (curIndex + 1) % count : 0;
    ShowCurrentPage();
    StatisticsUpdate();
}

// The texts are a snapshot: within this class only Start and ChangePanel refresh them, so meat
// added by BtnMeat does not show until the next refresh.
void CheatMenuManager::StatisticsUpdate()
{
    if (!statistics) return;
    SetTotal(meatCountText, "MeatCount :", statistics->MeatCount());
    SetTotal(mutagenCountText, "MutagenCount :", statistics->MutagenCount());
    SetTotal(campCountText, "CampCount :", statistics->CampCount());
    SetTotal(playerExpCountText, "PlayerExpCount :", statistics->PlayerExpCount());
    SetTotal(eggsCountText, "EggsCount :", statistics->EggsCount());
}

void CheatMenuManager::BtnSpawnSpider(int spawnIndex)
{
    const std::optional<Spiders::Data::SpiderType> kind = SpiderTypeOfSpawnIndex(spawnIndex);
    if (!kind) return;
    if (UnitsManager* units = UnitsManager::Of(GetWorld())) units->GetSpider(*kind);
}

void CheatMenuManager::BtnMeat()
{
    if (GameManager* game = GameManager::Instance()) game->ChangeMeat(100);
}

void CheatMenuManager::BtnMutagen()
{
    if (GameManager* game = GameManager::Instance()) game->ChangeMutagen(100);
}

void CheatMenuManager::BtnAddExp()
{
    if (Player::Components::PlayerExperience* experience = playerExperienceController.Get())
        experience->AddWithCheats(EXPERIENCE_CHEAT_RATE);
}

void CheatMenuManager::BtnAddCocoonBarn()
{
    if (Nest::Barn* b = barn.Get()) b->AddLyingCocoon();
}

void CheatMenuManager::BtnChangeLanguage()
{
    StartRoutine(ChangeLanguage());
}

engine::Routine CheatMenuManager::ChangeLanguage()
{
    auto& localization = GetWorld().Service<engine::Localization>();
    co_yield localization.InitializationOperation();
    const int count = localization.LocaleCount();
    if (count == 0) co_return;
    // A negative selected index is treated as 0, so the remainder below stays in range: with three
    // locales, -1 leads to 1 and 2 leads to 0.
    const int current = std::max(localization.SelectedIndex(), 0);
    const int next = (current + 1) % count;
    localization.SelectLocale(next);
    GetWorld().Prefs().SetInt(LocaleIndex, next);
    GetWorld().Prefs().Flush();
}

void CheatMenuManager::ShowDeathDialog()
{
    if (dialogsManager) dialogsManager->OpenDialog<UI::Dialogs::DeathDialog>();
}

UI::Dialogs::QuestDialog* CheatMenuManager::OpenQuestDialog() const
{
    UI::Dialogs::QuestDialog* dialog = dialogsManager ? dialogsManager->GetDialog<UI::Dialogs::QuestDialog>() : nullptr;
    return dialog && dialog->GetGameObject().ActiveSelf() ? dialog : nullptr;
}

void CheatMenuManager::ShowQuestDialog()
{
    // Asks the registry directly: OpenQuestDialog gives null for an inactive banner, so going
    // through it could never bring up a hidden one.
    if (UI::Dialogs::QuestDialog* dialog =
            dialogsManager ? dialogsManager->GetDialog<UI::Dialogs::QuestDialog>() : nullptr)
        dialog->ShowDialog(nullptr);
}

void CheatMenuManager::HideQuestDialog()
{
    if (UI::Dialogs::QuestDialog* dialog = OpenQuestDialog()) dialog->HideDialog();
}

void CheatMenuManager::NextStepInQuestDialog()
{
    UI::Dialogs::QuestDialog* dialog = OpenQuestDialog();
    if (!dialog) return;
    engine::Random& random = engine::Random::Shared();
    const int total = random.Range(0, 99);
    // The upper bound follows the total: 40 gives a bound of 39. For a total of 0 it would be -1,
    // below the lower bound, so it is held at 0.
    const int step = random.Range(0, std::max(total - 1, 0));
    dialog->NextStep(step, step + 1, total, nullptr);
}

void CheatMenuManager::CompleteInQuestDialog()
{
    if (UI::Dialogs::QuestDialog* dialog = OpenQuestDialog()) dialog->Complete(nullptr);
}

void CheatMenuManager::ShowCloudSavesDialog()
{
    EnableCheatMenu(false);
    // The copy is activated explicitly, so the template itself can stay inactive.
    if (engine::GameObject* panel = cloudSavesTemplate.Get()) GetWorld().Instantiate(*panel)->SetActive(true);
}

} // namespace CheatMenu

#endif
