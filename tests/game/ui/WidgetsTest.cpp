// The small widgets: radial progress, price, flag map, edge icon, death curtain and frame-rate readout.

#include "engine/assets/AssetStore.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/components/DeathCurtain.h"
#include "game/ui/components/FPSDisplay.h"
#include "game/ui/components/IconNotify.h"
#include "game/ui/components/LocalizationMap.h"
#include "game/ui/components/PriceUI.h"
#include "game/ui/components/RadialSlider.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using UI::Components::RadialSlider;

// Exercises small, independent widgets, mostly with tables of cases that run one widget call per
// row. The animated ones are stepped in scaled time, so their checks sit just before and after the
// moments a fade or pop ends. The price and flag map are plain objects filled in by hand, and the
// frame-rate readout is fed frames of chosen length. Start values are often picked to differ from
// the expected result, so that a call that does nothing fails.
constexpr float EPS = 1e-4f;

class WidgetsTest : public silk::test::UiFixture
{
};

// ---- Radial progress ------------------------------------------------------------------------------------

struct FillCase
{
    const char* name;
    float value;
    float maximum; // 0 with value NaN: SetValue alone
    // The expected fill, always within 0 to 1.
    float fill;
};

TEST_F(WidgetsTest, TheRadialFillIsTheShareDoneAndZeroOverAZeroMaximum)
{
    auto* ring = Element("Ring", nullptr, {100, 100})->GetGameObject().AddComponent<RadialSlider>();
    auto* filler = ImageElement("Filler", &ring->GetGameObject(), {100, 100});
    auto* back = ImageElement("Back", &ring->GetGameObject(), {100, 100});
    ring->SetImages(filler, back, nullptr);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const FillCase values[] = {
        {"a half", 0.5f, nan, 0.5f},
        {"more than all", 2.0f, nan, 1.0f},
        {"below nothing", -1.0f, nan, 0.0f},
        {"zero over zero", nan, nan, 0.0f},
        {"something over zero", inf, nan, 0.0f},
    };
    for (const FillCase& c : values)
    {
        SCOPED_TRACE(c.name);
        // No row expects 0.7, so a call that leaves the fill alone is caught.
        filler->SetFillAmount(0.7f);
        // Finite values are clamped, so 2 gives 1 and -1 gives 0. Infinity gives 0 rather than 1,
        // because it is what a share over a zero maximum produces.
        ring->SetValue(c.value);
        EXPECT_NEAR(filler->FillAmount(), c.fill, EPS);
    }
    const FillCase shares[] = {
        {"three of six", 3.0f, 6.0f, 0.5f},
        {"three of a zero maximum", 3.0f, 0.0f, 0.0f},
        {"nothing of a zero maximum", 0.0f, 0.0f, 0.0f},
        {"all", 6.0f, 6.0f, 1.0f},
    };
    for (const FillCase& c : shares)
    {
        SCOPED_TRACE(c.name);
        filler->SetFillAmount(0.7f);
        // Three of six fills 0.5. Three of zero divides to infinity and zero of zero to NaN, and
        // both must come out as an empty ring.
        ring->SetProgress(c.value, c.maximum);
        EXPECT_NEAR(filler->FillAmount(), c.fill, EPS);
    }
}

TEST_F(WidgetsTest, TheRadialRingTakesItsFillersColourAndFadesWithoutItsFrame)
{
    auto* ring = Element("Ring", nullptr, {100, 100})->GetGameObject().AddComponent<RadialSlider>();
    auto* filler = ImageElement("Filler", &ring->GetGameObject(), {100, 100});
    auto* back = ImageElement("Back", &ring->GetGameObject(), {100, 100});
    auto* frame = ImageElement("Frame", &ring->GetGameObject(), {100, 100});
    filler->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    back->SetColor(Color(0, 0, 0, 1));
    frame->SetColor(Color(1, 1, 1, 1));
    ring->SetImages(filler, back, frame);

    // SetAlpha takes the filler's red, green and blue for the back and frame as well, so the black
    // and white set above are both overwritten.
    ring->SetAlpha(0.3f);
    for (engine::Image* image : {filler, back, frame})
        EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.3f));

    // White again, so that the later checks show Show and Hide leaving the frame's colour alone,
    // unlike SetAlpha.
    frame->SetColor(Color(1, 1, 1, 1));
    ring->Show(0.8f);
    tw.Frame();
    // One frame in, the fade must be under way and not have jumped to its 0.8 target; it completes
    // within 0.3 s.
    EXPECT_LT(filler->Alpha(), 0.8f);
    tw.AdvanceScaled(0.3);
    EXPECT_NEAR(filler->Alpha(), 0.8f, EPS);
    EXPECT_EQ(back->GetColor(), filler->GetColor());
    EXPECT_EQ(frame->GetColor(), Color(1, 1, 1, 1));

    // A hide started halfway through a show fades from where the show got to.
    ring->Show(1.0f);
    tw.AdvanceScaled(0.15);
    const float halfway = filler->Alpha();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    ring->Hide();
    tw.Frame();
    // The first frame of the hide may not be brighter than the interrupted show, which rules out a
    // jump to full alpha before fading.
    EXPECT_LE(filler->Alpha(), halfway);
    tw.AdvanceScaled(0.3);
    EXPECT_NEAR(filler->Alpha(), 0.0f, EPS);
    EXPECT_NEAR(back->Alpha(), 0.0f, EPS);
    EXPECT_EQ(frame->GetColor(), Color(1, 1, 1, 1));

    // Without a frame the alpha still reaches the filler and the back.
    ring->SetImages(filler, back, nullptr);
    // The frame image still exists but the ring no longer holds it, so it stays white while the
    // back follows to 0.5.
    ring->SetAlpha(0.5f);
    EXPECT_NEAR(back->Alpha(), 0.5f, EPS);
    EXPECT_EQ(frame->GetColor(), Color(1, 1, 1, 1));
}

