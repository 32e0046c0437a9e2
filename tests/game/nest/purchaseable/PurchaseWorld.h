#pragma once

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "game/nest/purchaseable/PurchasingArea.h"
#include "tests/support/TestWorld.h"

#include <string>

namespace silk::test
{

/// The prices and lock of a test area.
struct AreaTerms
{
    int meat = 0;
    int mutagen = 0;
    int level = 0;
    bool start = false;
};

/// Puts `object` on sale on a new area under `group`: a trigger, a body holding the unlocked and the
/// locked look, the given prices and level.
inline Nest::Purchaseable::PurchasingArea* SellOn(TestWorld& tw, engine::GameObject& group,
                                                  Nest::Purchaseable::PurchaseableObject& object,
                                                  const AreaTerms& terms,
                                                  PlayerProgress::IPlayerParameters* playerModel)
{
    engine::GameObject* root = tw.Create("Area", &group);
    root->GetTransform().SetPosition(object.GetTransform().Position());
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->SetTrigger(true);
    engine::GameObject* body = tw.Create("Body", root);
    engine::GameObject* main = tw.Create("Main", body);
    engine::GameObject* locked = tw.Create("Locked", body);
    root->SetActive(false);
    auto* area = root->AddComponent<Nest::Purchaseable::PurchasingArea>();
    area->meatPrice = terms.meat;
    area->mutagenPrice = terms.mutagen;
    area->unlockLevel = terms.level;
    area->startArea = terms.start;
    area->playerModel = playerModel;
    area->purchaseableObject = engine::Handle<Nest::Purchaseable::PurchaseableObject>(&object);
    area->trigger = engine::Handle<engine::Collider>(trigger);
    area->body = engine::Handle<engine::Transform>(&body->GetTransform());
    area->mainState = engine::Handle<engine::Transform>(&main->GetTransform());
    area->lockedState = engine::Handle<engine::Transform>(&locked->GetTransform());
    root->SetActive(true);
    return area;
}

} // namespace silk::test
