#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using engine::GridAxis;
using engine::GridConstraint;
using engine::GridCorner;
using engine::Vector2;
using silk::test::UiFixture;

constexpr float EPS = 1e-3f;

// A grid whose last line along the start axis is aligned on its own (a short last row centred under the
// full rows): the vertical pass is replaced, the horizontal one kept.
class LastLineGrid final : public engine::GridLayoutGroup
{
    SILK_TYPE(LastLineGrid)

    void SetLayoutVertical() override
    {
        const int count = static_cast<int>(rectChildren.size());
        if (count == 0) return;
        const engine::GridCells cells = CellsFor(count);
        const int remainder = count % cells.cellsPerMainAxis;
        const int lastLine = remainder == 0 ? cells.cellsPerMainAxis : remainder;
        const int firstOfLast = count - lastLine;
        const float lastWidth = lastLine * cellSize.x + (lastLine - 1) * spacing.x;
        const float lastStart = GetStartOffset(0, lastWidth);
        for (int i = 0; i < count; ++i)
        {
            int column = 0;
            int row = 0;
            CellPosition(cells, i, column, row);
            engine::RectTransform& child = *rectChildren[static_cast<size_t>(i)];
            const float startX = i >= firstOfLast ? lastStart : cells.startOffset.x;
            const int columnInLine = i >= firstOfLast ? i - firstOfLast : column;
            SetChildAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * columnInLine, cellSize.x);
            SetChildAlongAxis(child, 1, cells.startOffset.y + (cellSize.y + spacing.y) * row, cellSize.y);
        }
    }
};

class LayoutTest : public UiFixture
{
protected:
    // A 400 x 400 panel whose top-left corner is the canvas centre, with n children.
    template <class Group> Group* PanelWith(int n, Vector2 size = {400, 400})
    {
        engine::RectTransform* panel =
            Element("Panel", nullptr, size, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1});
        auto* group = panel->GetGameObject().AddComponent<Group>();
        for (int i = 0; i < n; ++i)
            children.push_back(Element("Child" + std::to_string(i), &panel->GetGameObject(), {10, 10}));
        return group;
    }

    // A child's top-left corner relative to the panel's top-left corner, y downwards.
    Vector2 CellOf(int i)
    {
        const auto corners = children[static_cast<size_t>(i)]->WorldCorners();
        return {corners[1].x - 540.0f, 960.0f - corners[1].y};
    }

    std::vector<engine::RectTransform*> children;
};

struct GridCase
{
    const char* name;
    GridCorner corner;
    GridAxis axis;
    // Column and row of each of the 7 children.
    int cells[7][2];
};

TEST_F(LayoutTest, GridOfSevenThreePerRowFollowsCornerAndAxis)
{
    const GridCase cases[] = {
        {"upper left, rows",
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        {"upper right, rows",
         GridCorner::UpperRight,
         GridAxis::Horizontal,
         {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}, {2, 2}}},
        {"lower left, rows",
         GridCorner::LowerLeft,
         GridAxis::Horizontal,
         {{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}}},
        {"upper left, columns",
         GridCorner::UpperLeft,
         GridAxis::Vertical,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}},
        {"lower right, columns",
         GridCorner::LowerRight,
         GridAxis::Vertical,
         {{2, 2}, {2, 1}, {2, 0}, {1, 2}, {1, 1}, {1, 0}, {0, 2}}},
    };
    for (const GridCase& c : cases)
    {
        children.clear();
        auto* grid = PanelWith<engine::GridLayoutGroup>(7);
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        grid->SetPadding({20, 0, 30, 0});
        grid->SetConstraint(c.axis == GridAxis::Horizontal ? GridConstraint::FixedColumnCount
                                                           : GridConstraint::FixedRowCount);
        grid->SetConstraintCount(3);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->OwnRect());
        for (int i = 0; i < 7; ++i)
        {
            const Vector2 cell = CellOf(i);
            EXPECT_NEAR(cell.x, 20.0f + 110.0f * c.cells[i][0], EPS) << c.name << " child " << i;
            EXPECT_NEAR(cell.y, 30.0f + 55.0f * c.cells[i][1], EPS) << c.name << " child " << i;
            EXPECT_NEAR(children[static_cast<size_t>(i)]->Size().x, 100.0f, EPS);
        }
        tw->Destroy(&grid->GetGameObject());
        tw.Frame();
    }
}

TEST_F(LayoutTest, FlexibleGridFitsTheWidthAndAlignsTheBlock)
{
    auto* grid = PanelWith<engine::GridLayoutGroup>(7, {350, 400});
    grid->SetCellSize({100, 100});
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->OwnRect());
    // Three cells fit 350 units; the 300-unit block is centred, the short last row starts at the left.
    EXPECT_NEAR(CellOf(0).x, 25.0f, EPS);
    EXPECT_NEAR(CellOf(2).x, 225.0f, EPS);
    EXPECT_NEAR(CellOf(6).x, 25.0f, EPS);
    EXPECT_NEAR(CellOf(6).y, 200.0f, EPS);
    EXPECT_NEAR(grid->PreferredHeight(), 300.0f, EPS);
}

