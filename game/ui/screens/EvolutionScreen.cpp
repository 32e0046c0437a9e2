/*
 * Shows the player's evolution branches as rows of levels and offers a switch to another branch
 * when one is available. Show fills the rows in a fixed order: default names and icons, then the
 * levels reached in saved branches, then the current level, and last the switch offer. A tap on
 * the offer goes from the row's button through OnSwitchBranch to SwitchBranch, which changes the
 * branch, calls the game session and hides the screen.
 */
#include "game/ui/screens/EvolutionScreen.h"

#include "engine/l10n/Localization.h"
#include "engine/math/Color.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/text/Format.h"
#include "game/core/IGameSession.h"
#include "game/core/util/UIExtension.h"
#include "game/ui/screens/ScreenManager.h"

namespace UI::Screens::EvolutionScreen
{

SILK_REGISTER_COMPONENT(EvolutionScreen);

namespace
{

void SetAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active)
{
    for (const auto& object : objects)
        if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void Whiten(engine::Graphic* graphic)
{
    if (graphic) graphic->SetColor(engine::Color::White);
}

} // namespace

// ---- a level of a row ----

void MutationBranchUI::Level::Unlock(const std::string& sprite)
{
    SetAll(unlockedObjects, true);
    if (engine::Image* i = icon.Get()) i->SetSprite(sprite);
}

void MutationBranchUI::Level::Select(float progress)
{
    // The selected marks replace the last of the unlocked objects. UnSelect does not bring that
    // object back; the next Unlock does, so a row has to be unlocked before it is selected.
    SetAll(selected, true);
    if (!unlockedObjects.empty())
        if (engine::GameObject* last = unlockedObjects.back().Get()) last->SetActive(false);
    if (engine::Slider* s = levelProgress.Get()) s->SetValue(progress);
}

void MutationBranchUI::Level::UnSelect()
{
    SetAll(selected, false);
}

void MutationBranchUI::Level::SetProgress(float progress)
{
    if (engine::Slider* s = levelProgress.Get())
    {
        // Unlike Select, this also switches the slider on, because the level being offered need
        // not be the selected one.
        s->GetGameObject().SetActive(true);
        s->SetValue(progress);
    }
}

engine::Vector3 MutationBranchUI::Level::GetPositionForButton() const
{
    const engine::Image* i = icon.Get();
    return i ? i->GetTransform().Position() : engine::Vector3();
}

engine::RectTransform* MutationBranchUI::Level::Rect() const
{
    // The icon's parent stands for the whole level when the screen scrolls to it. Null comes back
    // if the icon, its parent or the parent's RectTransform is missing.
    const engine::Image* i = icon.Get();
    engine::Transform* parent = i ? i->GetTransform().Parent() : nullptr;
    return parent ? parent->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// ---- a row ----

void MutationBranchUI::SetDefaultData(const std::string& branchName, const std::string& sprite)
{
    if (engine::Text* t = name.Get()) t->SetText(branchName);
    if (engine::Image* i = icon.Get())
    {
        i->SetEnabled(!sprite.empty());
        if (!sprite.empty()) i->SetSprite(sprite);
    }
}

void MutationBranchUI::Init(const MutationContext& context)
{
    for (const LevelContext& reached : context.LevelContexts)
        for (Level& level : levels)
            if (level.LevelNumber == reached.LevelNumber && level.LevelNumber <= context.CurrentLevel)
            {
                level.Unlock(reached.Icon);
                break;
            }
    Unselect();
    Whiten(name.Get());
    // SetDefaultData disables the icon when there is no sprite, so it has to run before this test.
    if (engine::Image* i = icon.Get(); i && i->IsEnabled()) Whiten(i);
    if (engine::Button* b = switchButton.Get())
    {
        b->RemoveAllListeners();
        // The button stays hidden until SetSwitchButton offers this row again, which removes an
        // offer left from an earlier show.
        b->GetGameObject().SetActive(false);
    }
}

engine::RectTransform* MutationBranchUI::Select(int32_t levelNumber, float progress)
{
    for (Level& level : levels)
        if (level.LevelNumber == levelNumber)
        {
            level.Select(progress);
            return level.Rect();
        }
    // No level has this number, so nothing is selected and the caller does not scroll.
    return nullptr;
}

void MutationBranchUI::Unselect()
{
    for (Level& level : levels)
        level.UnSelect();
}

void MutationBranchUI::SetSwitchButton(int32_t levelNumber, float branchProgress)
{
    engine::Button* b = switchButton.Get();
    for (Level& level : levels)
    {
        if (level.LevelNumber != levelNumber) continue;
        level.SetProgress(branchProgress);
        // The level's progress is shown even when the row has no button.
        if (!b) continue;
        b->GetGameObject().SetActive(true);
        b->GetTransform().SetPosition(level.GetPositionForButton());
        // One tap action per offer, however often the screen is shown.
        b->ReplaceListeners(
            [this]
            {
                // A copy: the handler may drop itself.
                if (auto handler = OnSwitchBranch) handler(*this);
            });
    }
}

// ---- the screen ----

void EvolutionScreen::GateStart()
{
    GateScreen::GateStart();
    if (screenManager) screenManager->RegisterScreen(this, false);
}

MutationBranchUI* EvolutionScreen::Row(int32_t branchId)
{
    for (MutationBranchUI& row : mutationBranches)
        if (row.BranchId == branchId) return &row;
    return nullptr;
}

void EvolutionScreen::Show(Action onEnd)
{
    GateScreen::Show(std::move(onEnd));
    if (engine::Text* t = levelText.Get(); t && playerModel)
    {
        const std::string pattern = GetWorld().Service<engine::Localization>().GetLocalizedString(
            LOCALIZATION_TABLE_NAME, LOCALIZATION_FIELD_NAME);
        t->SetText(engine::Format(pattern, std::to_string(playerModel->Level())));
    }
    // Without the mutation state the screen still opens, with only the level text refreshed.
    if (!mutations) return;
    const std::string currentName = mutations->CurrentBranchName();
    if (engine::Text* t = mutationName.Get()) t->SetText(currentName);
    if (engine::Text* t = mutationNameShadow.Get()) t->SetText(currentName);
    for (MutationBranchUI& row : mutationBranches)
    {
        const auto data = mutations->GetBranchDefaultData(row.BranchId);
        row.SetDefaultData(data.name, data.icon);
    }
    // Saved branches without a row are skipped, and rows without saved data keep just their
    // default name and icon.
    for (const MutationContext& context : mutations->GetAllSavedBranchesData())
        if (MutationBranchUI* row = Row(context.Id)) row->Init(context);
    // A negative id means that no branch is current, so no level is selected and the description
    // is left alone.
    if (MutationBranchUI* row = Row(mutations->CurrentBranchId()); row && mutations->CurrentBranchId() >= 0)
    {
        if (engine::Text* t = mutationDescription.Get()) t->SetText(mutations->CurrentBranchDescription());
        const float progress = Saves::IMutationTree::LevelProgress(
            mutations->CurrentExperience(), mutations->MinLevelExperience(), mutations->MaxLevelExperience());
        engine::RectTransform* level = row->Select(mutations->CurrentBranchLevel(), progress);
        engine::ScrollRect* scroll = scrollRect.Get();
        if (level && scroll) Utils::UIExtension::ScrollToCenterHorizontal(*scroll, *level);
    }
    // This comes last because Init hides the switch button of each row it fills.
    PrepareForSwitchBranch();
}

void EvolutionScreen::PrepareForSwitchBranch()
{
    if (!mutations) return;
    const auto candidate = mutations->GetAvailableBranchForSwitch();
    // An id of -1 says that there is no branch to switch to.
    if (candidate.id == -1) return;
    MutationBranchUI* row = Row(candidate.id);
    if (!row) return;
    row->SetSwitchButton(candidate.level, candidate.progress);
    row->OnSwitchBranch = [this](MutationBranchUI& chosen) { SwitchBranch(chosen); };
}

void EvolutionScreen::SwitchBranch(MutationBranchUI& row)
{
    // Dropping the handler and the listeners makes an offer good for one switch. The listener runs
    // its own copy of the handler, so clearing the member here does not destroy the function being
    // executed.
    row.OnSwitchBranch = nullptr;
    if (engine::Button* b = row.switchButton.Get()) b->RemoveAllListeners();
    const int32_t branchId = row.BranchId;
    if (mutations) mutations->ChangeBranch(branchId, false);
    if (IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        session->PauseGame(false);
    Hide(nullptr);
}

} // namespace UI::Screens::EvolutionScreen