// ---- Price ----------------------------------------------------------------------------------------------

struct PriceCase
{
    const char* name;
    // Compared with the currency inside the price; the widget shows the price only when the two
    // match.
    Currency::Currency widget;
    Currency::CurrencyPrice price;
    const char* text; // null: left as it was
};

TEST_F(WidgetsTest, APriceInTheWidgetsCurrencyGoesToBothTexts)
{
    const PriceCase cases[] = {
        {"meat on a meat price", Currency::Currency::Meat, {150, Currency::Currency::Meat}, "150"},
        {"mutagen on a mutagen price",
         Currency::Currency::Mutagen,
         {12000, Currency::Currency::Mutagen},
         "12000"},
        {"nothing to pay", Currency::Currency::Meat, {0, Currency::Currency::Meat}, "0"},
        {"mutagen on a meat price", Currency::Currency::Meat, {40, Currency::Currency::Mutagen}, nullptr},
    };
    for (const PriceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::RectTransform* holder = Element("Price", nullptr, {100, 40});
        // Starts inactive so that Init's own activation can be seen.
        holder->GetGameObject().SetActive(false);
        auto* label = holder->GetGameObject().AddComponent<engine::Text>();
        auto* shadow = Element("Shadow", &holder->GetGameObject(), {100, 40})
                           ->GetGameObject()
                           .AddComponent<engine::Text>();
        // A marker text: finding it after Init means the price was not written.
        label->SetText("old");
        shadow->SetText("old");
        UI::Components::PriceUI price;
        price.currency = c.widget;
        price.priceText = engine::Handle<engine::Text>(label);
        price.priceTextShadow = engine::Handle<engine::Text>(shadow);
        price.priceObject = engine::Handle<engine::GameObject>(&holder->GetGameObject());

        // With a meat widget, 150 meat writes "150" to both texts and activates the holder. 40
        // mutagen on the same widget leaves "old" in both and the holder inactive. A price of zero
        // still counts as a match and shows "0".
        price.Init(c.price);
        const std::string expected = c.text ? c.text : "old";
        EXPECT_EQ(label->GetText(), expected);
        EXPECT_EQ(shadow->GetText(), expected);
        EXPECT_EQ(holder->GetGameObject().ActiveSelf(), c.text != nullptr);
        price.SetActive(false);
        EXPECT_FALSE(holder->GetGameObject().ActiveSelf());
        // Each row builds its own holder, so the old one is destroyed and a frame run before the
        // next.
        tw->Destroy(&holder->GetGameObject());
        tw.Frame();
    }
}

// ---- Flag map -------------------------------------------------------------------------------------------

TEST(LocalizationMapTest, ACodeGetsTheFirstFlagOfExactlyThatCodeElseTheUnknownOne)
{
    LocalizationMap map;
    // "en" is listed twice and the first entry must win. The lookups "EN" and "zh" below check
    // that case matters and that a prefix of "zh-Hans" is not enough.
    map.flagMap = {{"en", "flag-en"}, {"zh-Hans", "flag-zh"}, {"en", "flag-en-second"}};
    map.unknownCountryFlag = {"", "flag-unknown"};
    const std::pair<const char*, const char*> cases[] = {
        {"en", "flag-en"},      {"zh-Hans", "flag-zh"}, {"EN", "flag-unknown"},
        {"zh", "flag-unknown"}, {"", "flag-unknown"},
    };
    for (const auto& [code, sprite] : cases)
        EXPECT_EQ(map.GetFlagSprite(code), sprite) << code;
}

