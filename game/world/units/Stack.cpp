#include "game/world/units/Stack.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/world/units/IBarn.h"
#include "game/world/units/ICarriedCocoon.h"

#include <algorithm>

SILK_REGISTER_COMPONENT(Stack);

void Stack::Awake()
{
    ShowCocoons();
}

void Stack::Start()
{
    Init();
    // A worker's or raider's stack carries as many cocoons as it has models.
    for (const engine::Handle<engine::GameObject>& model : _cocoons)
        if (std::find(availableCocoons.begin(), availableCocoons.end(), model) == availableCocoons.end())
            availableCocoons.push_back(model);
}

void Stack::Init()
{
    if (auto* found = engine::SingleInstances::Of(GetWorld()).Get<Units::IBarn>())
        barn = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(found));
}

Units::IBarn* Stack::Barn() const
{
    return dynamic_cast<Units::IBarn*>(barn.Get());
}

namespace
{

/// The model's carried-cocoon component, if it has one (a worker's plain model has none).
Units::ICarriedCocoon* CarriedCocoon(engine::GameObject& model)
{
    for (const auto& component : model.Components())
        if (auto* carried = dynamic_cast<Units::ICarriedCocoon*>(component.get())) return carried;
    return nullptr;
}

} // namespace

void Stack::ShowCocoons()
{
    for (size_t i = 0; i < _cocoons.size(); ++i)
        if (engine::GameObject* model = _cocoons[i].Get())
            model->SetActive(static_cast<int>(i) < cocoonsCount);
}

bool Stack::Add(engine::Transform& origin)
{
    if (IsFull())
    {
        engine::Log::Info("[Stack] " + GetGameObject().Name() + " is full; the cocoon is not taken");
        return false;
    }
    engine::GameObject* model = availableCocoons[static_cast<size_t>(cocoonsCount)].Get();
    ++cocoonsCount;
    if (!model) return true;
    // The next model appears where the cocoon was made and jumps onto the carrier. Only this slot's model
    // is touched: the ones above it may still be flying into the barn or the hole.
    if (Units::ICarriedCocoon* carried = CarriedCocoon(*model))
        carried->JumpToStack(origin.Position(), origin.Rotation());
    else
        model->SetActive(true);
    return true;
}

engine::GameObject* Stack::UnloadOneCocoon()
{
    if (cocoonsCount <= 0) return nullptr;
    --cocoonsCount;
    engine::GameObject* model = static_cast<size_t>(cocoonsCount) < availableCocoons.size()
                                    ? availableCocoons[static_cast<size_t>(cocoonsCount)].Get()
                                    : nullptr;
    // A carried cocoon stays shown for its jump off the carrier and hides itself when it lands; a plain
    // model has no jump and goes at once.
    if (model && !CarriedCocoon(*model)) model->SetActive(false);
    return model;
}

void Stack::Clear()
{
    cocoonsCount = 0;
    ShowCocoons();
}

void Stack::UnloadToBarn()
{
    if (_isInUnloading) return;
    _isInUnloading = true;
    StartRoutine(BarnRoutine());
}

engine::Routine Stack::BarnRoutine()
{
    while (cocoonsCount > 0)
    {
        Units::IBarn* target = Barn();
        if (!target || target->IsFull()) break;
        if (engine::GameObject* model = UnloadOneCocoon()) target->JumpToBarn(*model);
        co_yield engine::WaitSeconds{3.0 * GetWorld().GetTime().DeltaTime()};
    }
    _isInUnloading = false;
}
