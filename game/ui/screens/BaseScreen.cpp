/*
 * Plays a screen's transition in either direction and switches the panel on before a show and off
 * after a hide.
 */
#include "game/ui/screens/BaseScreen.h"

#include "engine/scene/GameObject.h"

namespace UI::Screens
{

void BaseScreen::Show(Action onEnd)
{
    SetActive(true);
    if (InTransition()) return;
    Transitions::ITransition::Start(*this, transition, true, std::move(onEnd));
}

void BaseScreen::Hide(Action onHide)
{
    if (InTransition() || !GetGameObject().ActiveInHierarchy()) return;
    engine::Handle<BaseScreen> self(this);
    Transitions::ITransition::Start(*this, transition, false,
                                    [self, onHide = std::move(onHide)]
                                    {
                                        // The action runs while the panel is still on, and the
                                        // handle is read after it, since the action may destroy
                                        // the screen.
                                        if (onHide) onHide();
                                        if (BaseScreen* screen = self.Get()) screen->SetActive(false);
                                    });
}

} // namespace UI::Screens