TEST(LocalizationMapTest, TheAuthoredMapHasAFlagForEveryListedLanguageAndOneForTheRest)
{
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    auto* map = tw->Assets().Load<LocalizationMap>("Data/Settings/LocalizationMap");
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->flagMap.empty());
    EXPECT_FALSE(map->unknownCountryFlag.flagSprite.empty());
    for (const LocalizationFlagElement& element : map->flagMap)
    {
        EXPECT_FALSE(element.flagSprite.empty()) << element.countryCode;
        // The lookup returns the first match, so a repeated code with a different sprite fails at
        // its second entry. A repeat with the same sprite would pass.
        EXPECT_EQ(map->GetFlagSprite(element.countryCode), element.flagSprite) << "a code listed twice";
    }
    // Relies on "xx" never being listed in the authored map.
    EXPECT_EQ(map->GetFlagSprite("xx"), map->unknownCountryFlag.flagSprite);
}

// ---- Edge icon ------------------------------------------------------------------------------------------

struct EdgeCase
{
    const char* name;
    Vector2 target;
    Vector2 position;
    float angle;
};

TEST_F(WidgetsTest, TheEdgeIconSitsInsideTheEdgesAndPointsAtItsTarget)
{
    engine::RectTransform* rect = Element("Icon", nullptr, {120, 120});
    auto* icon = rect->GetGameObject().AddComponent<IconNotify>();
    engine::RectTransform* arrow = Element("Arrow", &rect->GetGameObject(), {120, 120});
    icon->SetBackground(arrow);
    const Vector2 screen(1000, 2000);
    // The angle from straight down to the target. The icon is held at (440, -880) and the target
    // is at (800, -1500), so the offset is (360, -620) and the angle is acos(620 / 716.9), about
    // 30.1 degrees.
    const float diagonal =
        std::acos(620.0f / std::sqrt(360.0f * 360.0f + 620.0f * 620.0f)) * engine::Mathf::RAD2DEG;
    // Half of the 1000 x 2000 screen is 500 x 1000. The limits of 440 and 880 therefore keep the
    // icon's centre 60 units from the sides and 120 from the top and bottom. Angles start at zero
    // for straight down and grow towards the right.
    const EdgeCase cases[] = {
        {"on screen: no turn", {100, 100}, {100, 100}, 0.0f},
        {"off the right", {1000, 0}, {440, 0}, 90.0f},
        {"off the left: the angle is negated", {-1000, 0}, {-440, 0}, -90.0f},
        {"below", {0, -3000}, {0, -880}, 0.0f},
        {"above", {0, 3000}, {0, 880}, 180.0f},
        {"down and to the right", {800, -1500}, {440, -880}, diagonal},
    };
    for (const EdgeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        icon->UpdatePosition(screen, c.target);
        EXPECT_NEAR(rect->AnchoredPosition().x, c.position.x, 1e-3f);
        EXPECT_NEAR(rect->AnchoredPosition().y, c.position.y, 1e-3f);
        // Compares the shortest difference between the angles, so -90 and 270 count as the same
        // turn.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(arrow->LocalRotationZ(), c.angle), 0.0f, 1e-2f);
    }
}

TEST_F(WidgetsTest, TheEdgeIconPopsInAndShrinksAway)
{
    engine::RectTransform* rect = Element("Icon", nullptr, {120, 120});
    rect->GetGameObject().SetActive(false);
    auto* icon = rect->GetGameObject().AddComponent<IconNotify>();
    // The pop grows from this zero scale to a resting scale of 0.7, not 1.
    rect->SetLocalScale(Vector3::Zero);

    icon->ShowIcon();
    EXPECT_TRUE(rect->GetGameObject().ActiveSelf());
    tw.AdvanceScaled(0.2);
    EXPECT_NEAR(rect->LocalScale().x, 0.7f, EPS);

    icon->HideIcon();
    tw.AdvanceScaled(0.05);
    // Shown again before the hide ends: the hide is dropped.
    icon->ShowIcon();
    // Long enough for the interrupted hide to have finished, so a hide still pending would have
    // switched the icon off by now.
    tw.AdvanceScaled(0.3);
    EXPECT_TRUE(rect->GetGameObject().ActiveSelf());
    EXPECT_NEAR(rect->LocalScale().x, 0.7f, EPS);

    icon->HideIcon();
    // A full hide is done within 0.12 s: the scale reaches zero and the object is switched off.
    tw.AdvanceScaled(0.12);
    EXPECT_FALSE(rect->GetGameObject().ActiveSelf());
    EXPECT_NEAR(rect->LocalScale().x, 0.0f, EPS);

    // Destroyed in the middle of a pop, nothing of it runs on.
    icon->ShowIcon();
    tw->Destroy(&rect->GetGameObject());
    // There is nothing left to check here; the frames only have to run with the icon gone and its
    // pop unfinished.
    tw.AdvanceScaled(0.3);
}

