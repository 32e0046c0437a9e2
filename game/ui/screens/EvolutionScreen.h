#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/core/saves/IMutationTree.h"
#include "game/core/saves/MutationContext.h"
#include "game/ui/screens/GateScreen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace UI::Screens::EvolutionScreen
{

/// What the screen shows of the branches reached (the tree builds it).
using Saves::LevelContext;
using Saves::MutationContext;

/// One branch's row on the evolution screen: its name and icon, its levels, and the switch button the
/// screen puts on the sibling branch the tree offers. A plain record inside the screen.
struct MutationBranchUI
{
    /// One level of the row.
    struct Level
    {
        int32_t LevelNumber = 0;
        /// The level's icon; its parent rectangle is the level's rectangle.
        engine::Handle<engine::Image> icon;
        engine::Handle<engine::Slider> levelProgress;
        /// Shown once the level is unlocked.
        std::vector<engine::Handle<engine::GameObject>> unlockedObjects;
        /// Shown while the level is the player's current one.
        std::vector<engine::Handle<engine::GameObject>> selected;

        template <class V> void Fields(V& v)
        {
            v("LevelNumber", LevelNumber);
            v("icon", icon);
            v("levelProgress", levelProgress);
            v("unlockedObjects", unlockedObjects);
            v("selected", selected);
        }

        /// Every unlocked object on; the icon takes the sprite.
        void Unlock(const std::string& sprite);
        /// The selected objects on, the last unlocked object off, the slider at the progress.
        void Select(float progress);
        /// The selected objects off.
        void UnSelect();
        /// The slider shown at the progress.
        void SetProgress(float progress);
        /// Where the switch button sits on this level: its icon's position (the origin without an icon).
        engine::Vector3 GetPositionForButton() const;
        /// The level's rectangle (the icon's parent), or null.
        engine::RectTransform* Rect() const;
    };

    int32_t BranchId = 0;
    engine::Handle<engine::Button> switchButton;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Image> icon;
    std::vector<Level> levels;

    template <class V> void Fields(V& v)
    {
        v("BranchId", BranchId);
        v("switchButton", switchButton);
        v("name", name);
        v("icon", icon);
        v("levels", levels);
    }

    /// The row's name, and its icon enabled with the sprite, or disabled when there is none.
    void SetDefaultData(const std::string& branchName, const std::string& sprite);
    /// Unlocks the reached levels, unselects every level, whitens the name and icon and switches the switch
    /// button off.
    void Init(const MutationContext& context);
    /// Selects the level with that number; returns its rectangle, or null when the row has no such level.
    engine::RectTransform* Select(int32_t levelNumber, float progress);
    /// Every level unselected.
    void Unselect();
    /// Shows the switch button on the level with that number at the branch's progress; its tap calls the
    /// row's switch handler.
    void SetSwitchButton(int32_t levelNumber, float branchProgress);

    /// The row's one switch handler (a new one replaces the old); empty for none.
    std::function<void(MutationBranchUI&)> OnSwitchBranch;
};

/// The evolution screen: the player level, the current branch with its description and progress, the
/// unlocked levels of every branch reached, and the switch button on the sibling branch the tree offers.
/// The game screen's evolution button opens it after pausing the game.
class EvolutionScreen : public GateScreen
{
    SILK_TYPE(EvolutionScreen)

    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    static constexpr const char* LOCALIZATION_FIELD_NAME = "Player_Level";

    PlayerProgress::IPlayerParameters* playerModel = nullptr;
    Saves::IMutationTree* mutations = nullptr;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> mutationName;
    engine::Handle<engine::Text> mutationNameShadow;
    engine::Handle<engine::Text> mutationDescription;
    engine::Handle<engine::ScrollRect> scrollRect;
    /// One row per branch of the tree (authoring data).
    std::vector<MutationBranchUI> mutationBranches;

    template <class V> void Fields(V& v)
    {
        GateScreen::Fields(v);
        v("playerModel", playerModel);
        v("mutations", mutations);
        v("levelText", levelText);
        v("mutationName", mutationName);
        v("mutationNameShadow", mutationNameShadow);
        v("mutationDescription", mutationDescription);
        v("scrollRect", scrollRect);
        v("mutationBranches", mutationBranches);
    }

    /// The base show, then every row is refreshed from the tree and the switch is offered.
    void Show(Action onEnd) override;
    /// Puts the switch button on the sibling the tree offers, if any.
    void PrepareForSwitchBranch();
    /// Changes to the row's branch (the spider's level-up returns to the game screen), resumes the game and
    /// hides this screen.
    void SwitchBranch(MutationBranchUI& row);

    /// The row of a branch, or null.
    MutationBranchUI* Row(int32_t branchId);

protected:
    /// The gate's start, then registers as a screen that is not current.
    void GateStart() override;
};

} // namespace UI::Screens::EvolutionScreen
