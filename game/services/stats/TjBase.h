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
};

/// The statistics calls as host calls by name.
class TjAndroid : public TjBase
{
public:
    /// Host call "TJCustomEvent"(eventId).
    void TJCustomEvent(const std::string& eventId) override;
    /// Host call "TJCustomEvent"(eventId, label).
    void TJCustomEvent(const std::string& eventId, const std::string& label) override;
    /// Host call "TJCustomEvent"(eventId, attributes as a host map; nothing when absent).
    void TJCustomEvent(const std::string& eventId, const engine::HostMap* attributes) override;
};

} // namespace Oru
