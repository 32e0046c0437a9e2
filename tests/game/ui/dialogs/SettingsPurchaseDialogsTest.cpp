// The settings dialog (sound, vibration, language, the channel's buttons), the offers of a heal potion and of
// mutagen for a rewarded ad on the desktop host's ads, the interstitial countdown and the hit flash.

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/host/HostService.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "engine/scene/SingleInstances.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/SoundDataObject.h"
#include "game/core/sound/VibrationController.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/services/sdk/DesktopHost.h"
#include "game/services/sdk/GlobalDate.h"
#include "game/ui/components/DamageOverlay.h"
#include "game/ui/components/LocalizationMap.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/InterstitialTimerDialog.h"
#include "game/ui/dialogs/ResourceShortage.h"
#include "game/ui/dialogs/SettingsDialog.h"
#include "game/ui/dialogs/purchase/BuyHealPotionsDialog.h"
#include "game/ui/dialogs/purchase/BuyMutagenDialog.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/quests/QuestFixture.h"
#include "tests/game/ui/dialogs/ScriptedAds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Sounds::AudioManager;
using Sounds::SoundDataObject;
using UI::Dialogs::SettingsDialog;

// Gives three locales but string tables for the first two only. Their order is the index the tests
// expect in the prefs: 0 for English, 1 for Russian, 2 for German. German also has no entry in the
// flag map, which lets one locale cover the unknown flag.
engine::LocalizationContent TwoLanguages()
{
    engine::LocalizationContent content;
    content.locales = {engine::Locale("en", "English"), engine::Locale("ru", "Русский"),
                       engine::Locale("de", "Deutsch")};
    content.fallbackLocale = "en";
    content.startupLocale = "en";
    engine::StringTable en("LocalizationTable", "en");
    en.Set("AdRewardTitle", "Your reward");
    // The {0} takes the whole seconds left, as in "Ad starts in 3".
    en.Set("AdInTimerMessage", "Ad starts in {0}");
    engine::StringTable ru("LocalizationTable", "ru");
    ru.Set("AdRewardTitle", "Ваша награда");
    content.tables = {en, ru};
    return content;
}

// ---- Settings ----------------------------------------------------------------------------------------------

