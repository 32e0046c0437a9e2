#include "game/services/sdk/ADIconShow.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/sdk/CoreManager.h"
#include "game/services/sdk/GlobalDate.h"

SILK_REGISTER_COMPONENT(ADIconShow);

void ADIconShow::OnEnable()
{
    std::string vlogo;
    if (Oru::CoreManager* core = Oru::CoreManager::Instance()) vlogo = core->GetCustomSwitch("vlogo");
    const GlobalDate::State& global = GlobalDate::Current();
    const bool show = vlogo == "0" || global.isCommon || global.isSucai;
    // Each object is set only when it is there, and only to its own state.
    if (engine::GameObject* on = switchOn.Get(); on && show) on->SetActive(true);
    if (engine::GameObject* off = switchOff.Get(); off && !show) off->SetActive(true);
}
