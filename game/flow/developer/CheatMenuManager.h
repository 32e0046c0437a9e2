#pragma once

#if SILK_DEVELOPER_BUILD

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/saves/SpiderType.h"
#include "game/nest/Barn.h"
#include "game/player/components/PlayerExperience.h"

#include <optional>
#include <string>
#include <vector>

namespace UI::Dialogs
{
class DialogsManager;
class QuestDialog;
} // namespace UI::Dialogs

namespace CheatMenu
{

/// The developer menu of the game scene, in developer builds only: a button opens it; its pages of buttons
/// add meat, mutagen and experience, put a cocoon into the barn, open and drive the death and quest dialogs,
/// switch the language, show running totals and open the cloud-save panel. Each button of the menu is
/// named by a field and wired to its cheat at start. Every cheat goes through the game's own operations, so events, statistics
/// and saves follow.
class CheatMenuManager : public engine::Component
{
    SILK_TYPE(CheatMenuManager)

public:
    /// The preferences key of the chosen language.
    static constexpr const char* LocaleIndex = "LocaleIndex";
    /// The experience rate (percent of the level's span) of one experience cheat.
    static constexpr int EXPERIENCE_CHEAT_RATE = 15;

    /// The open menu.
    engine::Handle<engine::GameObject> mainPanel;
    /// The pages; only the current one shows.
    std::vector<engine::Handle<engine::GameObject>> menuPanels;
    /// The menu's button bar.
    engine::Handle<engine::GameObject> controlButtons;
    /// The button that opens the menu, shown while it is closed.
    engine::Handle<engine::GameObject> activateBtn;
    /// The totals' texts.
    engine::Handle<engine::Text> meatCountText, mutagenCountText, playerExpCountText, campCountText,
        eggsCountText;
    /// The player's experience.
    engine::Handle<Player::Components::PlayerExperience> playerExperienceController;
    /// The barn.
    engine::Handle<Nest::Barn> barn;
    /// The running totals (the game manager's when left empty).
    Statistics::StatisticsDataObject* statistics = nullptr;
    /// The dialog registry, where the death and quest dialogs are found.
    UI::Dialogs::DialogsManager* dialogsManager = nullptr;
    /// The cloud-save panel made by ShowCloudSavesDialog.
    engine::Handle<engine::GameObject> cloudSavesTemplate;

    /// The buttons, each wired at start to the cheat it is named after (any may be left empty).
    engine::Handle<engine::Button> buttonOpen, buttonClose, buttonNextPage, buttonMeat, buttonMutagen, buttonAddExp,
        buttonAddCocoonBarn, buttonChangeLanguage, buttonShowDeathDialog, buttonShowQuestDialog,
        buttonHideQuestDialog, buttonNextStepInQuestDialog, buttonCompleteInQuestDialog, buttonCloudSaves;
    /// The spawn buttons in spawn-index order: the first spawns index 1 (a warrior), the second 2, and so on.
    std::vector<engine::Handle<engine::Button>> spawnButtons;

    template <class V> void Fields(V& v)
    {
        v("mainPanel", mainPanel);
        v("menuPanels", menuPanels);
        v("controlButtons", controlButtons);
        v("activateBtn", activateBtn);
        v("meatCountText", meatCountText);
        v("mutagenCountText", mutagenCountText);
        v("playerExpCountText", playerExpCountText);
        v("campCountText", campCountText);
        v("eggsCountText", eggsCountText);
        v("playerExperienceController", playerExperienceController);
        v("barn", barn);
        v("statistics", statistics);
        v("dialogsManager", dialogsManager);
        v("cloudSavesTemplate", cloudSavesTemplate);
        v("buttonOpen", buttonOpen);
        v("buttonClose", buttonClose);
        v("buttonNextPage", buttonNextPage);
        v("buttonMeat", buttonMeat);
        v("buttonMutagen", buttonMutagen);
        v("buttonAddExp", buttonAddExp);
        v("buttonAddCocoonBarn", buttonAddCocoonBarn);
        v("buttonChangeLanguage", buttonChangeLanguage);
        v("buttonShowDeathDialog", buttonShowDeathDialog);
        v("buttonShowQuestDialog", buttonShowQuestDialog);
        v("buttonHideQuestDialog", buttonHideQuestDialog);
        v("buttonNextStepInQuestDialog", buttonNextStepInQuestDialog);
        v("buttonCompleteInQuestDialog", buttonCompleteInQuestDialog);
        v("buttonCloudSaves", buttonCloudSaves);
        v("spawnButtons", spawnButtons);
    }

    /// The current page.
    int CurrentIndex() const { return curIndex; }

    /// The spider kind a spawn button's index stands for: 1 a warrior, 2 a worker, 3 a knight, 4 a shooter;
    /// nothing for any other index.
    static std::optional<Spiders::Data::SpiderType> SpiderTypeOfSpawnIndex(int spawnIndex);

    /// Wires the buttons; shows the button bar, closes the menu, shows only the current page and the totals.
    void Start() override;
    /// Removes the button listeners.
    void OnDestroy() override;

    /// True shows the menu and hides the open button; false the reverse.
    void EnableCheatMenu(bool value);
    /// The next page (after the last, the first), then the totals.
    void ChangePanel();
    /// Writes the running totals into their texts.
    void StatisticsUpdate();
    /// 100 meat through the game manager.
    void BtnMeat();
    /// 100 mutagen through the game manager.
    void BtnMutagen();
    /// The player's experience gain at the cheat rate.
    void BtnAddExp();
    /// A spider of the kind the index stands for, taken through the units registry; any other index does
    /// nothing.
    void BtnSpawnSpider(int spawnIndex);
    /// Does nothing.
    void BtnSpawnCamp() {}
    /// Does nothing.
    void BtnSpawnLab() {}
    /// A cocoon into a free place of the barn, when it has one.
    void BtnAddCocoonBarn();
    /// Selects the next language once the languages are loaded and stores its index at once.
    void BtnChangeLanguage();
    /// Opens the death dialog through the dialog registry.
    void ShowDeathDialog();
    /// Shows the quest banner directly, as the quest line does (never on the dialog stack).
    void ShowQuestDialog();
    /// Hides the quest banner.
    void HideQuestDialog();
    /// While the quest banner shows: a random total from 0 to 99, a random step below it, and the banner's
    /// step animation from that step to the next.
    void NextStepInQuestDialog();
    /// While the quest banner shows: its completion display.
    void CompleteInQuestDialog();
    /// Closes the menu and makes the cloud-save panel.
    void ShowCloudSavesDialog();

private:
    engine::Routine ChangeLanguage();
    void ShowCurrentPage();
    void Open() { EnableCheatMenu(true); }
    void CloseMenu() { EnableCheatMenu(false); }
    // The quest banner while its object is active, else null.
    UI::Dialogs::QuestDialog* OpenQuestDialog() const;

    std::vector<engine::ScopedConnection> buttonConnections;

    int curIndex = 0;
};

} // namespace CheatMenu

#endif