/// The settings dialog over a sound table with music, an audio manager playing it, the vibration switch,
/// three languages (English first) and a flag map; opened by the test.
class SettingsDialogTest : public silk::test::UiFixture
{
protected:
    // Plays no frame, unlike the other fixtures below. A test can therefore still write prefs,
    // install a host or choose the channel before Open starts the components.
    SettingsDialogTest()
    {
        auto mixer = engine::AudioMixer::Make();
        // Both parameters are registered under the audio manager's own constants, so the names
        // cannot drift apart.
        mixer->AddParameter(AudioManager::EFFECT_VOLUME, 0);
        mixer->AddParameter(AudioManager::MUSIC_VOLUME, 0);
        mixer->AddGroup("Music", AudioManager::MUSIC_VOLUME);
        // The store takes over the asset and hands back a pointer of a more general type, hence
        // the cast. The raw pointer is good only while the store keeps the asset.
        auto* mixerAsset = static_cast<engine::AudioMixer*>(tw->Assets().Add("Audio/Mixer", std::move(mixer)));
        auto* music = static_cast<engine::AudioClip*>(tw->Assets().Add("Audio/music", engine::AudioClip::Make(60)));
        auto* hit = static_cast<engine::AudioClip*>(tw->Assets().Add("Audio/hit", engine::AudioClip::Make(0.5)));
        sounds.audioMixer = mixerAsset;
        SoundDataObject::Sound musicEntry;
        musicEntry.soundType = SoundDataObject::SoundFxType::Music;
        musicEntry.clips = {music};
        SoundDataObject::Sound hitEntry;
        hitEntry.soundType = SoundDataObject::SoundFxType::HumanMeleeAttack;
        hitEntry.clips = {hit};
        hitEntry.isDisabled = false;
        sounds.sounds = {musicEntry, hitEntry};

        // The template from which the audio manager takes its sources for effects; the music has a
        // source of its own in the scene.
        engine::GameObject* prefab = tw->Prefabs().CreateTemplate("AudioSourceObject");
        auto* source = prefab->AddComponent<engine::AudioSource>();
        auto* element = prefab->AddComponent<AudioSourceObject>();
        element->audioSource = engine::Handle<engine::AudioSource>(source);
        engine::GameObject* root = tw.Create("AudioManager");
        musicSource = tw.Add<engine::AudioSource>("MusicSource", root);
        musicSource->SetLoop(true);
        audio = root->AddComponent<AudioManager>();
        audio->audioSourcePrefab = engine::Handle<AudioSourceObject>(element);
        // The dialog receives this same table further down. The fixture gives the two no direct
        // reference to each other, yet a click in the dialog must reach the manager's music.
        audio->soundDataObject = &sounds;
        audio->musicSource = engine::Handle<engine::AudioSource>(musicSource);

        // Maps only en and ru, so any other code falls to the unknown flag.
        flags.flagMap = {{"en", "UI/Flags/gb"}, {"ru", "UI/Flags/ru"}};
        flags.unknownCountryFlag = {"", "UI/Flags/unknown"};
        tw->Service<engine::Localization>().Initialize(TwoLanguages());

        engine::GameObject& object = Element("SettingsDialog", nullptr, {1080, 1920})->GetGameObject();
        engine::RectTransform* body = Element("Body", &object, {900, 1100});
        engine::GameObject* b = &body->GetGameObject();
        dialog = object.AddComponent<SettingsDialog>();
        dialog->dialogsManager = &dialogs;
        dialog->dialogRectTransform = body;
        dialog->ads = &ads;
        dialog->soundDataObject = &sounds;
        dialog->vibrationController = &vibration;
        dialog->localizationMap = &flags;
        soundButton = ButtonElement("Sound", b, {200, 100}, {0, 300});
        vibrationButton = ButtonElement("Vibration", b, {200, 100}, {0, 150});
        // Each pair carries the toggle's address. The loop variable is a copy, but writing through
        // the pointer still changes the dialog's own toggle.
        for (auto [toggle, button] : {std::pair{&dialog->soundToggle, soundButton},
                                      std::pair{&dialog->vibrationToggle, vibrationButton}})
        {
            toggle->toggleButton = button;
            // The picture sits on the button's own object, which is where Sprite looks for it.
            toggle->toggleImage = button->GetGameObject().GetComponent<engine::Image>();
            toggle->onImage = "on";
            toggle->offImage = "off";
        }
        dialog->langLabel = Element("Lang", b, {300, 80})->GetGameObject().AddComponent<engine::Text>();
        dialog->flagImage = ImageElement("Flag", b, {100, 80});
        // Assignment runs from right to left: the fixture keeps the plain pointer, and the dialog
        // gets the same button.
        dialog->buttonLangPrev = prev = ButtonElement("Prev", b, {100, 100}, {-300, 0});
        dialog->buttonLangNext = next = ButtonElement("Next", b, {100, 100}, {300, 0});
        dialog->buttonPrivacy = ButtonElement("Privacy", b, {300, 100}, {-200, -300});
        dialog->buttonAgreement = ButtonElement("Agreement", b, {300, 100}, {200, -300});
        dialog->buttonMoreGame = ButtonElement("MoreGame", b, {300, 100}, {0, -420});
        dialog->versionNumberText = Element("Feedback", b, {800, 60})->GetGameObject().AddComponent<engine::Text>();
    }

    /// Starts everything (the dialog reads the stored switches now) and opens the dialog.
    void Open()
    {
        tw.Frame();
        dialogs.OpenDialog<SettingsDialog>();
        // The language is known only some frames after the start, so one frame would not do for
        // the tests that read the label or use the arrows.
        tw.Frames(3);
    }

