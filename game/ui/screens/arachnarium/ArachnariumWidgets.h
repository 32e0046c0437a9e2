#pragma once

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/saves/SpiderType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UI::Screens::Arachnarium
{

/// One group of kinds on the collection screen: its backgrounds, its title and where its cards go.
class SpidersGroup : public engine::Component
{
    SILK_TYPE(SpidersGroup)

    engine::Handle<engine::Image> background;
    /// Where the group's cards go.
    engine::Handle<engine::Transform> Container;
    engine::Handle<engine::Image> line;
    engine::Handle<engine::Image> titleBackground;
    engine::Handle<engine::Text> title;

    template <class V> void Fields(V& v)
    {
        v("background", background);
        v("Container", Container);
        v("line", line);
        v("titleBackground", titleBackground);
        v("title", title);
    }

    /// The group's pictures and its title in its colour.
    void Init(const std::string& backgroundSprite, const std::string& lineSprite,
              const std::string& titleBackgroundSprite, const std::string& name, const engine::Color& titleColor);
};

/// One kind's card: its picture, army places, stats, level pips and the button that unlocks or upgrades
/// it for mutagen.
class SpiderUnit : public engine::Component
{
    SILK_TYPE(SpiderUnit)

    /// The table the titles are read from.
    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    /// The key prefix of the titles ("SpiderType_Warrior").
    static constexpr const char* LOCALIZATION_TITLE_PREFIX = "SpiderType_";
    /// Seconds of each half of the unlock animation, and of the pause between them.
    static constexpr float UNLOCK_STEP = 0.3f;

    engine::Handle<engine::Image> background;
    /// The highlight of a kind scrolled to.
    engine::Handle<engine::GameObject> selection;
    engine::Handle<engine::Image> iconBackground;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Transform> housesParent;
    /// The army-place picture, copied once per place beyond the first.
    engine::Handle<engine::GameObject> house;
    engine::Handle<engine::GameObject> lockObject;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> titleShadow;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Image> parametersBackground;
    engine::Handle<engine::Text> health;
    engine::Handle<engine::Text> attack;
    engine::Handle<engine::Text> speed;
    engine::Handle<engine::Transform> levelsParent;
    /// The level pip, copied up to the kind's maximum level.
    engine::Handle<engine::Image> levelPointer;
    std::string levelSprite;
    std::string levelEmpty;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> buttonImage;
    std::string unlockButton;
    std::string lockedButton;
    std::string upgradeButton;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Text> priceShadow;
    engine::Handle<engine::GameObject> mutagenIcon;
    engine::Handle<engine::GameObject> arrowUp;
    engine::Handle<engine::GameObject> ovipositorNeeded;
    engine::Handle<engine::GameObject> bossDefeatNeeded;

    template <class V> void Fields(V& v)
    {
        v("background", background);
        v("selection", selection);
        v("iconBackground", iconBackground);
        v("icon", icon);
        v("housesParent", housesParent);
        v("house", house);
        v("lockObject", lockObject);
        v("title", title);
        v("titleShadow", titleShadow);
        v("description", description);
        v("parametersBackground", parametersBackground);
        v("health", health);
        v("attack", attack);
        v("speed", speed);
        v("levelsParent", levelsParent);
        v("levelPointer", levelPointer);
        v("levelSprite", levelSprite);
        v("levelEmpty", levelEmpty);
        v("button", button);
        v("buttonImage", buttonImage);
        v("unlockButton", unlockButton);
        v("lockedButton", lockedButton);
        v("upgradeButton", upgradeButton);
        v("price", price);
        v("priceShadow", priceShadow);
        v("mutagenIcon", mutagenIcon);
        v("arrowUp", arrowUp);
        v("ovipositorNeeded", ovipositorNeeded);
        v("bossDefeatNeeded", bossDefeatNeeded);
    }

    /// Raised with the card's kind when its button is tapped.
    engine::Event<Spiders::Data::SpiderType> OnClick;

    /// The card's kind.
    Spiders::Data::SpiderType Type() const { return _type; }
    /// Where the tutorial hand points: the world position of the upgrade arrow.
    engine::Vector3 ButtonPosition() const;
    /// The level pips made so far.
    const std::vector<engine::Handle<engine::Image>>& LevelPointers() const { return _levelPointers; }

    /// Sets the card up for a kind (its picture only when unlocked, kept for the unlock either way).
    void Init(const std::string& unitBackground, const std::string& iconSprite, const std::string& iconSquare,
              int32_t requiredSlots, Spiders::Data::SpiderType type, const std::string& descriptionText,
              const std::string& parametersSprite, const engine::Color& blinkColor, const engine::Color& titleColor,
              int32_t spiderLevel);
    /// The stats, the pips (while unlocked) and the button.
    void UpdateUnit(int32_t healthValue, int32_t attackValue, int32_t speedValue, int32_t spiderLevel,
                    int32_t maxLevel, const std::string& buttonText, bool couldUnlock, bool isAvailable);
    /// The button's look for the kind's state: unlockable, out of reach, at its maximum or upgradeable.
    void UpdateButton(int32_t spiderLevel, const std::string& buttonText, bool couldUnlock, bool isAvailable,
                      bool isMaxLevel);
    /// A locked picture with the lock on.
    void SetIcon(const std::string& sprite);
    /// Shrinks the picture, swaps in the unlocked one without the lock, and grows it back.
    void Unlock();
    /// Highlights the card.
    void ActivateSelection();
    void SetOvipositorNeeded(bool value);
    void SetBossDefeatNeeded(bool value);

    /// Wires the button.
    void Awake() override;
    void OnDestroy() override;

private:
    void Click();

    Spiders::Data::SpiderType _type = Spiders::Data::SpiderType::Warrior;
    engine::Color _blinkColor = engine::Color(0, 0, 0, 1);
    std::string _iconSprite;
    std::vector<engine::Handle<engine::Image>> _levelPointers;
};

/// A card for a kind still to come: the level it arrives at.
class UnitPlaceholder : public engine::Component
{
    SILK_TYPE(UnitPlaceholder)

    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    static constexpr const char* LOCALIZATION_FIELD_NAME = "UnlockLevel";

    engine::Handle<engine::Image> iconBackground;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> buttonText;
    engine::Handle<engine::Text> buttonTextShadow;

    template <class V> void Fields(V& v)
    {
        v("iconBackground", iconBackground);
        v("background", background);
        v("title", title);
        v("buttonText", buttonText);
        v("buttonTextShadow", buttonTextShadow);
    }

    /// Its pictures, its title colour and the level it arrives at.
    void Init(const std::string& unitBackground, const std::string& iconSquare, int32_t unlockLevel,
              const engine::Color& titleColor);
};

} // namespace UI::Screens::Arachnarium
