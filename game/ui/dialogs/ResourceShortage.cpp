/*
 * Answers a mutagen shortage by opening the offer dialog when the ad manager, the offer and a
 * ready ad are all there, and otherwise pops a localised tip through the ad manager.
 */
#include "game/ui/dialogs/ResourceShortage.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/util/LocalizedFormat.h"
#include "game/services/ads/NativeAdManger.h"

namespace UI::Dialogs
{

void ResourceShortage::PopTip(engine::World& world)
{
    if (NativeAdManger* ads = NativeAdManger::Instance())
        ads->PopTip(Utils::LocalizedFormat::Of(world).GetLocalizedString(LOCALIZATION_TABLE_NAME, INSUFFICIENT_KEY));
}

void ResourceShortage::MutagenShort(engine::World& world)
{
    NativeAdManger* ads = NativeAdManger::Instance();
    auto* offer = engine::SingleInstances::Of(world).Get<IMutagenOffer>();
    // The readiness query comes last, so it runs only when both pointers are set.
    if (ads && offer && ads->IsAdReady(MUTAGEN_AD, true))
        offer->OpenMutagenOffer();
    else
        PopTip(world);
}

} // namespace UI::Dialogs
