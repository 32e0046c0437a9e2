/*
 * Drives a debug panel that exists in developer builds alone. Enabling and disabling it close and
 * reopen the ad manager's push view as a pair, while the button handlers act on GlobalDate's
 * state, the world's clock and the preferences, then hide the panel's object.
 */
#include "game/services/sdk/GMPlanel.h"

#if SILK_DEVELOPER_BUILD

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/text/Numbers.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/sdk/GlobalDate.h"

SILK_REGISTER_COMPONENT(GMPlanel);

void GMPlanel::OnEnable()
{
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->ClosePushView();
}

void GMPlanel::OnDisable()
{
    // No ad manager is made just to reopen the view (this also runs while objects go away).
    if (!NativeAdManger::IsInstantiated()) return;
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPushView();
}

void GMPlanel::SkipLevel()
{
    engine::InputField* input = level.Get();
    int typed = 0;
    // A missing input field takes the same path as unreadable text, so nothing is changed in
    // either case.
    if (!input || !engine::TryParseInt(input->GetText(), typed))
    {
        engine::Log::Warning("[GMPlanel] The level is not a whole number");
        return;
    }
    if (typed <= 0)
    {
        if (NativeAdManger* ads = NativeAdManger::Instance()) ads->PopTip(TIP_LEVEL_TOO_LOW);
        return;
    }
    GlobalDate::State& global = GlobalDate::Current();
    // The number typed is just a gate: 1 and 50 have the same effect, and a second use flips the
    // switch back.
    global.noAd = !global.noAd;
    GetWorld().GetTime().SetTimeScale(1.0f);
    GetGameObject().SetActive(false);
}

void GMPlanel::CleanUp()
{
    GetWorld().GetTime().SetTimeScale(1.0f);
    // Takes the levels that GlobalDate keeps in the world's preferences along with the rest.
    GetWorld().Prefs().DeleteAll();
    GetGameObject().SetActive(false);
}

#endif
