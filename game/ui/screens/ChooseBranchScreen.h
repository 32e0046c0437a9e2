#pragma once

#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/BaseScreen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace UI::Screens
{

/// The choice of a child branch once a branch is complete: one button per child, pulsing while the game
/// stands paused. A tap reports the branch and hides the screen. The player's mutation state opens it.
class ChooseBranchScreen : public BaseScreen
{
    SILK_TYPE(ChooseBranchScreen)

    /// Seconds of one half of a button's pulse.
    static constexpr float PULSE_DURATION = 0.7f;
    /// How much a button grows at the top of its pulse.
    static constexpr float PULSE_SCALE = 1.2f;

    /// What the screen offers.
    struct Data
    {
        /// One offered branch.
        struct MutationData
        {
            /// The branch id reported when it is chosen.
            int32_t BranchId = 0;
            /// Its spider icon.
            std::string Icon;
            /// Its shown name.
            std::string BranchName;
        };
        /// The offered branches, in button order.
        std::vector<MutationData> Mutations;
    };

    /// One choice button: its icon, its title and the button itself.
    struct ChooseButton
    {
        engine::Handle<engine::Image> icon;
        engine::Handle<engine::Text> title;
        engine::Handle<engine::Button> button;

        template <class V> void Fields(V& v)
        {
            v("icon", icon);
            v("title", title);
            v("button", button);
        }

        /// Sets the icon and title and adds the tap action.
        void Init(const std::string& sprite, const std::string& text, std::function<void()> action);
        /// Drops every tap action.
        void ClearListeners();
    };

    /// The choice buttons (authoring data).
    std::vector<ChooseButton> buttons;

    /// Raised with the chosen branch id, before the screen starts to hide.
    engine::Event<int32_t> OnMutationChoose;

    template <class V> void Fields(V& v)
    {
        BaseScreen::Fields(v);
        v("buttons", buttons);
    }

    /// Builds its fade and registers as a screen that is not current.
    void Start() override;
    /// Fills the buttons from the data and starts their pulses. A button without an entry in the data is
    /// switched off.
    void Init(const Data& data);
    /// The base hide, then every button's tap actions are dropped.
    void Hide(Action onHide) override;
    /// The buttons go back to their authored scale.
    void OnDisable() override;
    void OnDestroy() override;

    /// Calls progress(t / duration) each frame of unscaled time while t <= duration, then progress(1); so it
    /// runs while the game is paused.
    engine::Routine Timer(float duration, std::function<void(float)> progress);

private:
    engine::Routine Pulse(size_t index, float duration, float scaleFactor);
    void Choose(int32_t branchId);
    void TakeAuthoredScales();

    // Each button's scale as authored, taken once so that a pulse cut off by a hide never becomes the
    // next pulse's rest size.
    std::vector<engine::Vector3> authoredScales;
    std::vector<engine::RoutineHandle> pulses;
};

} // namespace UI::Screens
