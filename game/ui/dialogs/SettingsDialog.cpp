/*
 * Connects the settings panel's switches, language arrows and page buttons to the services behind
 * them. Init loads the switch states and attaches the listeners, while ShowDialog picks the
 * widgets that suit the channel and starts a routine that waits for localisation. The language
 * arrows do nothing until that routine has found the selected locale. A flipped switch raises its
 * event, and the dialog's handler then stores the value.
 */
#include "game/ui/dialogs/SettingsDialog.h"

#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/SoundDataObject.h"
#include "game/core/sound/VibrationController.h"
#include "game/services/sdk/CoreManager.h"
#include "game/services/sdk/GlobalDate.h"
#include "game/services/sdk/PayManager.h"
#include "game/ui/components/LocalizationMap.h"
#include "game/ui/dialogs/AdCalls.h"

namespace UI::Dialogs
{

SILK_REGISTER_COMPONENT(SettingsDialog);

namespace
{

void ShowButton(const engine::Handle<engine::Button>& button, bool shown)
{
    if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

} // namespace

// ---- Toggle ----------------------------------------------------------------------------------------------

void SettingsDialog::Toggle::Init(bool value)
{
    // Sets the starting value without raising OnToggleSwitch, so loading a state doesn't store it
    // again. The button's listener keeps this toggle's address, so the toggle must not move while
    // the button is live.
    _value = value;
    ShowValue();
    if (engine::Button* button = toggleButton.Get()) button->ReplaceListeners([this] { SwitchToggle(); });
}

void SettingsDialog::Toggle::SwitchToggle()
{
    // The value and image change before the event, so a listener reading Value() already sees the
    // new state.
    _value = !_value;
    ShowValue();
    OnToggleSwitch.Raise(_value);
}

void SettingsDialog::Toggle::ShowValue()
{
    if (engine::Image* image = toggleImage.Get())
    {
        image->SetSprite(_value ? onImage : offImage);
        image->SetColor(_value ? onColor : offColor);
    }
}

// ---- Dialog ----------------------------------------------------------------------------------------------

AdCalls& SettingsDialog::Ads() const
{
    return ads ? *ads : AdCalls::Default();
}

void SettingsDialog::Init()
{
    // The stored sound flag means "disabled", hence the inversion. With no data object the sound
    // switch starts on, whereas the vibration switch starts off without its controller.
    soundToggle.Init(!(soundDataObject && soundDataObject->IsSoundDisabled()));
    vibrationToggle.Init(vibrationController && vibrationController->IsOn());
    // Dropping the old connections first keeps a repeated Init from handling one flip twice.
    toggleConnections.DisconnectAll();
    toggleConnections.Add(soundToggle.OnToggleSwitch.Add(this, &SettingsDialog::SwitchSound));
    toggleConnections.Add(vibrationToggle.OnToggleSwitch.Add(this, &SettingsDialog::SwitchVibration));

    Oru::CoreManager* core = Oru::CoreManager::Instance();
    // Without a core manager the line shows the prefix alone.
    if (engine::Text* text = versionNumberText.Get())
        text->SetText(std::string(FEEDBACK_PREFIX) + (core ? core->getConfigTolvaneValue(FEEDBACK_KEY) : ""));
    if (engine::Button* b = buttonPrivacy.Get())
        b->ReplaceListeners(
            []
            {
                // The manager is looked up at each tap rather than captured, so the button does
                // nothing if there is none at that moment.
                if (Oru::CoreManager* c = Oru::CoreManager::Instance()) c->OpenPrivacyPolicy();
            });
    if (engine::Button* b = buttonAgreement.Get())
        b->ReplaceListeners(
            []
            {
                if (Oru::CoreManager* c = Oru::CoreManager::Instance()) c->OpenUserAgreementByWeb();
            });
    if (engine::Button* b = buttonMoreGame.Get())
        b->ReplaceListeners(
            []
            {
                if (Oru::PayManager* p = Oru::PayManager::Instance()) p->OpenMoreGame();
            });
    if (engine::Button* b = buttonLangPrev.Get()) b->ReplaceListeners([this] { OnPrevLanguagePressed(); });
    if (engine::Button* b = buttonLangNext.Get()) b->ReplaceListeners([this] { OnNextLanguagePressed(); });
}

void SettingsDialog::ShowDialog(Action onEnd)
{
    SimpleDialog::ShowDialog(std::move(onEnd));
    const GlobalDate::Channel channel = GlobalDate::Current().gameChannel;
    ShowButton(buttonPrivacy, channel != GlobalDate::Channel::OverSea);
    ShowButton(buttonAgreement, channel != GlobalDate::Channel::OverSea);
    Oru::PayManager* pay = Oru::PayManager::Instance();
    ShowButton(buttonMoreGame, pay && pay->IsMoreGameBtn());
    // The feedback line appears on the VIVO and OPPO channels only; its text was set in Init.
    if (engine::Text* text = versionNumberText.Get())
        text->GetGameObject().SetActive(channel == GlobalDate::Channel::VIVO ||
                                        channel == GlobalDate::Channel::OPPO);
    Ads().OpenNativeAd();
    // A routine from an earlier showing may still be waiting, so it is stopped before a new one
    // starts.
    StopRoutine(languageRoutine);
    languageRoutine = StartRoutine(InitLanguage());
}

engine::Routine SettingsDialog::InitLanguage()
{
    engine::Localization& localization = GetWorld().Service<engine::Localization>();
    localization.InitializationOperation();
    // Suspends until localisation is ready, because the selected index is read right after.
    co_yield engine::WaitUntil{[&localization] { return localization.IsInitialized(); }};
    _currentLocaleIndex = localization.SelectedIndex();
    // A negative index means that no offered locale is selected. On a first showing the flag then
    // stays false, which leaves the label, flag and arrows inactive.
    if (_currentLocaleIndex < 0)
        engine::Log::Error(LANGUAGE_ERROR);
    else
        _isLanguageInitialized = true;
    UpdateLanguage();
}

void SettingsDialog::UpdateLanguage()
{
    if (!_isLanguageInitialized) return;
    const engine::Locale* locale = GetWorld().Service<engine::Localization>().SelectedLocale();
    if (!locale) return;
    if (engine::Text* label = langLabel.Get()) label->SetText(locale->NativeName());
    // The flag sprite is looked up by locale code and needs both the image and the map; the name
    // above is shown without them.
    if (engine::Image* flag = flagImage.Get(); flag && localizationMap)
        flag->SetSprite(localizationMap->GetFlagSprite(locale->Code()));
}

void SettingsDialog::OnPrevLanguagePressed()
{
    StepLanguage(-1);
}

void SettingsDialog::OnNextLanguagePressed()
{
    StepLanguage(1);
}

void SettingsDialog::StepLanguage(int step)
{
    if (!_isLanguageInitialized) return;
    engine::Localization& localization = GetWorld().Service<engine::Localization>();
    const int count = localization.LocaleCount();
    if (count <= 0) return;
    // C++ remainders keep the sign of the dividend, so count is added before the second remainder.
    // With 5 locales, stepping back from 0 gives -1, then 4; stepping on from 4 gives 0. The guard
    // above rules out division by zero.
    _currentLocaleIndex = ((_currentLocaleIndex + step) % count + count) % count;
    localization.SelectLocale(_currentLocaleIndex);
    // Stores the wrapped index, the same one just selected, and flushes at once rather than
    // leaving the write pending.
    GetWorld().Prefs().SetInt(LocaleIndex, _currentLocaleIndex);
    GetWorld().Prefs().Flush();
    UpdateLanguage();
}

void SettingsDialog::SwitchSound(bool value)
{
    if (soundDataObject) soundDataObject->SaveValue(value);
    // Independent of the store above: the music follows the switch even when there is no data
    // object to save to.
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance()) audio->ToggleVolumeMusic(value);
}

void SettingsDialog::SwitchVibration(bool value)
{
    if (vibrationController) vibrationController->SaveValue(value);
}

void SettingsDialog::Hide(Action end)
{
    Ads().CloseNativeAd();
    SimpleDialog::Hide(std::move(end));
}

void SettingsDialog::OnDestroy()
{
    SimpleDialog::OnDestroy();
    // The connections are bound to this dialog's member functions, so they go before the dialog
    // does.
    toggleConnections.DisconnectAll();
    // Covers both toggle buttons as well, since their listeners point into this dialog's members.
    // Handles that no longer resolve are skipped.
    for (const engine::Handle<engine::Button>& button :
         {soundToggle.toggleButton, vibrationToggle.toggleButton, buttonLangPrev, buttonLangNext, buttonPrivacy,
          buttonAgreement, buttonMoreGame})
    {
        if (engine::Button* live = button.Get()) live->RemoveAllListeners();
    }
}

} // namespace UI::Dialogs
