#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/saves/SaveData.h"
#include "game/nest/eggs/Egg.h"
#include "game/nest/eggs/IEggHaven.h"

namespace Nest::Eggs::Havens
{

/// One egg place and its egg: occupied from the laying until the dead egg has sunk away.
class HavenWrapper : public engine::Component, public IEggHaven
{
    SILK_TYPE(HavenWrapper)

    /// The place's egg.
    engine::Handle<Nest::Eggs::Egg> Egg;

    template <class V> void Fields(V& v)
    {
        v("Egg", Egg);
        v("IsActive", IsActive);
    }

    /// An egg occupies the place.
    bool IsActive = false;

    /// Shows and enables the egg unless the place is occupied.
    void SpawnEgg(bool occupyPlaceInArmy) override;
    /// Restores a stored active entry with its remaining time; false (and the place left empty) when the
    /// entry's kind has no model in the army.
    bool Load(const Saves::NestData::EggData& data);
    /// The place is free.
    void Disable() { IsActive = false; }
    /// A stored entry of a bought place: its growing egg when the entry is active, else the place is free.
    void Restore(const Saves::NestData::EggData& data);
    /// Whether the place holds an egg that is alive and still counting down.
    bool HoldsGrowingEgg() const;
    /// The stored form of the place: active only while its egg is alive and counting.
    Saves::NestData::EggData Save(int32_t id) const;

    engine::Transform& HavenTransform() override { return GetTransform(); }
    void SetTargetSpider(Spiders::Data::SpiderModel* model) override;

    /// Hides the egg.
    void Awake() override;
    /// Hears the egg's end of sinking.
    void Start() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection _disabled;
};

} // namespace Nest::Eggs::Havens
