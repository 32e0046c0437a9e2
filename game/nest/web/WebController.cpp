/*
 * Gives each web its list index as ID, then converts between the web list and save records keyed
 * by that ID. Awake has to run before CastData and Load, which both read the IDs. Reordering the
 * list makes existing records restore different webs.
 */
#include "game/nest/web/WebController.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"

#include <string>

namespace Nest::Web
{

SILK_REGISTER_COMPONENT(WebController);

void WebController::Awake()
{
    for (size_t k = 0; k < webs.size(); ++k)
        if (Web* web = webs[k].Get()) web->ID = static_cast<int>(k);
}

Web* WebController::Item(int k) const
{
    if (k < 0 || k >= static_cast<int>(webs.size())) return nullptr;
    return webs[static_cast<size_t>(k)].Get();
}

std::vector<Saves::NestData::WebData> WebController::CastData() const
{
    std::vector<Saves::NestData::WebData> data;
    for (const engine::Handle<Web>& handle : webs)
        if (const Web* web = handle.Get(); web && web->IsActive()) data.push_back({web->ID, true});
    return data;
}

void WebController::Load(const std::vector<Saves::NestData::WebData>& data)
{
    // A web with no record, or with an inactive one, is left as it is; loading never switches a
    // web off.
    for (const engine::Handle<Web>& handle : webs)
    {
        Web* web = handle.Get();
        if (!web) continue;
        for (const Saves::NestData::WebData& entry : data)
            if (entry.id == web->ID && entry.active) web->Enable();
    }
    for (const Saves::NestData::WebData& entry : data)
    {
        // This pass only reports: an ID outside the list or an empty handle gives null here.
        const Web* web = Item(entry.id);
        if (!web || web->ID != entry.id)
            engine::Log::Warning("[WebController] A stored web " + std::to_string(entry.id) +
                                 " is not in the nest; the record is skipped");
    }
}

} // namespace Nest::Web
