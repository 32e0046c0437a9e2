/*
 * Picks an image's sprite, and optionally its position, from the number of tickets held. Init,
 * Start, OnEnable and the count's change event all lead to UpdateRVIconTexture, which works
 * everything out afresh, so repeated calls give the same result. Count changes are followed only
 * between OnEnable and OnDisable; the update on enabling catches up with the rest.
 */
#include "game/ui/components/ads/RVToRVTicketsIconSwitcher.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IRVTickets.h"
#include "game/services/ads/RewardAdsWrapper.h"

namespace UI::RV_Tickets_Hoplets
{

SILK_REGISTER_COMPONENT(RVToRVTicketsIconSwitcher);

void RVToRVTicketsIconSwitcher::Init(Ads::RewardAd::RewardAdsWrapper* wrapper, engine::Image* image)
{
    rewardAdsWrapper = wrapper;
    imageToUpdate = image;
    UpdateRVIconTexture();
}

void RVToRVTicketsIconSwitcher::CachePositions()
{
    engine::Image* image = imageToUpdate.Get();
    // A filled rect marks the position as cached. Reading it again after a move would take the
    // ticket position for the image's own.
    if (!image || rect.Get()) return;
    rect = image->GetGameObject().GetComponent<engine::RectTransform>();
    if (engine::RectTransform* r = rect.Get()) _defaultPosition = r->AnchoredPosition();
}

void RVToRVTicketsIconSwitcher::UpdateRVIconTexture()
{
    engine::Image* image = imageToUpdate.Get();
    const IRVTickets* tickets = engine::SingleInstances::Of(GetWorld()).Get<IRVTickets>();
    if (!image || !tickets) return;
    // Has to come before UpdatePosition, which needs rect and would otherwise return to a position
    // never read.
    CachePositions();
    image->SetPreserveAspect(true);
    const bool withTickets = tickets->HopletsRVTickets() > 0;
    // Without the settings the sprite stays as it is, but the position below still follows the
    // count.
    if (rewardAdsWrapper)
        image->SetSprite(withTickets ? rewardAdsWrapper->RVTicketsHopletsIconSprite
                                     : rewardAdsWrapper->RvVideoIconSprite);
    if (hasPositionOverrideOnTicket) UpdatePosition(withTickets);
}

void RVToRVTicketsIconSwitcher::UpdatePosition(bool useTicketPosition)
{
    engine::RectTransform* r = rect.Get();
    if (!r) return;
    r->SetAnchoredPosition(useTicketPosition && hasPositionOverrideOnTicket ? ticketOverridePosition
                                                                            : _defaultPosition);
}

void RVToRVTicketsIconSwitcher::Start()
{
    UpdateRVIconTexture();
}

void RVToRVTicketsIconSwitcher::OnEnable()
{
    UpdateRVIconTexture();
    if (IRVTickets* tickets = engine::SingleInstances::Of(GetWorld()).Get<IRVTickets>())
        ticketsConnection = tickets->HopletsRVTicketsCountChanged().Add(
            this, &RVToRVTicketsIconSwitcher::UpdateRVIconTexture);
}

void RVToRVTicketsIconSwitcher::OnDisable()
{
    ticketsConnection.Disconnect();
}

} // namespace UI::RV_Tickets_Hoplets
