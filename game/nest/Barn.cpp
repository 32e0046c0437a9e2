/*
 * Hands out, fills and empties the nest's cocoon places. GetPoint books a random free place;
 * BarnPoint::AddCocoon later stores the cocoon and calls AddCocoon here, which lists the place as
 * available; GetCocoon takes it off that list for a claimant. The flags on a place and the
 * available list are separate state, so a claimed place is unlisted while its WithCocoon stays
 * true. Init builds the places on first need, which lets Load or GetPoint run before Start.
 */
#include "game/nest/Barn.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "game/core/saves/SaveData.h"
#include "game/nest/cocoons/BarnCocoon.h"
#include "game/nest/cocoons/StackCocoon.h"
#include "engine/scene/SingleInstances.h"

#include <algorithm>
#include <string>

namespace Nest
{

SILK_REGISTER_COMPONENT(Barn);

namespace
{

engine::Vector3 RandomLyingRotation()
{
    return engine::Vector3(180.0f, engine::Random::Shared().Range(0.0f, 360.0f), 0.0f);
}

} // namespace

void Barn::Awake()
{
    engine::SingleInstances::Of(GetWorld()).Provide<Units::IBarn>(*this);
}

void Barn::OnDestroy()
{
    engine::SingleInstances::Of(GetWorld()).Release<Units::IBarn>(*this);
}

void Barn::JumpToBarn(engine::GameObject& cocoon)
{
    // The component is checked before a place is booked, since a booked place with no cocoon
    // jumping to it would stay taken. With no free place the call does nothing.
    auto* model = cocoon.GetComponent<Cocoons::StackCocoon>();
    if (!model)
    {
        engine::Log::Warning("[Barn] " + cocoon.Name() + " is not a stack cocoon; it is not stored");
        return;
    }
    if (BarnPoint* point = GetPoint()) model->JumpToBarn(*point);
}

void Barn::Start()
{
    Init();
}

void Barn::Init()
{
    if (_initialized) return;
    _initialized = true;
    // The other two lists keep raw pointers to the places. Each place is its own heap object, so
    // its address holds even if this vector moves its elements.
    _points.reserve(cocoons.size());
    for (const engine::Handle<Cocoons::BarnCocoon>& cocoon : cocoons)
        _points.push_back(std::make_unique<BarnPoint>(cocoon.Get(), *this));
    _availableCocoons.reserve(cocoons.size());
    _scratch.reserve(cocoons.size());
}

const std::vector<std::unique_ptr<BarnPoint>>& Barn::Points()
{
    Init();
    return _points;
}

bool Barn::IsFull() const
{
    // Before Init the place list is empty and none_of is true for an empty range, so the second
    // condition keeps an unbuilt barn that has models from reporting full.
    return std::none_of(_points.begin(), _points.end(),
                        [](const auto& point) { return point->IsFreeForBooking; }) &&
           (_initialized || cocoons.empty());
}

BarnPoint* Barn::GetPoint()
{
    Init();
    _scratch.clear();
    for (const auto& point : _points)
        if (point->IsFreeForBooking) _scratch.push_back(point.get());
    if (_scratch.empty()) return nullptr;
    BarnPoint* point = _scratch[engine::Random::Shared().Index(_scratch.size())];
    point->IsFreeForBooking = false;
    Note();
    return point;
}

BarnPoint* Barn::GetCocoon()
{
    if (_availableCocoons.empty()) return nullptr;
    const size_t index = engine::Random::Shared().Index(_availableCocoons.size());
    BarnPoint* point = _availableCocoons[index];
    // Claiming leaves the flags of the place alone: it still holds its cocoon and cannot be booked
    // until the cocoon is used up or stolen.
    _availableCocoons.erase(_availableCocoons.begin() + static_cast<std::ptrdiff_t>(index));
    Note();
    return point;
}

BarnPoint* Barn::GetCocoonWithoutBooking()
{
    if (_availableCocoons.empty()) return nullptr;
    return _availableCocoons[engine::Random::Shared().Index(_availableCocoons.size())];
}

void Barn::AddCocoon(BarnPoint& point)
{
    if (std::find(_availableCocoons.begin(), _availableCocoons.end(), &point) == _availableCocoons.end())
        _availableCocoons.push_back(&point);
    Note();
}

void Barn::RemoveCocoon(BarnPoint& point)
{
    const auto found = std::find(_availableCocoons.begin(), _availableCocoons.end(), &point);
    if (found != _availableCocoons.end()) _availableCocoons.erase(found);
    Note();
}

engine::Vector3 Barn::BarnPosition() const
{
    return GetTransform().Position();
}

bool Barn::Owns(const Units::IBarnPlace* place) const
{
    return place && std::any_of(_points.begin(), _points.end(), [place](const auto& point) { return point.get() == place; });
}

void Barn::ReturnClaim(Units::IBarnPlace& place)
{
    // Matching by address yields the BarnPoint without a cast, and a foreign place matches
    // nothing.
    for (const auto& point : _points)
        if (point.get() == &place) AddCocoon(*point);
}

void Barn::Save(Saves::NestData& data) const
{
    data.cocoonsCount = AvailableCount();
}

void Barn::Load(const Saves::NestData& data)
{
    Init();
    // Adds to what is already stored. With 5 saved and 3 free places, three are filled, the fourth
    // GetPoint returns null and the loop ends; a zero or negative count stores nothing.
    for (int i = 0; i < data.cocoonsCount; ++i)
    {
        BarnPoint* point = GetPoint();
        if (!point)
        {
            // The document was written for a barn with more places than this one.
            engine::Log::Warning("[Barn] The saved " + std::to_string(data.cocoonsCount) +
                                 " cocoons exceed the " + std::to_string(_points.size()) +
                                 " places; the rest are dropped");
            break;
        }
        point->AddCocoon(RandomLyingRotation());
    }
}

void Barn::Note()
{
    storedCount = 0;
    bookedCount = 0;
    for (const auto& point : _points)
    {
        if (point->WithCocoon) ++storedCount;
        // A place whose cocoon is still hiding counts as booked too, because RemoveCocoon clears
        // WithCocoon before the hide callback frees the place.
        if (!point->IsFreeForBooking && !point->WithCocoon) ++bookedCount;
    }
}

bool Barn::AddLyingCocoon()
{
    BarnPoint* point = GetPoint();
    if (!point) return false;
    point->AddCocoon(RandomLyingRotation());
    return true;
}

void Barn::Update()
{
    // Recounts here because BarnPoint changes its flags without calling Note.
    Note();
#if SILK_DEVELOPER_BUILD
    const engine::Input& input = GetWorld().GetInput();
    if (input.KeyboardPresent() && input.GetKeyDown(engine::KeyCode::J)) AddLyingCocoon();
#endif
}

} // namespace Nest
