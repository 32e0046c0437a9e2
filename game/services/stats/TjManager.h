#pragma once

#include "engine/host/HostValue.h"
#include "game/services/sdk/Extend/MonoSingleton.h"
#include "game/services/stats/TjBase.h"

#include <string>

namespace Oru
{

/// The SDK facade for statistics events sent to the host (tag "Tj"; its object is "TjManager"). Every
/// operation forwards to the platform implementation; statistics never report failures.
class TjManager : public Extend::MonoSingleton<TjManager, TjBase>,
                  public Extend::SingletonInterface<TjManager>
{
    SILK_TYPE(TjManager)

    /// Makes the host-call implementation once.
    void init() override;

    /// Sends an event without attributes.
    void TJCustomEvent(const std::string& eventId);
    /// Sends an event with a label.
    void TJCustomEvent(const std::string& eventId, const std::string& label);
    /// Sends an event with attributes (null: none).
    void TJCustomEvent(const std::string& eventId, const engine::HostMap* attributes);
    /// Sends an event with attributes (null: none) and a duration.
    void TJEventValue(const std::string& eventId, const engine::HostMap* attributes, int duration);
    /// Reports a level started.
    void StartLevel(const std::string& level);
    /// Reports a level finished with its score.
    void FinishLevel(const std::string& level, const std::string& score);
    /// Reports a level failed with its score.
    void FailLevel(const std::string& level, const std::string& score);
    /// Reports a page shown.
    void onPageStart(const std::string& sid);
    /// Reports a page left.
    void onPageEnd(const std::string& sid);
    /// Sets the statistics parameter {"level_id": levelId}.
    void SetTjLevelId(const std::string& levelId);
    /// Sets the statistics parameter {"activities": <json>}; a text that is not JSON is not sent.
    void SetTjActivityProgress(const std::string& json);
    /// Sets the tracking artifact from a text map (logged on the host's debug log).
    void SetTjArtifact(const engine::HostMap& attributes);
    /// Builds the extra data's JSON and logs it on the host's debug log; the phone sends nothing more.
    void SetTjExtraData(const engine::HostMap& attributes);
    /// Sets the common parameters from a text map.
    void SetCommonParameter(const engine::HostMap& attributes);
    /// Sends data for the cloud log service.
    void SetALiYunUpData(const std::string& data);
    /// Calls a publisher function by name (nothing on the phone).
    void PemCallFunc(const std::string& funcName, const std::string& arg1, const std::string& arg2,
                     const std::string& arg3);
    /// A show event (nothing on the phone).
    void TjSendShowEvent(const std::string& eventId, const std::string& value);
    /// A click event (nothing on the phone).
    void TjSendClickEvent(const std::string& eventId, const std::string& value);
    /// A video-show event (nothing on the phone).
    void TjSendVideoShowEvent(const std::string& value);
    /// A level event (nothing on the phone).
    void TjSendLevelEvent(const std::string& eventId, const std::string& value);
    /// An account event (nothing on the phone).
    void TjSendAccountEvent(const std::string& eventId, const std::string& value);
    /// A share event (nothing on the phone).
    void TjSendShareEvent(const std::string& eventId, const std::string& value);
    /// A tracking event (nothing on the phone).
    void TjSendTrackingEvent(const std::string& eventId, const std::string& value);

    /// The text map as one JSON object of quoted pairs in the map's order ("{}" when empty), keys and
    /// values escaped so any text stays one valid object.
    static std::string MapToJson(const engine::HostMap& attributes);
};

} // namespace Oru
