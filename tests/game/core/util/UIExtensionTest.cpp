// Centring an item of a scroll view, on either axis, and content that has nothing to scroll.

#include "game/core/util/UIExtension.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using engine::Vector2;

constexpr float EPS = 1e-3f;
constexpr float VIEW = 400.0f;

/// A 400 x 400 scroll view over a list of 100-unit items laid along one axis: horizontal lists start at
/// the left (position 0), vertical ones at the top (position 1).
class UIExtensionTest : public silk::test::UiFixture
{
protected:
    void List(int axis, float length)
    {
        this->axis = axis;
        engine::RectTransform* view = Element("View", nullptr, {VIEW, VIEW});
        scroll = view->GetGameObject().AddComponent<engine::ScrollRect>();
        if (axis == 0)
            content =
                Element("Content", &view->GetGameObject(), {length, 0.0f}, {0, 0}, {0, 0}, {0, 1}, {0, 0.5f});
        else
            content =
                Element("Content", &view->GetGameObject(), {0.0f, length}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
        scroll->SetContent(content);
        scroll->SetHorizontal(axis == 0);
        scroll->SetVertical(axis == 1);
    }

    /// An item whose centre lies `along` units into the content from its start.
    engine::RectTransform* Item(float along)
    {
        if (axis == 0)
            return Element("Item", &content->GetGameObject(), {100, 100}, {along, 0}, {0, 0.5f}, {0, 0.5f});
        return Element("Item", &content->GetGameObject(), {100, 100}, {0, -along}, {0.5f, 1}, {0.5f, 1});
    }

    float Position()
    {
        return axis == 0 ? scroll->HorizontalNormalizedPosition() : scroll->VerticalNormalizedPosition();
    }
    float Offset(const engine::RectTransform& item)
    {
        return axis == 0 ? Utils::UIExtension::GetHorizontalOffsetToTarget(*scroll, item)
                         : Utils::UIExtension::GetVerticalOffsetToTarget(*scroll, item);
    }
    void Centre(const engine::RectTransform& item)
    {
        if (axis == 0)
            Utils::UIExtension::ScrollToCenterHorizontal(*scroll, item);
        else
            Utils::UIExtension::ScrollToCenterVertical(*scroll, item);
    }
    /// Where the item's centre sits in the viewport, along the list (0 is the middle).
    float ItemCentreInView(const engine::RectTransform& item)
    {
        const engine::Bounds b = Utils::UIExtension::TransformBoundsTo(item, scroll->GetTransform());
        return axis == 0 ? b.center.x : b.center.y;
    }

    int axis = 0;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

struct CentreCase
{
    const char* name;
    float along;    // the item's centre from the content's start
    float offset;   // the unclamped position that centres it, in the list's own sense
    float position; // where the view ends up
    bool centred;   // whether the item can sit in the middle
};

// A 1200-unit list: 800 units hidden. An item 650 in needs the list moved 450 units.
const CentreCase CASES[] = {
    {"an item in the middle of the list", 650.0f, 450.0f / 800.0f, 450.0f / 800.0f, true},
    {"an item near the start stays at the start", 50.0f, -150.0f / 800.0f, 0.0f, false},
    {"an item near the end stops at the end", 1150.0f, 950.0f / 800.0f, 1.0f, false},
};

TEST_F(UIExtensionTest, CentringMovesTheItemToTheMiddleOnEitherAxis)
{
    for (int a = 0; a < 2; ++a)
    {
        List(a, 1200.0f);
        // Vertical positions run from 1 at the top, so there the list's own sense is 1 minus the position.
        const auto sense = [a](float along) { return a == 0 ? along : 1.0f - along; };
        for (const CentreCase& c : CASES)
        {
            SCOPED_TRACE(::testing::Message() << "axis " << a << ": " << c.name);
            if (a == 0)
                scroll->SetHorizontalNormalizedPosition(0.0f);
            else
                scroll->SetVerticalNormalizedPosition(1.0f);
            engine::RectTransform* item = Item(c.along);
            EXPECT_NEAR(Offset(*item), sense(c.offset), EPS);
            Centre(*item);
            EXPECT_NEAR(Position(), sense(c.position), EPS);
            if (c.centred)
            {
                EXPECT_NEAR(ItemCentreInView(*item), 0.0f, 0.05f);
            }
            item->GetGameObject().SetActive(false);
        }
        scroll->GetGameObject().SetActive(false);
    }
}

TEST_F(UIExtensionTest, OffsetIsMeasuredFromTheCurrentPosition)
{
    List(0, 1200.0f);
    engine::RectTransform* item = Item(650.0f);
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_NEAR(Offset(*item), 450.0f / 800.0f, EPS);
    Centre(*item);
    EXPECT_NEAR(ItemCentreInView(*item), 0.0f, 0.05f);
    EXPECT_NEAR(Offset(*item), Position(), EPS); // centred already: nothing more to move
}

TEST_F(UIExtensionTest, ContentThatFitsHasNothingToScroll)
{
    for (int a = 0; a < 2; ++a)
    {
        for (float length : {300.0f, VIEW})
        {
            SCOPED_TRACE(::testing::Message() << "axis " << a << ", length " << length);
            List(a, length);
            engine::RectTransform* item = Item(length - 50.0f);
            const Vector2 before = content->AnchoredPosition();
            const float offset = Offset(*item);
            EXPECT_TRUE(std::isfinite(offset));
            EXPECT_FLOAT_EQ(offset, Position());
            Centre(*item);
            EXPECT_NEAR(content->AnchoredPosition().x, before.x, EPS);
            EXPECT_NEAR(content->AnchoredPosition().y, before.y, EPS);
            scroll->GetGameObject().SetActive(false);
        }
    }
}

TEST_F(UIExtensionTest, AScrollViewWithoutContentKeepsItsPosition)
{
    engine::RectTransform* view = Element("View", nullptr, {VIEW, VIEW});
    auto* bare = view->GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform* item = Element("Item", &view->GetGameObject(), {100, 100});
    EXPECT_FLOAT_EQ(Utils::UIExtension::GetVerticalOffsetToTarget(*bare, *item),
                    bare->VerticalNormalizedPosition());
    Utils::UIExtension::ScrollToCenterHorizontal(*bare, *item);
}

TEST_F(UIExtensionTest, BoundsAreTakenIntoTheTargetsSpace)
{
    engine::RectTransform* frame = Element("Frame", nullptr, {200, 200}, {100, 50});
    frame->SetLocalScale({2.0f, 2.0f, 1.0f});
    engine::RectTransform* source = Element("Source", nullptr, {60, 20}, {130, 70});
    const engine::Bounds b = Utils::UIExtension::TransformBoundsTo(*source, frame->GetTransform());
    EXPECT_NEAR(b.center.x, 15.0f, EPS);
    EXPECT_NEAR(b.center.y, 10.0f, EPS);
    EXPECT_NEAR(b.Size().x, 30.0f, EPS);
    EXPECT_NEAR(b.Size().y, 10.0f, EPS);
}

} // namespace
