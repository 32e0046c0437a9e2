#include "game/services/sdk/SocialUserInfo.h"

#include "engine/fields/RecordCodec.h"
#include "engine/json/Json.h"

namespace Oru
{

std::string SocialUserInfo::GetValueByKey(const std::string& key) const
{
    if (userInfo.empty()) return "";
    engine::Json profile;
    // A profile the host sent broken reads as having no values.
    if (!engine::ParseJson(userInfo, profile, nullptr) || !profile.is_object()) return "";
    const auto found = profile.find(key);
    if (found == profile.end()) return "";
    return found->is_string() ? found->get<std::string>() : engine::DumpCompact(*found);
}

std::string SocialUserInfo::ToString() const
{
    return engine::RecordToJsonText(*this);
}

} // namespace Oru
