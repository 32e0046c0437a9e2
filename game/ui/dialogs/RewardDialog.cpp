/*
 * Fills the reward popup, shows it and passes the player's confirmation back to the caller. Init
 * builds the transition and sets the hidden pose, one of the three data setters then fills the
 * widgets and stores the caller's action, and ShowDialog and Hide add the native ad to the base
 * dialog's steps. A confirm tap goes through Hide, whose completion callback runs the stored
 * action. Init clears that action, so data has to be set after it.
 */
#include "game/ui/dialogs/RewardDialog.h"

#include "engine/l10n/Localization.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/AdCalls.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/transitions/AdRewardTransition.h"
#include "game/world/spiders/data/SpiderModel.h"

#include <memory>
#include <vector>

namespace UI::Dialogs
{

SILK_REGISTER_COMPONENT(RewardDialog);

namespace
{
constexpr const char* TABLE = "LocalizationTable";
} // namespace

AdCalls& RewardDialog::Ads() const
{
    // The default object steps in when no other was set, so callers get a reference and need no
    // null check.
    return ads ? *ads : AdCalls::Default();
}

void RewardDialog::Init()
{
    // Holds only the parts that resolve: with an icon but no button, the transition gets a single
    // entry.
    std::vector<engine::Handle<engine::Transform>> scaled;
    if (engine::Image* i = icon.Get()) scaled.emplace_back(&i->GetTransform());
    if (engine::Button* b = okButton.Get()) scaled.emplace_back(&b->GetTransform());
    SetTransition(std::make_shared<Transitions::AdRewardTransition>(movePart, moveFrom, moveTo, background,
                                                                    rotationPart, std::move(scaled),
                                                                    canvasGroup, animationDuration));
    if (engine::Image* b = background.Get())
    {
        // Only alpha drops to 0; the authored red, green and blue are kept.
        engine::Color c = b->GetColor();
        c.a = 0;
        b->SetColor(c);
        b->GetGameObject().SetActive(false);
    }
    if (engine::Transform* m = movePart.Get()) m->GetGameObject().SetActive(false);
    if (engine::CanvasGroup* g = canvasGroup.Get())
    {
        g->SetAlpha(0);
        // The faded-out group also stops taking input, so it can't catch taps while it is
        // invisible.
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
        g->GetGameObject().SetActive(false);
    }
    _okClick = nullptr;
    if (engine::Button* b = okButton.Get()) b->AddListener(this, [this] { OkClick(); });
}

void RewardDialog::ShowDialog(Action onEnd)
{
    if (analyticsWrapper) analyticsWrapper->MenuOpened(GetGameObject().Name());
    Ads().OpenNativeAd();
    BaseDialog::ShowDialog(std::move(onEnd));
}

void RewardDialog::Hide(Action end)
{
    Ads().CloseNativeAd();
    BaseDialog::Hide(std::move(end));
}

void RewardDialog::SetTitle(const char* key)
{
    const std::string text = GetWorld().Service<engine::Localization>().GetLocalizedString(TABLE, key);
    if (engine::Text* t = title.Get()) t->SetText(text);
    if (engine::Text* t = titleShadow.Get()) t->SetText(text);
}

void RewardDialog::SetCount(const std::string& text)
{
    // Switched on again because SetSpiderData turns it off, and the same dialog may announce a
    // counted reward next.
    if (engine::GameObject* counter = counterObject.Get()) counter->SetActive(true);
    if (engine::Text* t = count.Get()) t->SetText(text);
    if (engine::Text* t = countShadow.Get()) t->SetText(text);
}

void RewardDialog::SetData(const std::string& iconSprite, const std::string& glowSprite,
                           int32_t resourceCount, Action okAction)
{
    SetTitle("AdRewardTitle");
    if (engine::Image* i = icon.Get()) i->SetSprite(iconSprite);
    if (engine::Image* g = glow.Get())
    {
        g->SetSprite(glowSprite);
        g->SetColor(engine::Color(1, 1, 1, 1));
    }
    SetCount(std::to_string(resourceCount));
    _okClick = std::move(okAction);
}

void RewardDialog::SetSpiderData(const std::string& iconSprite, Action okAction)
{
    SetTitle("SpiderRescuedPopup");
    if (engine::Image* i = icon.Get()) i->SetSprite(iconSprite);
    if (engine::GameObject* counter = counterObject.Get()) counter->SetActive(false);
    _okClick = std::move(okAction);
}

void RewardDialog::SetRecruitData(const Spiders::Data::SpiderModel& recruitModel, Action okAction)
{
    SetTitle("RewardPopupRecruit");
    if (engine::Image* i = icon.Get()) i->SetSprite(recruitModel.Icon);
    // The counter carries a word here, not a number: a type named "Foo" would look up
    // "SpiderType_Foo".
    SetCount(GetWorld().Service<engine::Localization>().GetLocalizedString(
        TABLE, "SpiderType_" + Spiders::Data::SpiderTypeName(recruitModel.Type)));
    _okClick = std::move(okAction);
}

void RewardDialog::OkClick()
{
    // The callback runs once the hide ends and may outlive the dialog, so it holds a handle
    // instead of this. If the dialog is gone by then, the action is not run.
    engine::Handle<RewardDialog> self(this);
    Hide(
        [self]
        {
            RewardDialog* dialog = self.Get();
            if (!dialog || !dialog->_okClick) return;
            // Calling a local copy keeps the callable alive even if the action stores new data in
            // this dialog or destroys it.
            Action action = dialog->_okClick;
            action();
        });
}

void RewardDialog::OnDestroy()
{
    if (engine::Button* b = okButton.Get()) b->RemoveAllListeners();
}

} // namespace UI::Dialogs
