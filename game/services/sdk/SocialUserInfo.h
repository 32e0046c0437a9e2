#pragma once

#include <string>

namespace Oru
{

/// The record of a social login answer.
struct SocialUserInfo
{
    /// The account's open id.
    std::string openid;
    /// The access token.
    std::string accesstoken;
    /// The nickname.
    std::string nickname;
    /// The avatar address.
    std::string headimgUrl;
    /// The profile as a JSON object text.
    std::string userInfo;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("openid", openid);
        v("accesstoken", accesstoken);
        v("nickname", nickname);
        v("headimgUrl", headimgUrl);
        v("userInfo", userInfo);
    }

    /// The open id.
    const std::string& GetOpenId() const { return openid; }
    /// The access token.
    const std::string& GetAccessToken() const { return accesstoken; }
    /// The nickname.
    const std::string& GetNickName() const { return nickname; }
    /// The avatar address.
    const std::string& GetHeadImgUrl() const { return headimgUrl; }
    /// The profile text.
    const std::string& GetUserInfo() const { return userInfo; }
    /// The profile's value under key as text; "" when the profile is empty, not a JSON object, or has no
    /// such key.
    std::string GetValueByKey(const std::string& key) const;
    /// The record's JSON.
    std::string ToString() const;
};

} // namespace Oru
