#pragma once

#include "engine/fields/Fields.h"

#include <string>

namespace Oru
{

/// How the host shows the privacy page.
struct PrivacyConfig
{
    /// The company named on the page.
    std::string company = "";
    /// The page title.
    std::string title = "隐私政策";
    /// The header's background colour.
    std::string headerBgColor = "#1E90FF";
    /// Whether the header is shown.
    bool isShowHeader = true;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("company", company);
        v("title", title);
        v("headerBgColor", headerBgColor);
        v("isShowHeader", isShowHeader);
    }
};

} // namespace Oru
