#pragma once

#include "engine/fields/Fields.h"

#include <string>

namespace Oru
{

/// The host's information about an application update.
struct UpdateInfo
{
    /// Server.
    std::string server = "";
    /// How the progress is shown.
    std::string progressType = "";
    /// Update flag.
    std::string flag = "";
    /// Download address.
    std::string downurl = "";
    /// Domain.
    std::string domain = "";
    /// Result code.
    std::string resultCode = "";
    /// Notification icon.
    std::string notifyIcon = "";
    /// The new version.
    std::string version = "";
    /// Text shown to the player.
    std::string tips = "";

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("server", server);
        v("progressType", progressType);
        v("flag", flag);
        v("downurl", downurl);
        v("domain", domain);
        v("resultCode", resultCode);
        v("notifyIcon", notifyIcon);
        v("version", version);
        v("tips", tips);
    }
};

} // namespace Oru
