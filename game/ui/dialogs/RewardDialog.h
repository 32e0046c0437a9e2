#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/dialogs/BaseDialog.h"

#include <cstdint>
#include <string>

namespace Spiders::Data
{
class SpiderModel;
}

namespace UI::Dialogs
{

class AdCalls;

/// Announces a reward (resources, a rescued spider or a recruit) and runs the caller's action once the
/// player has confirmed and the dialog has hidden.
class RewardDialog : public BaseDialog
{
    SILK_TYPE(RewardDialog)

    /// The milestone recorder.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// The darkening background.
    engine::Handle<engine::Image> background;
    /// The part that moves in.
    engine::Handle<engine::Transform> movePart;
    /// Where it comes from.
    engine::Handle<engine::Transform> moveFrom;
    /// Where it goes.
    engine::Handle<engine::Transform> moveTo;
    /// The dialog's fade.
    engine::Handle<engine::CanvasGroup> canvasGroup;
    /// The turning glow part.
    engine::Handle<engine::Transform> rotationPart;
    /// The title.
    engine::Handle<engine::Text> title;
    /// The title's shadow.
    engine::Handle<engine::Text> titleShadow;
    /// The reward's icon.
    engine::Handle<engine::Image> icon;
    /// The glow behind it.
    engine::Handle<engine::Image> glow;
    /// The counter's object.
    engine::Handle<engine::GameObject> counterObject;
    /// The count.
    engine::Handle<engine::Text> count;
    /// The count's shadow.
    engine::Handle<engine::Text> countShadow;
    /// The confirm button.
    engine::Handle<engine::Button> okButton;

    template <class V> void Fields(V& v)
    {
        BaseDialog::Fields(v);
        v("analyticsWrapper", analyticsWrapper);
        v("background", background);
        v("movePart", movePart);
        v("moveFrom", moveFrom);
        v("moveTo", moveTo);
        v("canvasGroup", canvasGroup);
        v("rotationPart", rotationPart);
        v("title", title);
        v("titleShadow", titleShadow);
        v("icon", icon);
        v("glow", glow);
        v("counterObject", counterObject);
        v("count", count);
        v("countShadow", countShadow);
        v("okButton", okButton);
    }

    /// The ad calls (the game's ad manager unless set).
    AdCalls* ads = nullptr;

    /// The transition, the hidden pose, and the confirm button.
    void Init() override;
    /// Records the menu, opens the native ad, then shows.
    void ShowDialog(Action onEnd) override;
    /// Closes the native ad, then hides.
    void Hide(Action end) override;
    /// A resource reward: its icon, glow and count.
    void SetData(const std::string& iconSprite, const std::string& glowSprite, int32_t resourceCount,
                 Action okAction);
    /// A rescued spider.
    void SetSpiderData(const std::string& iconSprite, Action okAction);
    /// A recruit: its icon and its kind's name.
    void SetRecruitData(const Spiders::Data::SpiderModel& recruitModel, Action okAction);
    /// Hides, then runs the caller's action.
    void OkClick();
    void OnDestroy() override;

private:
    void SetTitle(const char* key);
    void SetCount(const std::string& text);
    AdCalls& Ads() const;

    Action _okClick;
};

} // namespace UI::Dialogs