    std::string Sprite(engine::Button* button)
    {
        // Works only for a button with an Image on the same object, as there is no check for null.
        return button->GetGameObject().GetComponent<engine::Image>()->Sprite();
    }
    /// Sounds started so far (plays and one-shots).
    int64_t Started()
    {
        // Adds both kinds of start, so a test need not know which of them the manager uses for an
        // effect.
        const engine::AudioRecorder& recorder = tw->Service<engine::AudioSystem>().Recorder();
        return recorder.Count(engine::AudioEventKind::Play) + recorder.Count(engine::AudioEventKind::PlayOneShot);
    }
    engine::Localization& L10n() { return tw->Service<engine::Localization>(); }

    SoundDataObject sounds;
    Scriptable::VibrationController vibration;
    LocalizationMap flags;
    UI::Dialogs::DialogsManager dialogs;
    silk::test::ScriptedAds ads;
    AudioManager* audio = nullptr;
    engine::AudioSource* musicSource = nullptr;
    SettingsDialog* dialog = nullptr;
    engine::Button* soundButton = nullptr;
    engine::Button* vibrationButton = nullptr;
    engine::Button* prev = nullptr;
    engine::Button* next = nullptr;
};

TEST_F(SettingsDialogTest, TheSoundSwitchIsStoredAndTheAudioObeysIt)
{
    Open();
    EXPECT_EQ(Sprite(soundButton), "on") << "no stored switch counts as on";
    ASSERT_TRUE(musicSource->IsPlaying());

    soundButton->Click();
    // The default of -1 tells a stored 0 apart from a value that was never written.
    EXPECT_EQ(tw->Prefs().GetInt(sounds.saveKey, -1), 0);
    EXPECT_EQ(Sprite(soundButton), "off");
    EXPECT_FALSE(musicSource->IsPlaying()) << "the music stops";
    // Only the difference counts, because the music's own starts are in the total as well.
    int64_t before = Started();
    audio->PlayFxSound(SoundDataObject::SoundFxType::HumanMeleeAttack, {0, 0, 0});
    EXPECT_EQ(Started(), before) << "no effect plays while the sound is off";

    soundButton->Click();
    EXPECT_EQ(tw->Prefs().GetInt(sounds.saveKey, -1), 1);
    EXPECT_TRUE(musicSource->IsPlaying()) << "the music starts again";
    before = Started();
    audio->PlayFxSound(SoundDataObject::SoundFxType::HumanMeleeAttack, {0, 0, 0});
    EXPECT_EQ(Started(), before + 1);
}

TEST_F(SettingsDialogTest, TheVibrationSwitchIsStoredAndTheHapticsObeyIt)
{
    Open();
    EXPECT_EQ(Sprite(vibrationButton), "on");
    engine::Haptics& haptics = tw->Service<engine::Haptics>();

    vibrationButton->Click();
    EXPECT_EQ(tw->Prefs().GetInt(vibration.saveKey, -1), 0);
    vibration.Vibrate();
    EXPECT_EQ(haptics.Count(), 0) << "no pulse while vibration is off";

    vibrationButton->Click();
    EXPECT_EQ(tw->Prefs().GetInt(vibration.saveKey, -1), 1);
    vibration.Vibrate();
    // Exactly one pulse in all: switching vibration off and on again must not add any.
    EXPECT_EQ(haptics.Count(), 1);
}

TEST_F(SettingsDialogTest, TheSwitchesStartFromTheirStoredValues)
{
    // Written before Open, because the switches are read when the dialog starts.
    tw->Prefs().SetInt(sounds.saveKey, 0);
    tw->Prefs().SetInt(vibration.saveKey, 0);
    Open();
    EXPECT_EQ(Sprite(soundButton), "off");
    EXPECT_EQ(Sprite(vibrationButton), "off");
    // One click must store 1. This shows that the switch itself began as off, and not just its
    // picture.
    soundButton->Click();
    EXPECT_EQ(tw->Prefs().GetInt(sounds.saveKey, -1), 1);
}

