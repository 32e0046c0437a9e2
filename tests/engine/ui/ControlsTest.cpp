/*
 * Drives sliders, toggles, dropdowns, buttons, input fields and images through their setters and
 * through simulated taps, then checks the stored value, what is shown and which change notices
 * were sent. Listeners append to vectors, so a silent setter or a repeated value shows up as a
 * missing entry. Taps go through the fixture's pointer, with Pixel taking a point measured from
 * the middle of the canvas, where elements sit unless given an offset.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{

using engine::Vector2;
using silk::test::UiFixture;

class ControlsTest : public UiFixture
{
protected:
    std::vector<float> sliderNotices;
    std::vector<int> dropdownNotices;
};

// One range and one value to set, with the value the slider must hold after clamping and rounding.
struct SliderCase
{
    float min;
    float max;
    bool whole;
    float set;
    float expected;
};

TEST_F(ControlsTest, SliderValueIsClampedAndRounded)
{
    // The last case feeds NaN, which fails every comparison and so could slip through a plain
    // clamp; it must become 0.
    const SliderCase cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f},
        {0, 1, false, -1.0f, 0.0f},  {100, 200, false, 50.0f, 100.0f},
        {0, 10, true, 2.5f, 2.0f}, // half to even
        {0, 10, true, 3.5f, 4.0f},   {0, 10, false, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    engine::RectTransform* back = Element("Back", nullptr, {200, 20});
    engine::RectTransform* fill = Element("Fill", &back->GetGameObject(), {0, 0});
    auto* slider = back->GetGameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    for (const SliderCase& c : cases)
    {
        // The slider is reused, so the range is set before the value under test. At the fourth
        // case the minimum becomes 100 while the maximum is still 1, so the setters have to bear a
        // range that is briefly upside down.
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected) << c.set << " in [" << c.min << ", " << c.max << "]";
    }
    // The fill spans the value's fraction of its parent.
    slider->SetWholeNumbers(false);
    slider->SetMinValue(0);
    slider->SetMaxValue(4);
    slider->SetValue(1);
    // The fraction is (1 - 0) / (4 - 0) = 0.25. The slider writes it to the fill's right anchor,
    // and as the fill adds no size of its own, its width is 0.25 * 200 = 50.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
    EXPECT_NEAR(fill->Size().x, 50.0f, 1e-3f);
}

TEST_F(ControlsTest, SliderNoticesChangesOnlyAndRaisingTheMinimumClamps)
{
    auto* slider = Element("Slider", nullptr, {200, 20})->GetGameObject().AddComponent<engine::Slider>();
    slider->OnValueChanged().Add([this](float v) { sliderNotices.push_back(v); });
    slider->SetMaxValue(100);
    slider->SetValue(30);
    slider->SetValue(30);
    slider->SetValueWithoutNotify(40);
    slider->SetMinValue(50); // the value follows the clamp
    // 30 is noted once although it is set twice, 40 is set silently, and 50 comes from the raised
    // minimum pushing the value up from 40.
    EXPECT_EQ(sliderNotices, (std::vector<float>{30, 50}));
    EXPECT_FLOAT_EQ(slider->Value(), 50.0f);

    // An empty range reads as 0 of the way.
    slider->SetMaxValue(50);
    // Minimum and maximum are both 50 here, so the plain formula would divide zero by zero.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.0f);
}

TEST_F(ControlsTest, SliderFollowsAPressOnItsTrack)
{
    engine::RectTransform* back = Element("Slider", nullptr, {200, 20});
    // Anchors from 0 to 1 with no extra size make the area cover the whole track, so its width is
    // the slider's 200.
    engine::RectTransform* area = Element("FillArea", &back->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    engine::RectTransform* fill = Element("Fill", &area->GetGameObject(), {0, 0});
    // Gives the track a graphic, so that the tap has something to hit.
    back->GetGameObject().AddComponent<engine::Image>();
    auto* slider = back->GetGameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    // The track runs from -100 to 100, so x = 50 lies at (50 + 100) / 200 = 0.75.
    PointerTap(Pixel(50, 0)); // three quarters along
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    slider->SetInteractable(false);
    // This press would give 0.25 if a slider that is not interactable still followed it.
    PointerTap(Pixel(-50, 0));
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
}

TEST_F(ControlsTest, ToggleFlipsOnATapAndShowsItsCheckMark)
{
    engine::Image* check = ImageElement("Check", nullptr, {10, 10});
    // The check mark lies over the same spot as the toggle, so it must not take the tap itself.
    check->SetRaycastTarget(false);
    auto* toggle =
        ImageElement("Toggle", nullptr, {100, 100})->GetGameObject().AddComponent<engine::Toggle>();
    toggle->SetCheckGraphic(check);
    std::vector<bool> notices;
    toggle->OnValueChanged().Add([&](bool on) { notices.push_back(on); });
    PointerTap(Pixel(0, 0));
    // A new toggle starts switched on, so the first tap turns it off.
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FLOAT_EQ(check->EffectiveAlpha(), 0.0f);
    // The silent setter skips the notice but still has to update the check mark.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_FLOAT_EQ(check->EffectiveAlpha(), 1.0f);
    toggle->SetInteractable(false);
    PointerTap(Pixel(0, 0));
    EXPECT_TRUE(toggle->IsOn());
    // One entry, from the first tap: neither the silent change nor the tap on the disabled toggle
    // is reported.
    EXPECT_EQ(notices, (std::vector<bool>{false}));
}

TEST_F(ControlsTest, DropdownOptionsValueAndNotices)
{
    engine::Image* box = ImageElement("Language", nullptr, {200, 50});
    auto* caption =
        Element("Label", &box->GetGameObject(), {200, 50})->GetGameObject().AddComponent<engine::Text>();
    auto* dropdown = box->GetGameObject().AddComponent<engine::Dropdown>();
    dropdown->SetCaptionText(caption);
    // Connected before the first SetValue, so the list compared below also shows that choosing
    // from an empty dropdown sends no notice.
    dropdown->OnValueChanged().Add([this](int v) { dropdownNotices.push_back(v); });

    dropdown->SetValue(3); // no entries: nothing to choose
    EXPECT_EQ(dropdown->Value(), 0);
    dropdown->AddOptions(std::vector<std::string>{"English", "Deutsch", "Français"});
    EXPECT_EQ(caption->GetText(), "English");
    // Clamped to the last of three entries, index 2.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Français");
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown->OptionText(dropdown->Value()), "Deutsch");
    EXPECT_EQ(dropdownNotices, (std::vector<int>{2}));

    PointerTap(Pixel(0, 0));
    EXPECT_TRUE(dropdown->IsExpanded());
    // Goes from 1 to 0, a real change, so it is reported as well as closing the list.
    dropdown->Select(0);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdownNotices, (std::vector<int>{2, 0}));

    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "");
    dropdown->SetInteractable(false);
    PointerTap(Pixel(0, 0));
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(ControlsTest, ButtonListenersAddRemoveReplaceAndSwapSprites)
{
    engine::Button* button = ButtonElement("Buy", nullptr, {100, 100});
    int other = 0;
    // ButtonElement has already attached a listener that records into clicks; this one comes on
    // top, and its connection removes it alone.
    engine::Connection extra = button->AddListener([&] { ++other; });
    PointerTap(Pixel(0, 0));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(other, 1);
    extra.Disconnect();
    EXPECT_EQ(button->ListenerCount(), 1u);
    // Drops the fixture's own listener too: clicks stays at 1 while other goes from 1 to 11.
    button->ReplaceListeners([&] { other += 10; });
    PointerTap(Pixel(0, 0));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(other, 11);
    button->RemoveAllListeners();
    // The result tells whether the button could be clicked, not whether a listener ran.
    EXPECT_TRUE(button->Click()); // still usable, nobody listens
    EXPECT_EQ(other, 11);

    engine::SpriteState sprites;
    sprites.pressedSprite = "BuyPressed";
    sprites.disabledSprite = "BuyGrey";
    button->SetTransition(engine::SelectableTransition::SpriteSwap);
    button->SetSprites(sprites);
    engine::Image* image = button->TargetImage();
    ASSERT_NE(image, nullptr);
    image->SetSprite("Buy");
    tw.Input().PointerDown(Pixel(0, 0), tw->GetTime().UnscaledTime());
    // Pointer input is taken in during a frame, so the pressed sprite needs one; switching
    // interactable off further down shows at once.
    tw.Frame();
    EXPECT_EQ(image->ActiveSprite(), "BuyPressed");
    tw.Input().PointerUp(Pixel(0, 0), tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_EQ(image->ActiveSprite(), "Buy");
    button->SetInteractable(false);
    EXPECT_EQ(image->ActiveSprite(), "BuyGrey");
    EXPECT_EQ(button->CurrentState(), engine::SelectionState::Disabled);
}

TEST_F(ControlsTest, InputFieldKeepsItsTextWithinTheLimit)
{
    auto* shown = Element("Shown", nullptr, {100, 20})->GetGameObject().AddComponent<engine::Text>();
    auto* field = Element("Level", nullptr, {100, 20})->GetGameObject().AddComponent<engine::InputField>();
    field->SetTextComponent(shown);
    std::vector<std::string> edits;
    field->OnValueChanged().Add([&](const std::string& text) { edits.push_back(text); });
    field->SetCharacterLimit(3);
    // The limit counts characters, not bytes: in UTF-8 the ä takes two bytes, so a cut after three
    // bytes would split it.
    field->SetText("12ä45");
    EXPECT_EQ(field->GetText(), "12ä");
    EXPECT_EQ(shown->GetText(), "12ä");
    field->SetTextWithoutNotify("7");
    // The notice carries the text after the cut, and the silent change to 7 is not in the list.
    EXPECT_EQ(edits, (std::vector<std::string>{"12ä"}));
}

TEST_F(ControlsTest, ImageFillAndGroupAlphaStayInRange)
{
    engine::Image* image = ImageElement("Bar", nullptr, {100, 10});
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    // NaN empties the image instead of being stored.
    image->SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);

    auto* group = Root()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    image->SetAlpha(0.5f);
    // The alpha of a group above multiplies the image's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.25f);
    group->SetAlpha(7.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

} // namespace
