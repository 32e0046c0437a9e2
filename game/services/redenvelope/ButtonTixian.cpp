/*
 * Shows or hides a button by its scale, depending on whether HongbaoCtrl is enabled for the world,
 * and opens that controller's window on a click. One event is raised before the window is asked
 * for and another when it reports back.
 */
#include "game/services/redenvelope/ButtonTixian.h"

#include "engine/log/Log.h"
#include "engine/object/Handle.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/services/redenvelope/HongbaoCtrl.h"

namespace HongbaoStarter
{

SILK_REGISTER_COMPONENT(ButtonTixian);

void ButtonTixian::Start()
{
    // Must be read before the first Update, which may set the scale to zero; read later, the
    // button could never return to its size.
    initScale = GetTransform().LocalScale();
    if (engine::Button* button = GetGameObject().GetComponent<engine::Button>())
        button->ReplaceListeners([this] { OnClick(); });
}

void ButtonTixian::Update()
{
    GetTransform().SetLocalScale(HongbaoCtrl::isEnable(GetWorld()) ? initScale : engine::Vector3(0.0f, 0.0f, 0.0f));
}

void ButtonTixian::OnClick()
{
    // The state may have changed since the last Update, so it is checked again at the click.
    if (!HongbaoCtrl::isEnable(GetWorld())) return;
    engine::Log::Info("@@@@@@@@@ ShowTixianWin");
    onShowTixianWin.Raise();
    // The button may be destroyed while the window is open, so the callback holds a handle and
    // raises the event only if it still resolves. The return is logged either way.
    engine::Handle<ButtonTixian> self(this);
    HongbaoCtrl::ShowTixianWin(GetWorld(),
                               [self]
                               {
                                   if (ButtonTixian* button = self.Get()) button->onBackFromTixianWin.Raise();
                                   engine::Log::Info("@@@@@@@@@ ShowTixianWin Back");
                               });
}

} // namespace HongbaoStarter
