#include "game/services/stats/TjManager.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace
{

using silk::test::AdsFixture;

class TjManagerTest : public AdsFixture
{
};

TEST_F(TjManagerTest, EachEventFormIsOneHostCallWithItsArgumentsInOrder)
{
    Oru::TjManager* tj = Oru::TjManager::Instance();
    ASSERT_NE(tj, nullptr);
    EXPECT_EQ(tj->GetGameObject().Name(), "TjManager") << "the host answers the object of that name";
    EXPECT_EQ(Oru::TjManager::mTag(), "Tj");

    tj->TJCustomEvent("app_home_show");
    ASSERT_EQ(host->Count("TJCustomEvent"), 1);
    EXPECT_EQ(host->Last("TJCustomEvent")->args, (engine::HostArgs{engine::HostValue("app_home_show")}));

    tj->TJCustomEvent("level", "L_3");
    EXPECT_EQ(host->Last("TJCustomEvent")->args,
              (engine::HostArgs{engine::HostValue("level"), engine::HostValue("L_3")}));

    const engine::HostMap attributes{{"ad_pos", "dj_mfzs"}};
    tj->TJCustomEvent("ad_video_ready", &attributes);
    EXPECT_EQ(host->Last("TJCustomEvent")->args,
              (engine::HostArgs{engine::HostValue("ad_video_ready"), engine::HostValue(attributes)}));

    tj->TJCustomEvent("bare", static_cast<const engine::HostMap*>(nullptr));
    EXPECT_EQ(host->Last("TJCustomEvent")->args,
              (engine::HostArgs{engine::HostValue("bare"), engine::HostValue()}));
    EXPECT_EQ(host->Count("TJCustomEvent"), 4);
}

} // namespace
