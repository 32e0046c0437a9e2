#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Oru
{

/// How the desktop stand-in answers the online-parameter request.
struct DesktopGameConfigAnswer
{
    /// The answer text: "0" is success, anything else a failure.
    std::string result = "0";
    /// Frames until the answer arrives (at least 1).
    int delayFrames = 1;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("result", result);
        v("delayFrames", delayFrames);
    }
};

/// The stand-in's ads: readiness per position, the outcome of an opened ad and how long it takes. Callers
/// pause the game while an ad plays, so the delay counts real time (or frames), never game time.
struct DesktopAdsConfig
{
    /// Readiness of a position that `ready` does not name.
    bool readyByDefault = true;
    /// Readiness per position name.
    std::map<std::string, bool> ready;
    /// Outcome of an opened ad that `results` does not name: 0 success, 1 failure, other values not ready.
    int resultByDefault = 0;
    /// Outcome per position name.
    std::map<std::string, int> results;
    /// Real seconds from the opening to the outcome (used when delayFrames is 0).
    double delaySeconds = 1.0;
    /// Frames from the opening to the outcome; 0 counts delaySeconds instead.
    int delayFrames = 0;
    /// Whether the host sends the start notice ("true#<position>") when an ad opens.
    bool sendStart = true;
    /// Positions that open without any answer (the banner).
    std::vector<std::string> silent = {"banner"};
    /// The level gate: whether a position may open in the current level.
    bool levelGate = true;
    /// Banner height in pixels.
    int bannerHeight = 0;
    /// The outcome's isPlayAgain per position (0 asks the game to offer the ad again); 1 for the others.
    std::map<std::string, int> playAgain;
    /// The data of native positions by name ("" for the others).
    std::map<std::string, std::string> nativeData;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("readyByDefault", readyByDefault);
        v("ready", ready);
        v("resultByDefault", resultByDefault);
        v("results", results);
        v("delaySeconds", delaySeconds);
        v("delayFrames", delayFrames);
        v("sendStart", sendStart);
        v("silent", silent);
        v("levelGate", levelGate);
        v("bannerHeight", bannerHeight);
        v("playAgain", playAgain);
        v("nativeData", nativeData);
    }
};

/// Settings of the desktop stand-in for the phone's host application (content/host/desktop.json).
struct DesktopHostConfig
{
    /// The host classes the app offers, by full name.
    std::vector<std::string> classes = {"com.zantor.game.AndroidBridge"};
    /// Whether the player class holds a current activity.
    bool activity = true;
    /// The sales channel id.
    std::string channel = "desktop";
    /// The application id.
    std::string appId = "desktop-app";
    /// The licence serial.
    std::string lsn = "desktop-lsn";
    /// The buyer's user id.
    std::string buyUserId = "desktop-user";
    /// The online-parameter answer.
    DesktopGameConfigAnswer gameConfig;
    /// Online parameters by key.
    std::map<std::string, std::string> params = {{"cp", "60"}, {"zz", "4"}, {"rl", "20"}, {"hbsh", "0"}};
    /// Custom switches by key.
    std::map<std::string, std::string> switches = {{"vlogo", "0"}};
    /// The publisher's own configuration values by key.
    std::map<std::string, std::string> tolvane;
    /// Files packed with the host app: name -> path, relative to the settings file's folder.
    std::map<std::string, std::string> assetFiles;
    /// Ads.
    DesktopAdsConfig ads;
    /// Whether the platform shows its own exit dialog.
    bool supportExit = false;
    /// Whether the store offers a more-games page.
    bool moreGame = false;
    /// Whether the device has a network connection.
    bool network = true;
    /// Text results of further methods by method name (device ids, version names...).
    std::map<std::string, std::string> texts;
    /// Boolean results of further methods by method name.
    std::map<std::string, bool> flags;
    /// Integer results of further methods by method name.
    std::map<std::string, int> numbers;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("classes", classes);
        v("activity", activity);
        v("channel", channel);
        v("appId", appId);
        v("lsn", lsn);
        v("buyUserId", buyUserId);
        v("gameConfig", gameConfig);
        v("params", params);
        v("switches", switches);
        v("tolvane", tolvane);
        v("assetFiles", assetFiles);
        v("ads", ads);
        v("supportExit", supportExit);
        v("moreGame", moreGame);
        v("network", network);
        v("texts", texts);
        v("flags", flags);
        v("numbers", numbers);
    }
};

/// Reads the stand-in's settings from JSON text over the built-in ones: a key left out keeps its built-in
/// value, a list or map given replaces the built-in one whole, and an unknown key is an error. Throws
/// ContentError naming `file` and the field.
DesktopHostConfig ParseDesktopHostConfig(const std::string& text, const std::string& file);
/// Reads the settings file. Throws ContentError when it is missing or wrong.
DesktopHostConfig LoadDesktopHostConfig(const std::filesystem::path& file);

} // namespace Oru
