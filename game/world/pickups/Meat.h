#pragma once

#include "game/core/IQuestSubject.h"
#include "game/world/pickups/ProviderItem.h"

namespace PickupObjects
{

/// A piece of meat. Provider meat flies to the player; meat the player throws into a purchasing area never
/// does. Collecting it adds its count to the meat.
class Meat : public ProviderItem, public IQuestSubject
{
    SILK_TYPE(Meat)

public:
    /// The quests count collected meat.
    Kind QuestSubjectKind() const override { return Kind::Meat; }
    void JumpFromProvider(Providers::Provider& provider, const engine::Vector3& endPoint) override;
    void PickUp(const engine::Vector3& point) override;

protected:
    bool FliesToPlayer() const override { return _isFromProvider; }
};

} // namespace PickupObjects
