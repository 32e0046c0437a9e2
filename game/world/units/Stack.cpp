#include "game/world/units/Stack.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

SILK_REGISTER_COMPONENT(Stack);

void Stack::Awake()
{
    ShowCocoons();
}

void Stack::ShowCocoons()
{
    for (size_t i = 0; i < cocoons.size(); ++i)
        if (engine::GameObject* model = cocoons[i].Get()) model->SetActive(static_cast<int>(i) < cocoonsCount);
}

bool Stack::Add(engine::Transform&)
{
    if (IsFull()) return false;
    ++cocoonsCount;
    ShowCocoons();
    return true;
}

bool Stack::UnloadOneCocoon()
{
    if (cocoonsCount <= 0) return false;
    --cocoonsCount;
    ShowCocoons();
    return true;
}

void Stack::Clear()
{
    cocoonsCount = 0;
    ShowCocoons();
}
