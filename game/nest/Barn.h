#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "game/nest/BarnPoint.h"
#include "game/world/units/IBarn.h"

#include <memory>
#include <vector>

namespace Saves
{
struct NestData;
}

namespace Nest
{

namespace Cocoons
{
class BarnCocoon;
}

/// The nest's cocoon storage: one place per cocoon model. Carriers book free places and their cocoons
/// jump in; children claim stored cocoons to grow on them; raiders steal them. Only the stored, unclaimed
/// cocoons are saved.
class Barn : public engine::Component, public Units::IBarn
{
    SILK_TYPE(Barn)

    /// The cocoon models, one per place; their number is the capacity.
    std::vector<engine::Handle<Cocoons::BarnCocoon>> cocoons;

    template <class V> void Fields(V& v)
    {
        v("cocoons", cocoons);
        v("storedCount", storedCount);
        v("bookedCount", bookedCount);
    }

    /// Whether no place is free for booking.
    bool IsFull() const override;
    /// Books a random free place and sends a carried cocoon model there (its stack cocoon jumps in).
    void JumpToBarn(engine::GameObject& cocoon) override;
    /// The barn's position.
    engine::Vector3 BarnPosition() const override;
    /// GetCocoon for the army.
    Units::IBarnPlace* ClaimCocoon() override { return GetCocoon(); }
    /// AddCocoon for a place of this barn; nothing for another.
    void ReturnClaim(Units::IBarnPlace& place) override;
    /// Whether the place is one of this barn's places.
    bool Owns(const Units::IBarnPlace* place) const override;
    /// Books a random free place; null when there is none.
    BarnPoint* GetPoint();
    /// Puts a cocoon lying at a random turn into a random free place; false when the barn is full.
    bool AddLyingCocoon();
    /// Claims a random stored cocoon; null when none is available.
    BarnPoint* GetCocoon();
    /// A random stored cocoon, not claimed; null when none is available.
    BarnPoint* GetCocoonWithoutBooking();
    /// GetCocoonWithoutBooking for a thief.
    Units::IBarnPlace* StealableCocoon() override { return GetCocoonWithoutBooking(); }
    /// Lists a place as available (once).
    void AddCocoon(BarnPoint& point);
    /// Drops a place from the available list, if listed.
    void RemoveCocoon(BarnPoint& point);
    /// Stored cocoons not claimed.
    int AvailableCount() const { return static_cast<int>(_availableCocoons.size()); }
    /// The places, in model order (built on first use).
    const std::vector<std::unique_ptr<BarnPoint>>& Points();

    /// Writes the available cocoons' count.
    void Save(Saves::NestData& data) const;
    /// Stores the saved count of cocoons; what does not fit into the places is dropped with one line.
    void Load(const Saves::NestData& data);

    /// Answers carriers as the world's barn.
    void Awake() override;
    /// Stops answering them.
    void OnDestroy() override;
    /// Builds the places.
    void Start() override;
    /// Counts for the state dump; the developer key J stores a cocoon.
    void Update() override;

private:
    void Init();
    void Note();

    std::vector<std::unique_ptr<BarnPoint>> _points;
    std::vector<BarnPoint*> _availableCocoons;
    std::vector<BarnPoint*> _scratch;
    bool _initialized = false;
    int storedCount = 0;
    int bookedCount = 0;
};

} // namespace Nest
