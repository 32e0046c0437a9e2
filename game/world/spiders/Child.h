#pragma once

#include "engine/render/Renderer.h"
#include "game/core/EventsManager.h"
#include "game/core/IQuestSubject.h"
#include "game/world/spiders/Spider.h"
#include "game/world/spiders/data/ChildConfig.h"

namespace Spiders
{

/// A baby: it holds its adult kind's slots from its configuration on, grows on a stored cocoon of the
/// barn and is replaced by that adult.
class Child : public Spider, public IQuestSubject
{
    SILK_TYPE(Child)

public:
    /// The quests count grown babies.
    Kind QuestSubjectKind() const override { return Kind::Child; }

    /// The body's renderer that takes the configuration's looks.
    engine::Handle<engine::SkinnedMeshRenderer> meshRenderer;
    /// The event hub (the transformation quest counts grown babies).
    EventsManager* eventsManager = nullptr;

    template <class V> void Fields(V& v)
    {
        Spider::Fields(v);
        v("meshRenderer", meshRenderer);
        v("eventsManager", eventsManager);
        v("_config", _config);
    }

    Data::SpiderType ArmyKind() const override { return Data::SpiderType::Child; }
    /// The adult kind the baby becomes.
    Data::SpiderType ConfigType() const override;
    /// The configuration, or null.
    const Data::ChildConfig* Config() const { return _config; }
    /// Takes the configuration's looks and books the adult kind's slots.
    void SetConfig(Data::ChildConfig* config);
    /// The growth's result: the adult at the baby's place, the quest told, the adult slots given back.
    /// Nothing when the baby is dead.
    void Transformation();
    /// Gives the adult kind's slots back (whatever the cage flag says); once per configuration.
    void ReleaseArmySlots() override;

    /// The base spawn, then full scale.
    void OnSpawn() override;

protected:
    std::unique_ptr<StateMachines::SpiderStateMachine> InitStateMachine() override;
    /// The growth's result first (nothing when dead), then the registry's return.
    void ReturnToPool(float delay) override;

private:
    int AdultSlots() const;
    Data::ChildConfig* _config = nullptr;
    bool adultSlotsBooked = false;
};

} // namespace Spiders