TEST_F(SettingsDialogTest, TheLanguageArrowsCycleTheLocalesAndStoreTheIndex)
{
    Open();
    ASSERT_TRUE(dialog->IsLanguageInitialized());
    EXPECT_EQ(dialog->langLabel->GetText(), "English");
    EXPECT_EQ(dialog->flagImage->Sprite(), "UI/Flags/gb");
    EXPECT_EQ(L10n().GetLocalizedString("LocalizationTable", "AdRewardTitle"), "Your reward");

    // A value read back from the prefs does not prove that it was saved, so the backend's save
    // count is compared too.
    const int saves = tw.PrefsBackend().SaveCount();
    next->Click();
    EXPECT_EQ(L10n().SelectedLocale()->Code(), "ru");
    EXPECT_EQ(tw->Prefs().GetInt(SettingsDialog::LocaleIndex, -1), 1);
    EXPECT_EQ(dialog->langLabel->GetText(), "Русский");
    EXPECT_EQ(dialog->flagImage->Sprite(), "UI/Flags/ru");
    EXPECT_EQ(L10n().GetLocalizedString("LocalizationTable", "AdRewardTitle"), "Ваша награда")
        << "texts looked up now come in the new language";
    EXPECT_GT(tw.PrefsBackend().SaveCount(), saves) << "the choice is flushed";

    // From index 1 to 2, German, for which the flag map has no entry.
    next->Click();
    EXPECT_EQ(dialog->flagImage->Sprite(), "UI/Flags/unknown") << "a language without a flag";
    // One step on from 2 gives 0; the step back from 0 below gives 2 again.
    next->Click();
    EXPECT_EQ(tw->Prefs().GetInt(SettingsDialog::LocaleIndex, -1), 0) << "the last wraps to the first";
    prev->Click();
    EXPECT_EQ(tw->Prefs().GetInt(SettingsDialog::LocaleIndex, -1), 2) << "the first wraps to the last";
    EXPECT_EQ(dialog->langLabel->GetText(), "Deutsch");
}

TEST_F(SettingsDialogTest, TheArrowsDoNothingBeforeTheLanguageIsKnown)
{
    tw.Frame();
    dialogs.OpenDialog<SettingsDialog>();
    next->Click(); // the localisation finishes its start only in a later frame
    EXPECT_FALSE(dialog->IsLanguageInitialized());
    // Still the default, so the early click stored nothing.
    EXPECT_EQ(tw->Prefs().GetInt(SettingsDialog::LocaleIndex, -1), -1);
    tw.Frames(2);
    EXPECT_TRUE(dialog->IsLanguageInitialized());
    // The early click is dropped, not kept for later: once the language is known, the first locale
    // is still selected.
    EXPECT_EQ(L10n().SelectedIndex(), 0);
}

struct ChannelCase
{
    const char* channel;
    // Whether both the privacy and the agreement button are shown; the two go together.
    bool pages;
    // Whether the line with the mail address is shown, which is decided apart from the page
    // buttons.
    bool feedback;
};

class SettingsChannelTest : public SettingsDialogTest, public ::testing::WithParamInterface<ChannelCase>
{
};

TEST_P(SettingsChannelTest, ThePageButtonsAndTheFeedbackLineFollowTheChannel)
{
    Oru::DesktopHostConfig config;
    config.tolvane["Email"] = "help@example.com";
    // The host service takes ownership. Host and channel are both set before Open, so that the
    // dialog finds them when it starts and opens.
    engine::HostService::Of(tw.World()).Install(std::make_unique<Oru::DesktopHost>(config));
    GlobalDate::SetGameChannel(GetParam().channel);
    Open();
    EXPECT_EQ(dialog->buttonPrivacy->GetGameObject().ActiveSelf(), GetParam().pages);
    EXPECT_EQ(dialog->buttonAgreement->GetGameObject().ActiveSelf(), GetParam().pages);
    EXPECT_FALSE(dialog->buttonMoreGame->GetGameObject().ActiveSelf()) << "the store offers no more-games page";
    EXPECT_EQ(dialog->versionNumberText->GetGameObject().ActiveSelf(), GetParam().feedback);
    // The text is checked for every channel, including those where the line is hidden: it is
    // filled in either way.
    EXPECT_EQ(dialog->versionNumberText->GetText(), "反馈邮箱：help@example.com");
    EXPECT_EQ(ads.nativeOpened, 1);
    // No frame follows, so the native ad must close with the call itself and not at the end of the
    // hide.
    dialog->HideDialog();
    EXPECT_EQ(ads.nativeClosed, 1);
}

