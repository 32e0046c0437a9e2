#if SILK_DEVELOPER_BUILD

#include "game/flow/developer/CheatMenuManager.h"

#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/core/StatisticsDataObject.h"
#include "game/flow/GameManager.h"
#include "game/nest/Barn.h"
#include "game/player/components/PlayerExperience.h"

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
    default:
        return std::nullopt;
    }
}

void CheatMenuManager::Start()
{
    if (!statistics)
        if (GameManager* game = GameManager::Instance()) statistics = game->statistics;
    SetActive(controlButtons, true);
    EnableCheatMenu(false);
    ShowCurrentPage();
    StatisticsUpdate();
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
    curIndex = count > 0 ? (curIndex + 1) % count : 0;
    ShowCurrentPage();
    StatisticsUpdate();
}

void CheatMenuManager::StatisticsUpdate()
{
    if (!statistics) return;
    SetTotal(meatCountText, "MeatCount :", statistics->MeatCount());
    SetTotal(mutagenCountText, "MutagenCount :", statistics->MutagenCount());
    SetTotal(campCountText, "CampCount :", statistics->CampCount());
    SetTotal(playerExpCountText, "PlayerExpCount :", statistics->PlayerExpCount());
    SetTotal(eggsCountText, "EggsCount :", statistics->EggsCount());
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
    const int current = std::max(localization.SelectedIndex(), 0);
    const int next = (current + 1) % count;
    localization.SelectLocale(next);
    GetWorld().Prefs().SetInt(LocaleIndex, next);
    GetWorld().Prefs().Flush();
}

void CheatMenuManager::ShowCloudSavesDialog()
{
    EnableCheatMenu(false);
    if (engine::GameObject* panel = cloudSavesTemplate.Get()) GetWorld().Instantiate(*panel)->SetActive(true);
}

} // namespace CheatMenu

#endif
