/*
 * Fills the widgets of the spider collection: group headers, kind cards and cards for kinds still
 * to come. A card is set up once by Init and then refreshed through UpdateUnit, which draws the
 * stats and level pips and passes the rest to UpdateButton. A level below 0 means the kind is
 * still locked, which decides the picture, the pips and the look of the button. A tap only goes
 * out through OnClick with the card's kind; levels and mutagen are changed elsewhere. Parts are
 * tested before use, so a part left unset is skipped.
 */
#include "game/ui/screens/arachnarium/ArachnariumWidgets.h"

#include "engine/l10n/Localization.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/util/LocalizedFormat.h"
#include "game/ui/transitions/TransitionTweens.h"
#include "game/world/spiders/data/SpiderModel.h"

#include <algorithm>

namespace UI::Screens::Arachnarium
{

SILK_REGISTER_COMPONENT(SpidersGroup);
SILK_REGISTER_COMPONENT(SpiderUnit);
SILK_REGISTER_COMPONENT(UnitPlaceholder);

namespace
{

void SetSprite(const engine::Handle<engine::Image>& image, const std::string& sprite)
{
    if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetColor(const engine::Handle<engine::Text>& text, const engine::Color& color)
{
    if (engine::Text* t = text.Get()) t->SetColor(color);
}

} // namespace

// ---- a group ----

void SpidersGroup::Init(const std::string& backgroundSprite, const std::string& lineSprite,
                        const std::string& titleBackgroundSprite, const std::string& name,
                        const engine::Color& titleColor)
{
    SetSprite(background, backgroundSprite);
    SetSprite(line, lineSprite);
    SetSprite(titleBackground, titleBackgroundSprite);
    SetText(title, name);
    SetColor(title, titleColor);
}

// ---- a card ----

void SpiderUnit::Awake()
{
    if (engine::Button* b = button.Get()) b->AddListener(this, [this] { Click(); });
}

void SpiderUnit::OnDestroy()
{
    if (engine::Button* b = button.Get()) b->RemoveAllListeners();
}

// Falls back to the card's own position when the arrow is not set.
engine::Vector3 SpiderUnit::ButtonPosition() const
{
    const engine::GameObject* arrow = arrowUp.Get();
    return arrow ? arrow->GetTransform().Position() : GetTransform().Position();
}

// Meant to run once per card: each call adds another set of house copies. It also turns the lock
// off, so SetIcon has to come after it for a locked kind.
void SpiderUnit::Init(const std::string& unitBackground, const std::string& iconSprite, const std::string& iconSquare,
                      int32_t requiredSlots, Spiders::Data::SpiderType type, const std::string& descriptionText,
                      const std::string& parametersSprite, const engine::Color& blinkColor,
                      const engine::Color& titleColor, int32_t spiderLevel)
{
    _type = type;
    _blinkColor = blinkColor;
    SetSprite(background, unitBackground);
    _iconSprite = iconSprite;
    // A locked kind gets its picture from SetIcon; the real one waits in _iconSprite until Unlock
    // swaps it in.
    if (spiderLevel >= 0) SetSprite(icon, iconSprite);
    SetSprite(iconBackground, iconSquare);
    SetShown(lockObject, false);
    // One house is the template itself; a kind booking n places shows n houses.
    if (const engine::GameObject* houseTemplate = house.Get())
        for (int32_t k = 1; k < requiredSlots; ++k)
            GetWorld().Instantiate(*houseTemplate, housesParent.Get());
    const std::string name = GetWorld().Service<engine::Localization>().GetLocalizedString(
        LOCALIZATION_TABLE_NAME, LOCALIZATION_TITLE_PREFIX + Spiders::Data::SpiderTypeName(type));
    SetText(title, name);
    SetText(titleShadow, name);
    SetColor(title, titleColor);
    SetText(description, descriptionText);
    SetSprite(parametersBackground, parametersSprite);
}

// Can be called again on each change: the texts and pip sprites are overwritten, and no pip is
// made twice.
void SpiderUnit::UpdateUnit(int32_t healthValue, int32_t attackValue, int32_t speedValue, int32_t spiderLevel,
                            int32_t maxLevel, const std::string& buttonText, bool couldUnlock, bool isAvailable)
{
    SetText(health, std::to_string(healthValue));
    SetText(attack, std::to_string(attackValue));
    SetText(speed, std::to_string(speedValue));
    engine::Transform* pips = levelsParent.Get();
    if (pips) pips->GetGameObject().SetActive(spiderLevel >= 0);
    if (spiderLevel >= 0)
    {
        // The pips are made at the first update with the kind unlocked, and their number stays as
        // maxLevel was then. With maxLevel 5 the template is the first pip and the loop adds 4
        // copies.
        if (_levelPointers.empty())
            if (engine::Image* first = levelPointer.Get())
            {
                _levelPointers.emplace_back(first);
                for (int32_t k = 1; k < maxLevel; ++k)
                {
                    engine::GameObject* copy = GetWorld().Instantiate(first->GetGameObject(), pips);
                    if (engine::Image* pip = copy ? copy->GetComponent<engine::Image>() : nullptr)
                        _levelPointers.emplace_back(pip);
                }
            }
        // Level 2 of 5 fills pips 0 and 1 and leaves 2 to 4 empty; level 0 leaves them all empty.
        for (size_t k = 0; k < _levelPointers.size(); ++k)
            if (engine::Image* pip = _levelPointers[k].Get())
                pip->SetSprite(static_cast<int64_t>(k) < spiderLevel ? levelSprite : levelEmpty);
    }
    UpdateButton(spiderLevel, buttonText, couldUnlock, isAvailable, spiderLevel == maxLevel);
}

void SpiderUnit::UpdateButton(int32_t spiderLevel, const std::string& buttonText, bool couldUnlock, bool isAvailable,
                              bool isMaxLevel)
{
    if (engine::Button* b = button.Get()) b->SetInteractable(isAvailable);
    SetText(price, buttonText);
    SetText(priceShadow, buttonText);
    SetShown(selection, false);
    // Set before the branches because the maximum-level branch picks no sprite itself; the other
    // branches replace this one.
    if (!isAvailable) SetSprite(buttonImage, lockedButton);
    // Still locked but within reach: the mutagen icon stays beside the price even when the button
    // cannot be pressed.
    if (spiderLevel < 0 && couldUnlock)
    {
        SetShown(arrowUp, false);
        SetSprite(buttonImage, unlockButton);
        SetShown(mutagenIcon, true);
    }
    else if (spiderLevel < 0)
    {
        SetShown(arrowUp, false);
        SetSprite(buttonImage, lockedButton);
        SetShown(mutagenIcon, false);
    }
    else if (isMaxLevel)
    {
        SetShown(arrowUp, false);
        SetShown(mutagenIcon, false);
    }
    else
    {
        SetSprite(buttonImage, upgradeButton);
        SetShown(mutagenIcon, true);
        // An unlocked kind below its maximum keeps the upgrade look, but the arrow shows only
        // while the button can be pressed.
        SetShown(arrowUp, isAvailable);
    }
}

void SpiderUnit::SetIcon(const std::string& sprite)
{
    SetSprite(icon, sprite);
    SetShown(lockObject, true);
}

void SpiderUnit::Unlock()
{
    engine::Image* picture = icon.Get();
    if (!picture) return;
    engine::Transform& t = picture->GetTransform();
    // Read before the shrink starts, as it is the size the picture has to grow back to.
    const engine::Vector3 scale = t.LocalScale();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Handle<SpiderUnit> self(this);
    // With steps of 0.3 s the picture shrinks until 0.3, swaps while it has no size, rests until
    // 0.6 and is back at 0.9. Unscaled time keeps it running while the game is paused.
    tweens.Scale(t, 0.0f, UNLOCK_STEP)
        .SetEase(engine::Ease::InSine)
        .SetUnscaled(true)
        .OnComplete(
            [self]
            {
                SpiderUnit* card = self.Get();
                // The card may be gone by the time the shrink ends, so it is reached through a
                // handle and not through this.
                if (!card) return;
                SetSprite(card->icon, card->_iconSprite);
                SetShown(card->lockObject, false);
            });
    tweens.Scale(t, scale, UNLOCK_STEP).SetEase(engine::Ease::OutSine).SetDelay(2 * UNLOCK_STEP).SetUnscaled(true);
}

void SpiderUnit::ActivateSelection()
{
    SetShown(selection, true);
}

void SpiderUnit::SetOvipositorNeeded(bool value)
{
    SetShown(ovipositorNeeded, value);
}

void SpiderUnit::SetBossDefeatNeeded(bool value)
{
    SetShown(bossDefeatNeeded, value);
}

void SpiderUnit::Click()
{
    // Listeners run first, so the highlight is off after a tap even if one of them turned it on.
    OnClick.Raise(_type);
    SetShown(selection, false);
    if (engine::Image* back = background.Get())
        Transitions::TransitionTweens::Flash(*back, _blinkColor, engine::Color(0, 0, 0, 1));
}

// ---- a placeholder ----

void UnitPlaceholder::Init(const std::string& unitBackground, const std::string& iconSquare, int32_t unlockLevel,
                           const engine::Color& titleColor)
{
    SetSprite(background, unitBackground);
    SetSprite(iconBackground, iconSquare);
    SetColor(title, titleColor);
    // The level is filled into the localized text once, and the label and its shadow share the
    // result.
    const std::string text =
        Utils::LocalizedFormat::Of(GetWorld()).GetLocalizedString(LOCALIZATION_TABLE_NAME, LOCALIZATION_FIELD_NAME, unlockLevel);
    SetText(buttonText, text);
    SetText(buttonTextShadow, text);
}

} // namespace UI::Screens::Arachnarium