// The last two cases keep the flags apart: one channel shows neither part, the other shows the
// pages without the feedback line.
INSTANTIATE_TEST_SUITE_P(Channels, SettingsChannelTest,
                         ::testing::Values(ChannelCase{"vivo", true, true}, ChannelCase{"oppo", true, true},
                                           ChannelCase{"google", false, false},
                                           ChannelCase{"desktop", true, false}));

// ---- Purchase dialogs on the desktop host's ads ---------------------------------------------------------------

struct OutcomeCase
{
    const char* name;
    bool ready;
    int hostResult;
    bool network;
    bool granted;
};

/// The heal-potion and mutagen offers on the game's ad manager over the desktop host, whose answer comes
/// after one real second; a session counts what was granted.
class PurchaseFixture : public silk::test::UiFixture
{
protected:
    PurchaseFixture()
    {
        Oru::DesktopHostConfig config;
        // An answer that comes late lets the tests cover the time in which the offer is waiting
        // for its ad.
        config.ads.delaySeconds = 1.0;
        auto owned = std::make_unique<Oru::DesktopHost>(config);
        // Taken before the move below, which leaves the unique_ptr empty. The pointer holds as
        // long as the host service keeps the host.
        desktop = owned.get();
        engine::HostService::Of(tw.World()).Install(std::move(owned));
        // These offers get no scripted ads; their requests go through this manager to the desktop
        // host.
        tw.Add<NativeAdManger>("AdManager");
        session = tw.Add<silk::test::QuestSession>("Session");
        // Registered under the interface, so code that asks for an IGameSession finds this
        // counting session.
        engine::SingleInstances::Of(tw.World()).Provide<IGameSession>(*session);
        heal = Make<UI::Dialogs::PurchaseDialogs::BuyHealPotionsDialog>("BuyHealPotionsDialog");
        mutagen = Make<UI::Dialogs::PurchaseDialogs::BuyMutagenDialog>("BuyMutagenDialog");
        // A value other than 1, so that the test can tell the configured amount from a single
        // unit.
        adSettings.MutagenAdShop = 5;
        mutagen->rewardAdsWrapper = &adSettings;
        mutagen->adPart->SetActive(false); // the mutagen offer shows its ad part itself
        mutagen->adCount = Element("Count", &mutagen->GetGameObject(), {100, 50})->GetGameObject().AddComponent<engine::Text>();
        tw.Frame();
    }

    // Builds what both offers share. T has to be a component with the four fields set here;
    // whatever only one offer needs is added by the constructor.
    template <class T> T* Make(const std::string& name)
    {
        engine::GameObject& object = Element(name, nullptr, {1080, 1920})->GetGameObject();
        engine::RectTransform* body = Element("Body", &object, {700, 700});
        T* dialog = object.AddComponent<T>();
        dialog->dialogsManager = &dialogs;
        dialog->dialogRectTransform = body;
        dialog->adPart = &Element("AdPart", &body->GetGameObject(), {500, 150})->GetGameObject();
        // The ad part must be assigned before this line, because the button is created as its
        // child.
        dialog->adButton = ButtonElement("Ad", dialog->adPart.Get(), {400, 120});
        return dialog;
    }

