/*
 * Installs the pop-up transition and collapses the dialog before the base start, then adds a menu
 * record to each show and hide. The recorder is optional; BaseDialog does the showing and hiding
 * either way.
 */
#include "game/ui/dialogs/SimpleDialogWithTransition.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/transitions/SimpleDialogTransition.h"

namespace UI::Dialogs
{

void SimpleDialogWithTransition::Start()
{
    SetTransition(std::make_shared<Transitions::SimpleDialogTransition>(dialogRectTransform, background,
                                                                        animationDuration));
    if (engine::Image* image = background.Get())
    {
        // The image is made clear as well as inactive, so activating it alone shows nothing; the
        // body's zero scale does the same below.
        image->SetAlpha(0.0f);
        image->GetGameObject().SetActive(false);
    }
    if (engine::RectTransform* body = dialogRectTransform.Get())
    {
        body->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        body->GetGameObject().SetActive(false);
    }
    BaseDialog::Start();
}

void SimpleDialogWithTransition::ShowDialog(Action onEnd)
{
    // The object's name is the recorded key, so renaming the object changes the record.
    if (analyticsWrapper) analyticsWrapper->MenuOpened(GetGameObject().Name());
    BaseDialog::ShowDialog(std::move(onEnd));
}

void SimpleDialogWithTransition::Hide(Action end)
{
    if (analyticsWrapper) analyticsWrapper->MenuClosed(GetGameObject().Name());
    BaseDialog::Hide(std::move(end));
}

} // namespace UI::Dialogs
