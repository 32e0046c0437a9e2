/*
 * Switches the button between a sleeping and a planting look according to the model's
 * PlantingProgress. Refresh reads it on enabling and in each Update. The current look is not
 * stored but read from plantingPart's own active flag, so the parts are switched when the look
 * changes.
 */
#include "game/ui/hud/OvipositorButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/ovipositor/OvipositorModel.h"

namespace UI::Components::HUD
{

SILK_REGISTER_COMPONENT(OvipositorButton);

namespace
{

void SetShown(const engine::Handle<engine::GameObject>& part, bool shown)
{
    if (engine::GameObject* o = part.Get()) o->SetActive(shown);
}

bool IsShown(const engine::Handle<engine::GameObject>& part)
{
    const engine::GameObject* o = part.Get();
    return o && o->ActiveSelf();
}

} // namespace

void OvipositorButton::Start()
{
    // If a planting was already shown by OnEnable, this hides it until the next Update shows it
    // again.
    SetShown(sleepingPart, false);
    SetShown(arrowObject, false);
    SetShown(plantingPart, false);
    SetShown(sleepingPart, true);
}

void OvipositorButton::OnEnable()
{
    Refresh();
}

void OvipositorButton::Update()
{
    Refresh();
}

void OvipositorButton::OnDestroy()
{
    if (engine::Button* b = button.Get()) b->RemoveAllListeners();
}

void OvipositorButton::AddListener(std::function<void()> action)
{
    // Without a button the action is dropped.
    if (engine::Button* b = button.Get()) b->AddListener(this, std::move(action));
}

void OvipositorButton::Refresh()
{
    // A missing model counts as no progress, which gives the sleeping look.
    const float progress = ovipositorModel ? ovipositorModel->PlantingProgress : 0.0f;
    if (progress > 0.0f)
    {
        if (!IsShown(plantingPart))
        {
            SetShown(sleepingPart, false);
            SetShown(arrowObject, false);
            SetShown(plantingPart, true);
        }
        if (engine::Image* fill = planingProgress.Get()) fill->SetFillAmount(progress);
        return;
    }
    if (IsShown(plantingPart))
    {
        SetShown(sleepingPart, false);
        SetShown(arrowObject, false);
        SetShown(plantingPart, false);
        SetShown(sleepingPart, true);
    }
}

} // namespace UI::Components::HUD
