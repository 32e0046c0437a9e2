#pragma once

#include "engine/event/Connection.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Ads::RewardAd
{
class RewardAdsWrapper;
}

namespace UI::RV_Tickets_Hoplets
{

/// Shows the ad-skip ticket sprite on a reward button instead of the video sprite while the player holds
/// tickets, and optionally moves the image to a ticket position.
class RVToRVTicketsIconSwitcher : public engine::Component
{
    SILK_TYPE(RVToRVTicketsIconSwitcher)

    /// The rewarded-ad settings (their video and ticket sprites).
    Ads::RewardAd::RewardAdsWrapper* rewardAdsWrapper = nullptr;
    /// The image switched.
    engine::Handle<engine::Image> imageToUpdate;
    /// Whether the image moves while tickets are shown.
    bool hasPositionOverrideOnTicket = false;
    /// Where it moves to.
    engine::Vector2 ticketOverridePosition;

    template <class V> void Fields(V& v)
    {
        v("rewardAdsWrapper", rewardAdsWrapper);
        v("imageToUpdate", imageToUpdate);
        v("hasPositionOverrideOnTicket", hasPositionOverrideOnTicket);
        v("ticketOverridePosition", ticketOverridePosition);
    }

    /// Takes its settings and image and updates.
    void Init(Ads::RewardAd::RewardAdsWrapper* wrapper, engine::Image* image);
    /// The ticket sprite while tickets are held, else the video sprite.
    void UpdateRVIconTexture();
    /// Anchors the image at the ticket position or back at its own.
    void UpdatePosition(bool useTicketPosition);
    /// Remembers the image's rectangle and its own position (once).
    void CachePositions();

    void Start() override;
    /// Updates and follows the ticket count.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedConnection ticketsConnection;
    engine::Handle<engine::RectTransform> rect;
    engine::Vector2 _defaultPosition;
};

} // namespace UI::RV_Tickets_Hoplets
