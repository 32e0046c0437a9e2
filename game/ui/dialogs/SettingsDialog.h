#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/SimpleDialog.h"

#include <string>

class LocalizationMap;

namespace Scriptable
{
class VibrationController;
}

namespace Sounds
{
class SoundDataObject;
}

namespace UI::Dialogs
{

class AdCalls;

/// The settings: the sound and vibration switches, the interface language's arrows, the feedback address
/// and the host's privacy, agreement and more-games pages.
class SettingsDialog : public SimpleDialog
{
    SILK_TYPE(SettingsDialog)

    /// The preferences key of the chosen language's index.
    static constexpr const char* LocaleIndex = "LocaleIndex";
    /// The opening of the feedback line, before the host's address.
    static constexpr const char* FEEDBACK_PREFIX = "反馈邮箱：";
    /// The host configuration key of the feedback address.
    static constexpr const char* FEEDBACK_KEY = "Email";
    /// Logged when the selected language is not among the offered ones.
    static constexpr const char* LANGUAGE_ERROR = "Could not initialize language";

    /// One on/off switch: a button that flips it and an image showing its state.
    struct Toggle
    {
        /// The image that shows the state.
        engine::Handle<engine::Image> toggleImage;
        /// The sprite of "on".
        std::string onImage;
        /// The sprite of "off".
        std::string offImage;
        /// The image's tint for "on" and "off" (so a front-end without sprites shows the state too).
        engine::Color onColor{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color offColor{1.0f, 1.0f, 1.0f, 1.0f};
        /// The button that flips the switch.
        engine::Handle<engine::Button> toggleButton;
        /// Raised with the new value after every flip.
        engine::Event<bool> OnToggleSwitch;

        /// Authored fields.
        template <class V> void Fields(V& v)
        {
            v("toggleImage", toggleImage);
            v("onImage", onImage);
            v("offImage", offImage);
            v("onColor", onColor);
            v("offColor", offColor);
            v("toggleButton", toggleButton);
        }

        /// Takes the value, shows its image and makes the button flip the switch (replacing earlier
        /// listeners).
        void Init(bool value);
        /// Inverts the value, shows its image and raises OnToggleSwitch.
        void SwitchToggle();
        /// The current value.
        bool Value() const { return _value; }

    private:
        void ShowValue();

        bool _value = false;
    };

    Toggle soundToggle;
    Toggle vibrationToggle;
    /// The vibration switch.
    Scriptable::VibrationController* vibrationController = nullptr;
    /// The sound table and its switch.
    Sounds::SoundDataObject* soundDataObject = nullptr;
    /// The feedback address line.
    engine::Handle<engine::Text> versionNumberText;
    /// The languages' flags.
    LocalizationMap* localizationMap = nullptr;
    /// The language's own name.
    engine::Handle<engine::Text> langLabel;
    /// The language's flag.
    engine::Handle<engine::Image> flagImage;
    engine::Handle<engine::Button> buttonLangPrev;
    engine::Handle<engine::Button> buttonLangNext;
    engine::Handle<engine::Button> buttonPrivacy;
    engine::Handle<engine::Button> buttonAgreement;
    engine::Handle<engine::Button> buttonMoreGame;
    /// The native-ad calls (the game's ad manager when null; tests set their own).
    AdCalls* ads = nullptr;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        SimpleDialog::Fields(v);
        v("soundToggle", soundToggle);
        v("vibrationToggle", vibrationToggle);
        v("vibrationController", vibrationController);
        v("soundDataObject", soundDataObject);
        v("versionNumberText", versionNumberText);
        v("localizationMap", localizationMap);
        v("langLabel", langLabel);
        v("flagImage", flagImage);
        v("buttonLangPrev", buttonLangPrev);
        v("buttonLangNext", buttonLangNext);
        v("buttonPrivacy", buttonPrivacy);
        v("buttonAgreement", buttonAgreement);
        v("buttonMoreGame", buttonMoreGame);
    }

    /// The switches from their stored values, the feedback line and the page buttons.
    void Init() override;
    /// Shows the channel's page buttons, asks for the native ad and finds the current language.
    void ShowDialog(Action onEnd) override;
    /// Closes the native ad, then hides.
    void Hide(Action end) override;
    /// Drops the switches' and buttons' listeners.
    void OnDestroy() override;

    /// Shows the selected language's name and flag (once the language is known).
    void UpdateLanguage();
    /// The previous language, wrapping to the last; stored and flushed.
    void OnPrevLanguagePressed();
    /// The next language, wrapping to the first; stored and flushed.
    void OnNextLanguagePressed();
    /// Stores the sound switch and starts or stops the music.
    void SwitchSound(bool value);
    /// Stores the vibration switch.
    void SwitchVibration(bool value);

    /// Whether the current language has been found.
    bool IsLanguageInitialized() const { return _isLanguageInitialized; }
    /// The current language's index, -1 before it is found.
    int CurrentLocaleIndex() const { return _currentLocaleIndex; }

private:
    AdCalls& Ads() const;
    engine::Routine InitLanguage();
    void StepLanguage(int step);

    engine::ConnectionSet toggleConnections;
    engine::RoutineHandle languageRoutine;
    bool _isLanguageInitialized = false;
    int _currentLocaleIndex = -1;
};

} // namespace UI::Dialogs