TEST_F(LayoutTest, AReplacedLastLinePassCentresTheShortRow)
{
    auto* grid = PanelWith<LastLineGrid>(7, {330, 400});
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 0});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    tw.Frame();
    // The seventh child sits alone in the middle of its row; full rows keep the block's centring.
    EXPECT_NEAR(CellOf(6).x, 115.0f, EPS);
    EXPECT_NEAR(CellOf(6).y, 200.0f, EPS);
    EXPECT_NEAR(CellOf(3).x, 5.0f, EPS);
    EXPECT_NEAR(CellOf(5).x, 225.0f, EPS);
}

TEST_F(LayoutTest, VerticalGroupStacksAndStretchesChildren)
{
    auto* group = PanelWith<engine::VerticalLayoutGroup>(3, {300, 400});
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5.0f);
    group->SetChildForceExpandHeight(false);
    group->SetChildControlHeight(false);
    children[1]->SetSizeDelta({10, 60});
    tw.Frame();
    EXPECT_NEAR(CellOf(0).y, 20.0f, EPS);
    EXPECT_NEAR(CellOf(1).y, 35.0f, EPS);
    EXPECT_NEAR(CellOf(2).y, 100.0f, EPS);
    // Widths are controlled and stretched to the inner width.
    EXPECT_NEAR(children[2]->Size().x, 280.0f, EPS);
    EXPECT_NEAR(CellOf(2).x, 10.0f, EPS);
    EXPECT_NEAR(group->PreferredHeight(), 20.0f + 10 + 5 + 60 + 5 + 10, EPS);
}

TEST_F(LayoutTest, HorizontalGroupSharesFlexibleSpaceAndAligns)
{
    auto* group = PanelWith<engine::HorizontalLayoutGroup>(2, {300, 100});
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    tw.Frame();
    EXPECT_NEAR(children[0]->Size().x, 150.0f, EPS);
    EXPECT_NEAR(CellOf(1).x, 150.0f, EPS);
    // Heights are kept and centred across the row.
    EXPECT_NEAR(CellOf(0).y, 45.0f, EPS);

    group->SetChildForceExpandWidth(false);
    group->SetChildControlWidth(false);
    group->SetSpacing(20.0f);
    children[0]->SetSizeDelta({10, 10});
    children[1]->SetSizeDelta({10, 10});
    tw.Frame();
    // 10 + 20 + 10 units wide, centred in 300.
    EXPECT_NEAR(CellOf(0).x, 130.0f, EPS);
    EXPECT_NEAR(CellOf(1).x, 160.0f, EPS);
}

TEST_F(LayoutTest, ChangesToTheChildrenLayOutAgain)
{
    auto* group = PanelWith<engine::VerticalLayoutGroup>(3, {300, 400});
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    tw.Frame();
    EXPECT_NEAR(CellOf(2).y, 20.0f, EPS);

    // Switched off: the others close the gap at the end of the frame.
    children[0]->GetGameObject().SetActive(false);
    tw.Frame();
    EXPECT_NEAR(CellOf(2).y, 10.0f, EPS);

    // A new child is placed too.
    engine::RectTransform* added = Element("Added", &group->GetGameObject(), {10, 10});
    tw.Frame();
    const auto corners = added->WorldCorners();
    EXPECT_NEAR(960.0f - corners[1].y, 20.0f, EPS);

    // Moved first among its siblings.
    added->GetTransform().SetSiblingIndex(0);
    tw.Frame();
    EXPECT_NEAR(CellOf(1).y, 10.0f, EPS);

    // A child's size change.
    added->SetSizeDelta({10, 50});
    tw.Frame();
    EXPECT_NEAR(CellOf(1).y, 50.0f, EPS);
}

TEST_F(LayoutTest, SwitchingAGroupOffAndOnRebuildsIt)
{
    auto* group = PanelWith<engine::VerticalLayoutGroup>(2, {300, 400});
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    tw.Frame();
    children[1]->SetAnchoredPosition({999, 999}); // someone moved it by hand
    group->SetEnabled(false);
    group->SetEnabled(true);
    EXPECT_GT(engine::LayoutRebuilder::Of(tw.World()).PendingCount(), 0u);
    tw.Frame();
    EXPECT_NEAR(CellOf(1).y, 10.0f, EPS);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithAListAndIgnoredChildrenStayPut)
{
    auto* group = PanelWith<engine::VerticalLayoutGroup>(4, {300, 10});
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(2.0f);
    auto* fitter = group->GetGameObject().AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::FitMode::PreferredSize);
    auto* ignored = children[3]->GetGameObject().AddComponent<engine::LayoutElement>();
    ignored->SetIgnoreLayout(true);
    children[3]->SetAnchoredPosition({5, 5});
    tw.Frame();
    EXPECT_NEAR(group->OwnRect()->Size().y, 34.0f, EPS);
    EXPECT_NEAR(children[3]->AnchoredPosition().x, 5.0f, EPS);

    // A text's estimated height drives a controlled child.
    group->SetChildControlHeight(true);
    auto* text = children[0]->GetGameObject().AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("two\nlines");
    tw.Frame();
    EXPECT_NEAR(children[0]->Size().y, 40.0f, EPS);
    EXPECT_NEAR(text->PreferredWidth(), 5 * 20 * engine::Text::CHARACTER_WIDTH, EPS);
}

} // namespace