// ---- Death curtain --------------------------------------------------------------------------------------

TEST_F(WidgetsTest, TheDeathCurtainClosesRunsTheActionAndOpens)
{
    engine::Image* image = ImageElement("Curtain", nullptr, {1080, 1920});
    image->SetAlpha(0.0f);
    auto* curtain = image->GetGameObject().AddComponent<DeathCurtain>();
    curtain->SetCurtain(image);
    // The component registers itself as the instance as soon as it is added, before any frame
    // runs.
    EXPECT_EQ(DeathCurtain::Instance(), curtain);
    int calls = 0;
    // -1 can't be a real alpha, so the later check also proves that the action stored one.
    float alphaAtCall = -1.0f;
    // The action captures locals by reference, which works because every frame that can run it is
    // stepped inside this test.
    curtain->Show(
        [&]
        {
            ++calls;
            alphaAtCall = image->Alpha();
        });
    tw.AdvanceScaled(0.28);
    // At 0.28 s the curtain is more than half closed but the action must wait. By 0.32 s it has
    // run, and the alpha it saw was already full.
    EXPECT_EQ(calls, 0);
    EXPECT_GT(image->Alpha(), 0.5f);
    tw.AdvanceScaled(0.04);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(alphaAtCall, 1.0f, EPS);
    // At 0.42 s the curtain is still fully closed: it holds for a moment after the action instead
    // of opening at once.
    tw.AdvanceScaled(0.1);
    EXPECT_NEAR(image->Alpha(), 1.0f, EPS);

    // Paused, the curtain holds.
    tw->GetTime().SetTimeScale(0.0f);
    // Time scale zero stops the sequence, so these 30 frames use up none of the hold.
    tw.Frames(30);
    EXPECT_NEAR(image->Alpha(), 1.0f, EPS);
    tw->GetTime().SetTimeScale(1.0f);

    // Only scaled time counts, so this is 0.87 s into the sequence. The curtain is open again and
    // the action has still run just once.
    tw.AdvanceScaled(0.45);
    EXPECT_NEAR(image->Alpha(), 0.0f, EPS);
    EXPECT_EQ(calls, 1);

    // With no curtain image the action still runs.
    curtain->SetCurtain(nullptr);
    // No frame is stepped before the check, so without an image the action must run inside Show
    // itself.
    curtain->Show([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

// ---- Frame-rate readout ---------------------------------------------------------------------------------

TEST_F(WidgetsTest, TheFrameRateIsTheAverageOfSixtyTimedFramesAndSkipsFramesOfNoTime)
{
    auto* text = Element("Fps", nullptr, {300, 60})->GetGameObject().AddComponent<engine::Text>();
    auto* fps = text->GetGameObject().AddComponent<FPSDisplay>();
    fps->SetFpsText(text);

    // One frame short of a full batch: the text is written only when the sixtieth timed frame
    // arrives.
    tw.Frames(59, 1.0 / 60.0);
    EXPECT_EQ(text->GetText(), "");
    tw.Frame(1.0 / 60.0);
    EXPECT_EQ(text->GetText(), "FPS : 60");

    // Frames of no real time are left out: they neither add nor count.
    for (int i = 0; i < 30; ++i)
    {
        // The readout averages the rates of the frames, not their times. Thirty at 45 and thirty
        // at 90 average 67.5, shown as 67, whereas 60 frames over the 1 s they take would give 60.
        tw.Frame(1.0 / 45.0);
        tw.Frame(0.0);
        tw.Frame(1.0 / 90.0);
    }
    // (30 x 45 + 30 x 90) / 60, in whole frames.
    EXPECT_EQ(text->GetText(), "FPS : 67");
    tw.Frames(59, 1.0 / 30.0);
    // Were this frame counted, it would complete the batch and change the text; instead the old 67
    // stays.
    tw.Frame(0.0);
    EXPECT_EQ(text->GetText(), "FPS : 67");
    // The sixtieth timed frame of the new batch. The result is exactly 30, so nothing is carried
    // over from the batch before.
    tw.Frame(1.0 / 30.0);
    EXPECT_EQ(text->GetText(), "FPS : 30");
}

} // namespace
