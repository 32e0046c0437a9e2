#pragma once

#include "game/services/sdk/Extend/MonoSingleton.h"
#include "game/services/stats/TjBase.h"

#include <string>

namespace Oru
{

/// The SDK facade for statistics events sent to the host (tag "Tj"; answers arrive on "TjManager").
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
};

} // namespace Oru
