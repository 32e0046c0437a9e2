#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/ui/hud/Potion.h"

#include <vector>

namespace UI::Potions
{

/// The game screen's potion buttons by kind. A player who has not left the first quest blocks does not
/// see the heal potion until a pickup shows it.
class Potions : public engine::Component
{
    SILK_TYPE(Potions)

    /// The live registry (the last one made), or null.
    static Potions* Instance();

    /// The buttons.
    std::vector<engine::Handle<Potion>> potions;

    template <class V> void Fields(V& v) { v("potions", potions); }

    /// The first potion of a kind, or null.
    Potion* operator[](PotionType type) const;
    /// Shows the heal potion popping up (a pickup of one).
    void ShowHealPotion();

    /// Becomes the instance.
    void Awake() override;
    /// Hides the heal potion by quest position once the restore is done.
    void Start() override;
    /// Leaves the instance slot.
    void OnDestroy() override;

private:
    engine::Routine HideByQuest();
};

} // namespace UI::Potions
