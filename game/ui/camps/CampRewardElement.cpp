/*
 * Fills one pooled reward icon with its count and the sprite for its kind; a missing label or
 * image is skipped.
 */
#include "game/ui/camps/CampRewardElement.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/UIManager.h"

namespace Zones::Camps::UI
{

SILK_REGISTER_COMPONENT(CampRewardElement);

using PickupObjects::Providers::RewardType;

void CampRewardElement::SetData(RewardType type, int count)
{
    Type = type;
    if (engine::Text* label = text.Get()) label->SetText(UIManager::ConvertFloat(static_cast<float>(count)));
    if (engine::Image* image = icon.Get()) image->SetSprite(SpriteOf(type));
}

// Returns a reference to this element's own field, so it must not outlive the element.
const std::string& CampRewardElement::SpriteOf(RewardType type) const
{
    switch (type)
    {
    case RewardType::Mutagen:
        return mutagenSprite;
    case RewardType::Experience:
        return experienceSprite;
    case RewardType::HealPotion:
        return potionSprite;
    case RewardType::Meat:
    // Kinds without a case of their own show the meat icon.
    default:
        return meatSprite;
    }
}

} // namespace Zones::Camps::UI