    // Plays frames for this many real seconds, the device clock moving along.
    void Play(double seconds)
    {
        // Rounds up to whole frames. The small subtraction absorbs floating-point error: a
        // quotient of 30.0000001 becomes 29.9999991 and gives 30 frames, where a plain ceil would
        // give 31.
        const int frames = static_cast<int>(std::ceil(seconds / silk::test::TestWorld::FRAME - 1e-6));
        for (int i = 0; i < frames; ++i)
        {
            // The clock moves first, so that code running in the frame already sees the new time.
            tw.Dates().Advance(silk::test::TestWorld::FRAME);
            tw.Frame();
        }
    }

    Oru::DesktopHost* desktop = nullptr;
    silk::test::QuestSession* session = nullptr;
    Ads::RewardAd::RewardAdsWrapper adSettings;
    UI::Dialogs::DialogsManager dialogs;
    UI::Dialogs::PurchaseDialogs::BuyHealPotionsDialog* heal = nullptr;
    UI::Dialogs::PurchaseDialogs::BuyMutagenDialog* mutagen = nullptr;
};

class PurchaseDialogTest : public PurchaseFixture, public ::testing::WithParamInterface<OutcomeCase>
{
protected:
    // Readiness and result are set per placement, so the string must be the one the tested offer
    // asks for, or the script has no effect on it. The network switch holds for the host as a
    // whole.
    void Script(const std::string& placement)
    {
        desktop->SetAdReady(placement, GetParam().ready);
        desktop->SetAdResult(placement, GetParam().hostResult);
        desktop->SetNetworkReachable(GetParam().network);
    }
};

TEST_P(PurchaseDialogTest, TheHealPotionIsGrantedForAnEarnedAdOnly)
{
    Script("add_energy_mfzs");
    dialogs.OpenDialog<UI::Dialogs::PurchaseDialogs::BuyHealPotionsDialog>();
    Play(0.5);
    heal->adButton->Click();
    // The host answers after 1 s; the other half second is for the offer to close.
    Play(1.5);
    EXPECT_EQ(session->healPotions, GetParam().granted ? 1 : 0);
    EXPECT_FALSE(heal->GetGameObject().ActiveSelf()) << "every end of the ad closes the offer";
    EXPECT_TRUE(dialogs.Stack().empty());
    // Clicks the button of the closed offer and waits long enough for another answer. In the
    // earned case a second grant would raise the count to 2.
    heal->adButton->Click();
    Play(1.5);
    EXPECT_EQ(session->healPotions, GetParam().granted ? 1 : 0) << "a closed offer's button does nothing";
}

TEST_P(PurchaseDialogTest, TheMutagenIsGrantedForAnEarnedAdOnly)
{
    Script("dj_mfzs");
    dialogs.OpenDialog<UI::Dialogs::PurchaseDialogs::BuyMutagenDialog>();
    Play(0.5);
    EXPECT_TRUE(mutagen->adPart->ActiveSelf());
    EXPECT_EQ(mutagen->adCount->GetText(), "5") << "the amount is the reward-ad settings'";
    mutagen->adButton->Click();
    Play(1.5);
    // The grant must equal the 5 shown in the label, and nothing at all is given for an ad that
    // was not earned.
    EXPECT_EQ(session->mutagen, GetParam().granted ? 5 : 0);
    EXPECT_FALSE(mutagen->GetGameObject().ActiveSelf());
}

