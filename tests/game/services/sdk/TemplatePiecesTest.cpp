/*
 * Tests small template components on the scripted host of SdkFixture, and the StoredValue
 * notification. The component tests build their object inactive, wire it up and then activate it,
 * because activation is what runs the behaviour. The results are read from the active flags of the
 * targets, the alpha of the canvas group and the recorded host calls.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/sdk/ADIconShow.h"
#include "game/services/sdk/GlobalDate.h"
#include "game/services/sdk/ShowOrHideUI.h"
#include "game/services/sdk/StoredValue.h"
#include "tests/game/services/sdk/SdkTestSupport.h"

#include <vector>

namespace
{

using engine::HostArgs;
using engine::HostValue;

class TemplatePiecesTest : public silk::test::SdkFixture
{
protected:
    // An ad-icon switch on an inactive object, its two targets hidden; enabling it runs the check.
    ADIconShow* MakeIcon(engine::GameObject*& on, engine::GameObject*& off)
    {
        engine::GameObject* holder = tw.World().CreateGameObject("AdIcon");
        // Inactive before the component is added, so that the check waits until the caller has set
        // the answers and both targets are assigned.
        holder->SetActive(false);
        ADIconShow* icon = holder->AddComponent<ADIconShow>();
        on = tw.World().CreateGameObject("On");
        off = tw.World().CreateGameObject("Off");
        on->SetActive(false);
        off->SetActive(false);
        icon->switchOn = on;
        icon->switchOff = off;
        return icon;
    }
};

TEST_F(TemplatePiecesTest, TheAdIconFollowsTheHostSwitchAndTheBypass)
{
    struct Case
    {
        const char* vlogo;
        const char* channel;
        bool shown;
    };
    // Just the exact text "0" shows the icon on the desktop channel: "" and "00" do not count as
    // zero. The "common" channel shows it even when the host answers "1".
    const Case cases[] = {
        {"0", "desktop", true},
        {"1", "desktop", false},
        {"", "desktop", false},
        {"00", "desktop", false},
        {"1", "common", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.vlogo) + " on " + c.channel);
        // Replaces the answer of the previous case, and must be in place before the icon is
        // activated below.
        host->On("getCustomSwitch", [&](const HostArgs&) { return HostValue(c.vlogo); });
        GlobalDate::SetGameChannel(c.channel);
        engine::GameObject* on = nullptr;
        engine::GameObject* off = nullptr;
        ADIconShow* icon = MakeIcon(on, off);
        icon->GetGameObject().SetActive(true);
        EXPECT_EQ(LastArgs("getCustomSwitch"), (HostArgs{HostValue("vlogo")}));
        EXPECT_EQ(on->ActiveSelf(), c.shown);
        EXPECT_EQ(off->ActiveSelf(), !c.shown);
    }
}

TEST_F(TemplatePiecesTest, AnAdIconWithoutItsObjectsStillChecks)
{
    host->On("getCustomSwitch", [](const HostArgs&) { return HostValue("0"); });
    engine::GameObject* holder = tw.World().CreateGameObject("AdIcon");
    holder->SetActive(false);
    // Neither switchOn nor switchOff is assigned, so the check has to cope with missing targets
    // and still ask the host once.
    holder->AddComponent<ADIconShow>();
    holder->SetActive(true);
    EXPECT_EQ(Host().CallCount("getCustomSwitch"), 1);
}

TEST_F(TemplatePiecesTest, ShowOrHideTakesItsOwnGroupAndTheInterfaceSwitch)
{
    engine::GameObject* holder = tw.World().CreateGameObject("Panel");
    holder->SetActive(false);
    engine::CanvasGroup* group = holder->AddComponent<engine::CanvasGroup>();
    holder->AddComponent<ShowOrHideUI>();
    GlobalDate::Current().ShowUI = false;
    holder->SetActive(true);
    // Hidden means almost transparent, 0.01, not zero and not an inactive object.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.01f);
    holder->SetActive(false);
    GlobalDate::Current().ShowUI = true;
    // The switch is read again on each activation, so the object is turned off and on to pick up
    // the new value.
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

struct CountingSave : Oru::ISaveLoad
{
    int saves = 0;
    void Load() override {}
    void Save() override { ++saves; }
};

TEST(StoredValue, ADifferentValueIsSavedThenReportedAndAnEqualOneChangesNothing)
{
    CountingSave owner;
    Oru::StoredValue<int> value(&owner);
    ASSERT_TRUE(value.Value().has_value());
    EXPECT_EQ(*value.Value(), 0);
    std::vector<int> seen;
    // Packs the new value and the save count at the time of the event into one number: value 3
    // after one save gives 3 * 100 + 1 = 301, while an event sent before the save would give 300.
    value.OnValueChanged.Add([&](int next) { seen.push_back(next * 100 + owner.saves); });
    value.SetValue(0);
    EXPECT_EQ(owner.saves, 0);
    EXPECT_TRUE(seen.empty());
    value.SetValue(3);
    EXPECT_EQ(owner.saves, 1);
    EXPECT_EQ(seen, (std::vector<int>{301})) << "saved before the event";
    value.SetValue(3);
    EXPECT_EQ(owner.saves, 1);

    // A value without an owner can still change; there is just nothing to save.
    Oru::StoredValue<std::string> text("a", nullptr);
    text.SetValue("b");
    EXPECT_EQ(*text.Value(), "b");
}

} // namespace
