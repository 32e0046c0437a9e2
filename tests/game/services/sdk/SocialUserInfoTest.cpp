/*
 * Checks that profile values are looked up inside the JSON text held in userInfo, and that the
 * object's own text form is JSON.
 */
#include "game/services/sdk/SocialUserInfo.h"

#include <gtest/gtest.h>

namespace
{

TEST(SocialUserInfo, ValuesAreReadFromTheProfileText)
{
    Oru::SocialUserInfo info;
    EXPECT_EQ(info.GetValueByKey("sex"), "") << "no profile";
    info.userInfo = R"({"sex":"1","age":30,"city":"x"})";
    EXPECT_EQ(info.GetValueByKey("sex"), "1");
    // The profile stores 30 as a number, yet the lookup hands it back as the text "30"; a missing
    // key gives "".
    EXPECT_EQ(info.GetValueByKey("age"), "30");
    EXPECT_EQ(info.GetValueByKey("none"), "");
    info.userInfo = "{broken";
    EXPECT_EQ(info.GetValueByKey("sex"), "") << "a broken profile has no values";
}

TEST(SocialUserInfo, ItsTextFormIsItsJsonInDeclarationOrder)
{
    Oru::SocialUserInfo info;
    info.openid = "o\"1";
    info.nickname = "web";
    EXPECT_EQ(info.ToString(),
              R"({"openid":"o\"1","accesstoken":"","nickname":"web","headimgUrl":"","userInfo":""})");
    EXPECT_EQ(info.GetOpenId(), "o\"1");
    EXPECT_EQ(info.GetNickName(), "web");
}

} // namespace