// Only the first case grants: the ad is ready, the host answers 0 and the network is reachable.
// Each other case changes exactly one of these three, so a failing case points to the condition
// that was not respected.
INSTANTIATE_TEST_SUITE_P(Outcomes, PurchaseDialogTest,
                         ::testing::Values(OutcomeCase{"Earned", true, 0, true, true},
                                           OutcomeCase{"ClosedEarly", true, 1, true, false},
                                           OutcomeCase{"NotReady", false, 0, true, false},
                                           OutcomeCase{"HostSaysNotReady", true, 7, true, false},
                                           OutcomeCase{"Failed", true, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using MutagenOfferTest = PurchaseFixture;

TEST_F(MutagenOfferTest, TooLittleMutagenOpensTheOfferWhenItsAdIsReadyElseTheTip)
{
    // Only the world is passed in, so the offer has to be found through what is registered there.
    UI::Dialogs::ResourceShortage::MutagenShort(tw.World());
    EXPECT_TRUE(mutagen->GetGameObject().ActiveSelf()) << "the offer answers for the mutagen offer";
    ASSERT_EQ(dialogs.Stack().size(), 1u);
    Play(0.5);
    mutagen->HideDialog();
    // Lets the hide finish. Otherwise the offer could still be active from its first opening when
    // the second call is checked.
    Play(1.0);

    desktop->SetAdReady("dj_mfzs", false);
    UI::Dialogs::ResourceShortage::MutagenShort(tw.World());
    EXPECT_FALSE(mutagen->GetGameObject().ActiveSelf());
    EXPECT_EQ(NativeAdManger::Instance()->cur_tip, "Insufficient conditions") << "no table: the key shows";
}

TEST_F(MutagenOfferTest, AGoneOfferLeavesTheTip)
{
    // The frame after this lets the destruction take effect, and with it the offer's entry among
    // the single instances must go.
    tw->Destroy(&mutagen->GetGameObject());
    tw.Frame();
    EXPECT_EQ(engine::SingleInstances::Of(tw.World()).Get<UI::Dialogs::IMutagenOffer>(), nullptr);
    // With no offer registered, the call must fall back to the tip and not reach for the destroyed
    // dialog.
    UI::Dialogs::ResourceShortage::MutagenShort(tw.World());
    EXPECT_EQ(NativeAdManger::Instance()->cur_tip, "Insufficient conditions");
}

// ---- Interstitial countdown ------------------------------------------------------------------------------------

class TimerDialogTest : public silk::test::UiFixture
{
protected:
    TimerDialogTest()
    {
        tw->Service<engine::Localization>().Initialize(TwoLanguages());
        engine::GameObject& object = Element("InterstitialTimerDialog", nullptr, {1080, 1920})->GetGameObject();
        engine::RectTransform* body = Element("Body", &object, {800, 240});
        dialog = object.AddComponent<UI::Dialogs::InterstitialTimerDialog>();
        dialog->dialogsManager = &dialogs;
        dialog->dialogRectTransform = body;
        dialog->timerLabel = Element("Label", &body->GetGameObject(), {700, 80})->GetGameObject().AddComponent<engine::Text>();
        dialog->timerShadow = Element("Shadow", &body->GetGameObject(), {700, 80})->GetGameObject().AddComponent<engine::Text>();
        engine::GameObject& bar = Element("Bar", &body->GetGameObject(), {700, 40})->GetGameObject();
        dialog->progressBar = bar.AddComponent<engine::Slider>();
        // Two frames, because the localisation does not finish its start in the first one and the
        // countdown text comes from its table.
        tw.Frames(2);
    }

    UI::Dialogs::DialogsManager dialogs;
    UI::Dialogs::InterstitialTimerDialog* dialog = nullptr;
};

TEST_F(TimerDialogTest, ACountdownShowsTheWholeSecondsLeftAndRunsItsActionOnce)
{
    dialogs.OpenDialog<UI::Dialogs::InterstitialTimerDialog>();
    int ran = 0;
    // The label is read without a frame in between, so StartTimer must write the first text
    // itself.
    dialog->StartTimer(3.0f, [&] { ++ran; });
    EXPECT_EQ(dialog->timerLabel->GetText(), "Ad starts in 3") << "the first step runs at once";
    EXPECT_EQ(dialog->timerShadow->GetText(), "Ad starts in 3");
    EXPECT_FLOAT_EQ(dialog->progressBar->Value(), 0.0f);
    // Of 3 s, 1.5 s are left: the label drops the fraction and shows 1, while the bar stands at
    // 1.5/3 = 0.5.
    tw.AdvanceScaled(1.5);
    EXPECT_EQ(dialog->timerLabel->GetText(), "Ad starts in 1");
    // The tolerance allows for time moving in whole frames.
    EXPECT_NEAR(dialog->progressBar->Value(), 0.5f, 0.02f);
    EXPECT_EQ(ran, 0);
    // 3.1 s in all, just past the end of the countdown.
    tw.AdvanceScaled(1.6);
    EXPECT_EQ(ran, 1);
    // Time for the hide to end, and for a wrongly repeated action to show up in the count.
    tw.AdvanceReal(1.0);
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
    EXPECT_EQ(ran, 1);
}

TEST_F(TimerDialogTest, AClearedActionDoesNotRunAndABadCountdownIsIgnored)
{
    int ran = 0;
    dialog->StartTimer(1.0f, [&] { ++ran; });
    // Removes the action while the countdown is running; the wait then goes past its 1 s end.
    dialog->ClearEndAction();
    tw.AdvanceScaled(1.5);
    EXPECT_EQ(ran, 0);

    dialog->StartTimer(-2.0f, [&] { ++ran; });
    // NaN needs a case of its own: it compares false with every number, so a test such as "less
    // than zero" alone would let it through.
    dialog->StartTimer(std::nanf(""), [&] { ++ran; });
    tw.AdvanceScaled(1.0);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(tw.Log().Contains("A countdown of", engine::LogLevel::Warning));
}

// ---- Hit flash --------------------------------------------------------------------------------------------------

class DamageOverlayTest : public silk::test::UiFixture
{
protected:
    DamageOverlayTest()
    {
        // The overlay sits on the parent and the picture on a child, so switching the picture off
        // leaves the component active.
        overlay = tw.Add<UI::DamageOverlay>("DamageOverlay", Root());
        image = ImageElement("Image", &overlay->GetGameObject(), {1080, 1920});
        // Starts fully transparent and switched off, so the checks after a hit can only pass if
        // Impact changes both.
        image->SetColor({0.85f, 0.05f, 0.05f, 0.0f});
        image->GetGameObject().SetActive(false);
        overlay->overlayImage = image;
        tw.Frame();
    }

    UI::DamageOverlay* overlay = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(DamageOverlayTest, AHitFlashesAndFadesOutAndASecondHitDuringTheFlashIsIgnored)
{
    overlay->Impact(0.3f, true);
    EXPECT_TRUE(image->GetGameObject().ActiveSelf());
    // Full strength at once, before any frame has been played.
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
    EXPECT_TRUE(overlay->IsVisible());
    tw.AdvanceScaled(0.15);
    // Only bounds are checked, so the test does not depend on the exact curve of the fade.
    const float halfway = image->Alpha();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    overlay->Impact(0.3f, true);
    EXPECT_FLOAT_EQ(image->Alpha(), halfway) << "the running flash is not restarted";
    // 0.4 s since the first hit, past its 0.3 s. Had the second hit restarted the flash at 0.15 s,
    // it would run until 0.45 s and still be visible here.
    tw.AdvanceScaled(0.25);
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_FALSE(image->GetGameObject().ActiveSelf()) << "switched off at the end";
    EXPECT_NEAR(image->Alpha(), 0.0f, 1e-5);

    overlay->Impact(0.3f, false);
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f) << "the next hit flashes again";
    // Longer than the flash, so the object stays on because of the flag and not because the fade
    // is still running.
    tw.AdvanceScaled(0.4);
    EXPECT_TRUE(image->GetGameObject().ActiveSelf()) << "kept on without withDisable";
}

TEST_F(DamageOverlayTest, TheGameScreenFlashesItForTheHurtPlayer)
{
    auto* screen = tw.Add<UI::Screens::GameScreen>("GameScreen", Root());
    screen->damageOverlay = overlay;
    // Called with no frame played since the screen was added, so the flash must begin within the
    // call.
    screen->ShowDamageOverlay();
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_TRUE(image->GetGameObject().ActiveSelf());
}

} // namespace
