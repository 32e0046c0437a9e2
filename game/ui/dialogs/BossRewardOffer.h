#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"

class UnitsManager;

namespace Spiders::Data
{
class SpiderModel;
}

namespace UI::Dialogs
{

class DialogsManager;

/// Answers the units registry's offer of the scorpion boss's reward: opens the reward dialog with the
/// recruit breed, and only the player's confirmation marks the boss as defeated, so a reward the dialog
/// closed without confirming is offered again at the next boss.
class BossRewardOffer : public engine::Component
{
    SILK_TYPE(BossRewardOffer)

    /// The registry whose offers it answers.
    engine::Handle<UnitsManager> unitsManager;
    /// The dialog registry the reward dialog is opened through.
    DialogsManager* dialogsManager = nullptr;
    /// The breed the boss's defeat brings.
    Spiders::Data::SpiderModel* recruitModel = nullptr;

    template <class V> void Fields(V& v)
    {
        v("unitsManager", unitsManager);
        v("dialogsManager", dialogsManager);
        v("recruitModel", recruitModel);
    }

    /// Opens the reward dialog with the recruit; its OK accepts the reward in the registry.
    void Offer();

    /// Starts hearing the registry's offers.
    void Start() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection offered;
};

} // namespace UI::Dialogs
