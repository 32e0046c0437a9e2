#pragma once

#include "engine/fields/Fields.h"

#include <string>

namespace Oru
{

/// Sharing information of the account services.
struct GameSystemShareInfo
{
    /// Where the share was made.
    std::string sharePos = "";
    /// The sharer's login id.
    std::string shareLoginId = "";
    /// Image address.
    std::string imageUrl = "";
    /// Title.
    std::string title = "";
    /// Image id.
    std::string imageUrlId = "";
    /// Gift information.
    std::string shareGiftInfo = "";

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("sharePos", sharePos);
        v("shareLoginId", shareLoginId);
        v("imageUrl", imageUrl);
        v("title", title);
        v("imageUrlId", imageUrlId);
        v("shareGiftInfo", shareGiftInfo);
    }
    /// The record's JSON.
    std::string ToString() const { return engine::RecordToJsonText(*this); }
};

} // namespace Oru
