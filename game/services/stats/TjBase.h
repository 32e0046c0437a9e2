#pragma once

#include "engine/host/HostValue.h"

#include <string>

namespace Oru
{

/// The platform interface of the statistics facade: one operation per statistics call of the SDK. The base
/// sends nothing.
class TjBase
{
public:
    virtual ~TjBase() = default;
    /// Prepares the implementation.
    virtual void init() {}
    /// A statistics event without attributes.
    virtual void TJCustomEvent(const std::string& /*eventId*/) {}
    /// A statistics event with a label.
    virtual void TJCustomEvent(const std::string& /*eventId*/, const std::string& /*label*/) {}
    /// A statistics event with attributes (null: none).
    virtual void TJCustomEvent(const std::string& /*eventId*/, const engine::HostMap* /*attributes*/) {}
    /// A statistics event with attributes (null: none) and a duration.
    virtual void TJEventValue(const std::string& /*eventId*/, const engine::HostMap* /*attributes*/,
                              int /*duration*/)
    {
    }
    /// A level started.
    virtual void StartLevel(const std::string& /*level*/) {}
    /// A level finished with a score.
    virtual void FinishLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    /// A level failed with a score.
    virtual void FailLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    /// A page was shown.
    virtual void onPageStart(const std::string& /*sid*/) {}
    /// A page was left.
    virtual void onPageEnd(const std::string& /*sid*/) {}
    /// A publisher function by name with three arguments.
    virtual void PemCallFunc(const std::string& /*funcName*/, const std::string& /*arg1*/,
                             const std::string& /*arg2*/, const std::string& /*arg3*/)
    {
    }
    /// A show event.
    virtual void TjSendShowEvent(const std::string& /*eventId*/, const std::string& /*value*/) {}
    /// A click event.
    virtual void TjSendClickEvent(const std::string& /*eventId*/, const std::string& /*value*/) {}
    /// A video-show event.
    virtual void TjSendVideoShowEvent(const std::string& /*value*/) {}
    /// A level event.
    virtual void TjSendLevelEvent(const std::string& /*eventId*/, const std::string& /*value*/) {}
    /// An account event.
    virtual void TjSendAccountEvent(const std::string& /*eventId*/, const std::string& /*value*/) {}
    /// A share event.
    virtual void TjSendShareEvent(const std::string& /*eventId*/, const std::string& /*value*/) {}
    /// A tracking event.
    virtual void TjSendTrackingEvent(const std::string& /*eventId*/, const std::string& /*value*/) {}
    /// The statistics parameters as a JSON object text.
    virtual void SetTjParameter(const std::string& /*json*/) {}
    /// The tracking artifact as a JSON object text.
    virtual void SetTjArtifact(const std::string& /*json*/) {}
    /// Extra statistics data as a JSON object text.
    virtual void SetTjExtraData(const std::string& /*json*/) {}
    /// The common parameters as a JSON object text.
    virtual void SetCommonParameter(const std::string& /*json*/) {}
    /// Data for the cloud log service.
    virtual void SetALiYunUpData(const std::string& /*data*/) {}
};

/// The statistics calls as host calls by name. The calls the phone SDK leaves out (PemCallFunc, the
/// TjSend... family, the extra data) keep the base's nothing.
class TjAndroid : public TjBase
{
public:
    /// Host call "TJCustomEvent"(eventId).
    void TJCustomEvent(const std::string& eventId) override;
    /// Host call "TJCustomEvent"(eventId, label).
    void TJCustomEvent(const std::string& eventId, const std::string& label) override;
    /// Host call "TJCustomEvent"(eventId, attributes as a host map; nothing when absent).
    void TJCustomEvent(const std::string& eventId, const engine::HostMap* attributes) override;
    /// Host call "TJEventValue"(eventId, attributes or nothing, duration).
    void TJEventValue(const std::string& eventId, const engine::HostMap* attributes, int duration) override;
    /// Host call "startLevel"(level).
    void StartLevel(const std::string& level) override;
    /// Host call "finishLevel"(level, score).
    void FinishLevel(const std::string& level, const std::string& score) override;
    /// Host call "failLevel"(level, score).
    void FailLevel(const std::string& level, const std::string& score) override;
    /// Host call "onPageStart"(sid).
    void onPageStart(const std::string& sid) override;
    /// Host call "onPageEnd"(sid).
    void onPageEnd(const std::string& sid) override;
    /// Host call "setTjParameter"(json).
    void SetTjParameter(const std::string& json) override;
    /// Host call "setTrackArtifact"(json).
    void SetTjArtifact(const std::string& json) override;
    /// Host call "setCommonParameter"(json).
    void SetCommonParameter(const std::string& json) override;
    /// Host call "setALiYunUpData"(data).
    void SetALiYunUpData(const std::string& data) override;
};

} // namespace Oru
