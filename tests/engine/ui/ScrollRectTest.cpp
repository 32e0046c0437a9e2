/*
 * Checks how a scroll view turns the offset of its content into a normalized position and back,
 * and when it tells its listeners. Most of the tests build a view through VerticalList, which also
 * records the notices, then move the content either through the ScrollRect or behind its back. A
 * position is a share of the hidden length, content size minus view size, so the expected numbers
 * follow from the sizes chosen in each test.
 */
#include "engine/ui/ScrollRect.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using engine::Vector2;
using silk::test::UiFixture;

constexpr float EPS = 1e-4f;

class ScrollRectTest : public UiFixture
{
protected:
    // A 400 x 400 viewport with content pinned to its top, as tall as given.
    engine::ScrollRect* VerticalList(float contentHeight)
    {
        engine::RectTransform* view = Element("View", nullptr, {400, 400});
        scroll = view->GetGameObject().AddComponent<engine::ScrollRect>();
        // The top pivot makes an anchored y of 0 the top of the list, and a positive y pushes the
        // content up to show lower rows.
        content =
            Element("Content", &view->GetGameObject(), {0, contentHeight}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Records the position passed to the listener, so tests can check both how often it was
        // called and with what.
        scroll->OnValueChanged().Add([this](Vector2 position) { notices.push_back(position); });
        return scroll;
    }

    std::vector<Vector2> notices;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

struct PositionCase
{
    const char* name;
    float contentOffset; // how far the content is pushed up
    float expected;
};

TEST_F(ScrollRectTest, VerticalPositionReadsOneAtTheTopAndZeroAtTheBottom)
{
    // With 1200 of content in a 400 view, 800 are hidden and the position is 1 - offset / 800: 400
    // gives 0.5 and 1000 gives -0.25. Reading does not clamp.
    const PositionCase cases[] = {
        {"top", 0.0f, 1.0f},
        {"middle", 400.0f, 0.5f},
        {"bottom", 800.0f, 0.0f},
        {"past the bottom", 1000.0f, -0.25f},
    };
    VerticalList(1200.0f);
    for (const PositionCase& c : cases)
    {
        content->SetAnchoredPosition({0.0f, c.contentOffset});
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.expected, EPS) << c.name;
    }
}

TEST_F(ScrollRectTest, ContentThatFitsReadsZero)
{
    // 300 of content in a 400 view hides nothing, so there is no length to divide by and the
    // position is a fixed 0.
    VerticalList(300.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, EPS);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, EPS);
    // Setting a position cannot move content that fits.
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, EPS);
    EXPECT_TRUE(notices.empty());
}

TEST_F(ScrollRectTest, PositionsSetFromCodeMoveTheContentAndNotifyEachTime)
{
    VerticalList(1200.0f);
    // Half of the 800 hidden units, so the content moves up by 400.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 400.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 800.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.0f);  // no move, no notice
    scroll->SetVerticalNormalizedPosition(-3.0f); // clamped
    EXPECT_NEAR(content->AnchoredPosition().y, 800.0f, 1e-3f);
    // Four calls but two notices: the repeated 0 and the -3 clamped to 0 leave the content where
    // it was.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_NEAR(notices[0].y, 0.5f, EPS);
    EXPECT_NEAR(notices[1].y, 0.0f, EPS);

    // Unrestricted views go where they are told.
    scroll->SetMovementType(engine::ScrollMovement::Unrestricted);
    // 1.25 times the 800 hidden units is 1000, past the bottom. This is also the third notice.
    scroll->SetVerticalNormalizedPosition(-0.25f);
    EXPECT_NEAR(content->AnchoredPosition().y, 1000.0f, 1e-3f);

    scroll->OnValueChanged().Clear();
    scroll->SetVerticalNormalizedPosition(1.0f);
    // Still three, since the listener was removed before the last move.
    EXPECT_EQ(notices.size(), 3u);
}

TEST_F(ScrollRectTest, MovesMadeElsewhereAreNoticedOncePerChange)
{
    VerticalList(1200.0f);
    // A first frame with the content at rest must not count as a change.
    tw.Frame();
    EXPECT_TRUE(notices.empty());
    content->SetAnchoredPosition({0.0f, 200.0f}); // a tween or game code moves the content
    // The second frame shows that the one move is not reported again. 200 of 800 hidden units
    // leaves 1 - 0.25 = 0.75.
    tw.Frame();
    tw.Frame();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NEAR(notices[0].y, 0.75f, EPS);
}

TEST_F(ScrollRectTest, HorizontalPositionRunsLeftToRight)
{
    engine::RectTransform* view = Element("View", nullptr, {400, 100});
    scroll = view->GetGameObject().AddComponent<engine::ScrollRect>();
    // Pinned to the left edge and 1000 wide in a 400 view, so 600 are hidden and the content moves
    // left, to negative x, as the position grows.
    content = Element("Content", &view->GetGameObject(), {1000, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0.5f});
    scroll->SetContent(content);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, EPS);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->AnchoredPosition().x, -600.0f, 1e-3f);
    scroll->SetNormalizedPosition({0.5f, 0.0f});
    EXPECT_NEAR(content->AnchoredPosition().x, -300.0f, 1e-3f);
}

TEST_F(ScrollRectTest, PositionsAreReadFromALaidOutList)
{
    // The content starts with no height, so a position worked out before layout would find nothing
    // to scroll.
    VerticalList(0.0f);
    auto* group = content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The rows keep their own height of 100, which makes the list 12 x 100 = 1200 high and its
    // last position 1200 - 400 = 800.
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    content->GetGameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::FitMode::PreferredSize);
    for (int i = 0; i < 12; ++i)
        Element("Row" + std::to_string(i), &content->GetGameObject(), {10, 100});
    // No frame has run: reading the position lays the list out first.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->Size().y, 1200.0f, 1e-3f);
    EXPECT_NEAR(content->AnchoredPosition().y, 800.0f, 1e-3f);
}

} // namespace
