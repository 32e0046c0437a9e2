#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/saves/SaveData.h"
#include "game/nest/web/Web.h"

#include <vector>

namespace Nest::Web
{

/// Numbers the nest's webs and saves and restores which of them stand.
class WebController : public engine::Component
{
    SILK_TYPE(WebController)

    /// The webs; web k has ID k.
    std::vector<engine::Handle<Web>> webs;

    template <class V> void Fields(V& v) { v("webs", webs); }

    /// One record per standing web, in list order.
    std::vector<Saves::NestData::WebData> CastData() const;
    /// Builds every web stored as standing (with its grow animation and sound); a record of a web the nest
    /// does not have is skipped with a console line.
    void Load(const std::vector<Saves::NestData::WebData>& data);
    /// Web k, or null.
    Web* Item(int k) const;

    /// Numbers the webs.
    void Awake() override;
};

} // namespace Nest::Web
