#include "game/ui/hud/Counter.h"

#include "engine/math/Color.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/UpgradeButton.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/transitions/TransitionTweens.h"

namespace UI::Counters
{

SILK_REGISTER_COMPONENT(Counter);
SILK_REGISTER_COMPONENT(MeatCounter);
SILK_REGISTER_COMPONENT(MutagenCounter);
SILK_REGISTER_COMPONENT(HopletsRVTicketsCounter);
SILK_REGISTER_COMPONENT(ArmySizeCounter);

namespace
{
constexpr float POP_SCALE = 1.15f;
constexpr float POP_STEP = 0.07f;
constexpr float SHOW_DURATION = 0.3f;
constexpr int32_t ARMY_SIZE_FIRST_ID = 1002006;
} // namespace

const std::string& Counter::Shown() const
{
    static const std::string none;
    const engine::Text* t = text.Get();
    return t ? t->GetText() : none;
}

void Counter::SetTexts(const std::string& value)
{
    if (engine::Text* t = text.Get()) t->SetText(value);
    if (engine::Text* t = shadow.Get()) t->SetText(value);
}

void Counter::CounterScaleTween(engine::World& world, int32_t id, engine::Transform& target,
                                std::function<void()> action)
{
    engine::TweenManager& tweens = world.Service<engine::TweenManager>();
    tweens.KillById(id);
    engine::Sequence pop = tweens.CreateSequence();
    pop.Append(tweens.Scale(target, POP_SCALE, POP_STEP))
        .AppendCallback(std::move(action))
        .Append(tweens.Scale(target, 1.0f, POP_STEP))
        .SetId(id)
        .SetUnscaled();
}

void Counter::UpdateCounter(int32_t count)
{
    engine::Text* t = text.Get();
    if (!t) return;
    engine::Transform* parent = t->GetTransform().Parent();
    engine::Handle<Counter> self(this);
    const std::string shown = UIManager::ConvertFloat(static_cast<float>(count));
    auto write = [self, shown]
    {
        if (Counter* counter = self.Get()) counter->SetTexts(shown);
    };
    if (parent)
        CounterScaleTween(GetWorld(), sequenceID, *parent, std::move(write));
    else
        write();
}

void Counter::Show(bool)
{
    if (_isVisible) return;
    _isVisible = true;
    GetGameObject().SetActive(true);
    engine::Transform& t = GetTransform();
    t.SetLocalScale(engine::Vector3(0, 0, 0));
    engine::TweenManager::Of(GetWorld()).Scale(t, 1.0f, SHOW_DURATION).SetEase(engine::Ease::OutBack);
}

void Counter::Hide()
{
    if (!_isVisible) return;
    _isVisible = false;
    GetGameObject().SetActive(false);
}

void MeatCounter::Show(bool withAnimation)
{
    Counter::Show(withAnimation);
    if (Screens::GameScreen* screen = gameScreen.Get())
    {
        if (Components::HUD::UpgradeButton* b = screen->MeatUpgradesButton())
            b->ToggleVisibility(true, withAnimation);
        screen->MeatCountChanged();
    }
}

void MeatCounter::Hide()
{
    if (Screens::GameScreen* screen = gameScreen.Get())
        if (Components::HUD::UpgradeButton* b = screen->MeatUpgradesButton())
            b->ToggleVisibility(false, false);
    Counter::Hide();
}

void MutagenCounter::Show(bool withAnimation)
{
    Counter::Show(withAnimation);
    if (Screens::GameScreen* screen = gameScreen.Get())
    {
        if (Components::HUD::UpgradeButton* b = screen->MutagenButtonHandler())
            b->ToggleVisibility(true, withAnimation);
        screen->MutagenCountChanged();
    }
}

void MutagenCounter::Hide()
{
    if (Screens::GameScreen* screen = gameScreen.Get())
        if (Components::HUD::UpgradeButton* b = screen->MutagenButtonHandler())
            b->ToggleVisibility(false, false);
    Counter::Hide();
}

void ArmySizeCounter::Awake()
{
    sequenceID = ARMY_SIZE_FIRST_ID + _idCounter;
    _idCounter += 2;
}

void ArmySizeCounter::SetCounter(const std::string& value)
{
    engine::Handle<ArmySizeCounter> self(this);
    CounterScaleTween(GetWorld(), sequenceID + 1, GetTransform(),
                      [self, value]
                      {
                          if (ArmySizeCounter* counter = self.Get()) counter->SetTexts(value);
                      });
}

void ArmySizeCounter::ArmyLimitAchieved()
{
    engine::Text* t = text.Get();
    if (!t) return;
    UI::Transitions::TransitionTweens::ColorTo(*t, engine::Color(1, 0, 0, 1), POP_STEP);
    engine::Handle<engine::Text> handle(t);
    CounterScaleTween(GetWorld(), sequenceID, GetTransform(),
                      [handle]
                      {
                          if (engine::Text* label = handle.Get())
                              UI::Transitions::TransitionTweens::ColorTo(*label, engine::Color(1, 1, 1, 1),
                                                                         POP_STEP);
                      });
}

} // namespace UI::Counters
