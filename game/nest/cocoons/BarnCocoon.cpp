/*
 * Drives the cocoon's look from one flag, _ragdollIsEnabled. Show raises it and grows the solid
 * model, the end of that growth swaps in the ragdoll, Update pushes one of the bodies gathered in
 * Awake while the flag stands, and Hide lowers it. The blood runs beside this on a routine of its
 * own and does not touch the flag.
 */
#include "game/nest/cocoons/BarnCocoon.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace Nest::Cocoons
{

SILK_REGISTER_COMPONENT(BarnCocoon);

void BarnCocoon::Awake()
{
    for (engine::Rigidbody* body : GetGameObject().GetComponentsInChildren<engine::Rigidbody>(true))
        _rigidbodies.emplace_back(body);
    GetGameObject().SetActive(false);
}

void BarnCocoon::Show(const engine::Vector3& rotation)
{
    // Raised before the growth ends, so the tremble clock runs from Show: with tremblingTime at 2
    // s, the first tremble comes about 1.7 s after the 0.3 s growth.
    _ragdollIsEnabled = true;
    _time = 0.0f;
    GetTransform().SetEulerAngles(rotation);
    engine::GameObject* solid = model.Get();
    if (!solid)
    {
        if (engine::GameObject* ragdoll = joints.Get()) ragdoll->SetActive(true);
        return;
    }
    solid->SetActive(true);
    engine::Transform& t = solid->GetTransform();
    t.SetLocalScale(engine::Vector3(1.0f, 0.0f, 1.0f));
    engine::Handle<BarnCocoon> self(this);
    engine::TweenManager::Of(GetWorld())
        .ScaleY(t, 1.0f, 0.3f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete(
            [self]
            {
                BarnCocoon* cocoon = self.Get();
                if (!cocoon || !cocoon->_ragdollIsEnabled) return;
                if (engine::GameObject* solidModel = cocoon->model.Get()) solidModel->SetActive(false);
                if (engine::GameObject* ragdoll = cocoon->joints.Get()) ragdoll->SetActive(true);
            });
}

void BarnCocoon::Hide(std::function<void()> action)
{
    _ragdollIsEnabled = false;
    if (engine::GameObject* solid = model.Get())
    {
        // Stops the growth from scaling a hidden model; the flag lowered above also keeps its
        // callback from showing the ragdoll.
        engine::TweenManager::Of(GetWorld()).KillByTarget(&solid->GetTransform());
        solid->SetActive(false);
    }
    if (engine::GameObject* ragdoll = joints.Get()) ragdoll->SetActive(false);
    if (action) action();
}

void BarnCocoon::Update()
{
    if (!_ragdollIsEnabled || _rigidbodies.empty()) return;
    _time += static_cast<float>(GetWorld().GetTime().DeltaTime());
    if (_time < tremblingTime) return;
    // Reset before the body is looked up, so a body that is gone costs this tremble and the next
    // try waits a full period.
    _time = 0.0f;
    engine::Random& random = engine::Random::Shared();
    engine::Rigidbody* body = _rigidbodies[random.Index(_rigidbodies.size())].Get();
    if (!body) return;
    // The point's distance from the centre scales the push as well: 0.5 from the centre with a
    // drawn force of 1.2 gives an impulse of 0.6.
    const engine::RandomPoint3 p = random.InsideUnitSphere();
    body->AddForce(engine::Vector3(p.x, p.y, p.z) * random.Range(minTremblingForce, maxTremblingForce),
                   engine::ForceMode::Impulse);
}

void BarnCocoon::ShowBlood()
{
    engine::GameObject* effect = blood.Get();
    if (!effect) return;
    engine::Random& random = engine::Random::Shared();
    engine::Transform& t = effect->GetTransform();
    t.SetPosition(GetTransform().Position() + GetTransform().Up() * random.Range(0.0f, 2.0f));
    const engine::Vector3 angles = t.EulerAngles();
    t.SetEulerAngles(engine::Vector3(angles.x, random.Range(0.0f, 360.0f), angles.z));
    effect->SetActive(true);
    StartRoutine(BloodRoutine());
}

engine::Routine BarnCocoon::BloodRoutine()
{
    co_yield engine::WaitSeconds{0.5};
    HideBlood();
}

void BarnCocoon::HideBlood()
{
    if (engine::GameObject* effect = blood.Get()) effect->SetActive(false);
}

} // namespace Nest::Cocoons
