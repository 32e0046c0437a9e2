#pragma once

#include "engine/object/Handle.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace engine
{
class Image;
class RectTransform;
} // namespace engine

namespace Analytics
{
class AnalyticsWrapper;
}

namespace UI::Dialogs
{

/// A dialog whose body pops up over a darkening full-screen background; its opening and closing are
/// recorded as menu milestones under the dialog's object name.
class SimpleDialogWithTransition : public BaseDialog
{
public:
    /// The dialog's body.
    engine::Handle<engine::RectTransform> dialogRectTransform;
    /// The full-screen background behind the body.
    engine::Handle<engine::Image> background;
    /// The milestone recorder.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;

    /// Authored fields (dialogs add theirs after these).
    template <class V> void Fields(V& v)
    {
        BaseDialog::Fields(v);
        v("dialogRectTransform", dialogRectTransform);
        v("background", background);
        v("analyticsWrapper", analyticsWrapper);
    }

    /// Builds the pop-up transition, puts the dialog in its hidden pose, then registers it.
    void Start() override;
    /// Records the menu opened, then shows.
    void ShowDialog(Action onEnd) override;
    /// Records the menu closed, then hides.
    void Hide(Action end) override;

protected:
    /// Only dialogs of a kind are made.
    SimpleDialogWithTransition() = default;
};

} // namespace UI::Dialogs
