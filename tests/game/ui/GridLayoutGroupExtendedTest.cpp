// The grid that aligns a short last line on its own.

#include "game/ui/components/GridLayoutGroupExtended.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

using engine::GridAxis;
using engine::GridConstraint;
using engine::GridCorner;
using engine::TextAnchor;
using engine::Vector2;

// Positions come out of float arithmetic on canvas coordinates, so they are compared within a
// thousandth of a unit.
constexpr float EPS = 1e-3f;

// Builds the same panel with either grid class and remembers its children by panel, so the two
// layouts can be compared child by child.
class GridExtendedTest : public silk::test::UiFixture
{
protected:
    // A 330 x 400 panel whose top-left corner is the canvas centre, with n 10 x 10 children, laid out by a
    // grid of class Grid with 100 x 100 cells, 10 apart, three per line along the axis.
    template <class Grid> Grid* GridWith(int n, GridCorner corner, GridAxis axis, TextAnchor alignment)
    {
        // The running number keeps panel names distinct. Anchors at the centre and a pivot at the
        // top left put the panel's top-left corner on the canvas centre, which CellOf relies on.
        engine::RectTransform* panel = Element("Panel" + std::to_string(panels++), nullptr, {330, 330},
                                               {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1});
        auto* grid = panel->GetGameObject().AddComponent<Grid>();
        // Creates the panel's entry. References into a std::map stay valid when other panels are
        // added later.
        std::vector<engine::RectTransform*>& list = children[panel];
        for (int i = 0; i < n; ++i)
            list.push_back(Element("Child" + std::to_string(i), &panel->GetGameObject(), {10, 10}));
        grid->SetCellSize({100, 100});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(axis == GridAxis::Horizontal ? GridConstraint::FixedColumnCount
                                                         : GridConstraint::FixedRowCount);
        grid->SetConstraintCount(3);
        grid->SetStartCorner(corner);
        grid->SetStartAxis(axis);
        grid->SetChildAlignment(alignment);
        // Lays the grid out at once, after all settings are made, so positions can be read without
        // running a frame.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->OwnRect());
        return grid;
    }

    // A child's top-left corner from its panel's top-left corner, y downwards.
    Vector2 CellOf(engine::LayoutGroup* grid, int i)
    {
        // Corner 1 is the top left. The grid must come from GridWith: for an unknown one the map
        // would make an empty list, and the index would run past its end.
        const auto corners = children[grid->OwnRect()][static_cast<size_t>(i)]->WorldCorners();
        // 540 and 960 are half of the 1080 x 1920 canvas, and y is turned round to grow downwards.
        // A corner at (655, 740) becomes (115, 220).
        return {corners[1].x - 540.0f, 960.0f - corners[1].y};
    }

    int panels = 0;
    std::map<engine::RectTransform*, std::vector<engine::RectTransform*>> children;
};

// The length of lastLine also tells where the last line begins, so it must hold one cell for each
// child of that line.
struct LastLineCase
{
    const char* name;
    int count;
    GridCorner corner;
    GridAxis axis;
    TextAnchor alignment;
    // Cells (x, y of the top-left corner) of the last line's children, in child order.
    std::vector<Vector2> lastLine;
};

// Cells repeat every 110 units, so the third row starts at y 220. A lone child centred in 330 sits
// at (330 - 100) / 2 = 115; two take 210 and start at 60 when centred or 120 when right-aligned. A
// full line takes 320 and leaves 10, hence the 5 in the full-line case; the same 5 turns 220 into
// 225 for the vertically centred rows.
TEST_F(GridExtendedTest, AShortLastLineIsAlignedOnItsOwn)
{
    // The panel is exactly three cells wide and high, so full lines fill it: only a short line can move.
    const LastLineCase cases[] = {
        {"seventh of three per row, centred",
         7,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         TextAnchor::UpperCenter,
         {{115, 220}}},
        {"two left over, centred",
         8,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         TextAnchor::MiddleCenter,
         {{60, 225}, {170, 225}}},
        {"two left over, right-aligned",
         8,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         TextAnchor::UpperRight,
         {{120, 220}, {230, 220}}},
        {"from the right corner the short line fills from its own right",
         8,
         GridCorner::UpperRight,
         GridAxis::Horizontal,
         TextAnchor::UpperCenter,
         {{170, 220}, {60, 220}}},
        {"columns: the short column is centred vertically",
         7,
         GridCorner::UpperLeft,
         GridAxis::Vertical,
         TextAnchor::MiddleLeft,
         {{220, 115}}},
        {"a full last line stays as the standard grid puts it",
         6,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         TextAnchor::UpperCenter,
         {{5, 110}, {115, 110}, {225, 110}}},
        {"a single short line",
         2,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         TextAnchor::UpperCenter,
         {{60, 0}, {170, 0}}},
    };
    for (const LastLineCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* extended = GridWith<GridLayoutGroupExtended>(c.count, c.corner, c.axis, c.alignment);
        // The reference layout, with the same settings on a panel and children of its own, so
        // neither grid moves the other's.
        auto* standard = GridWith<engine::GridLayoutGroup>(c.count, c.corner, c.axis, c.alignment);
        // Eight children with two cells listed give 6: children 0 to 5 are compared with the
        // standard grid, 6 and 7 with the list. With two children in all it is 0, and only the
        // list counts.
        const int lastStart = c.count - static_cast<int>(c.lastLine.size());
        for (int i = 0; i < c.count; ++i)
        {
            const Vector2 cell = CellOf(extended, i);
            if (i < lastStart)
            {
                // Every other child sits exactly where the standard grid puts it.
                EXPECT_NEAR(cell.x, CellOf(standard, i).x, EPS) << "child " << i;
                EXPECT_NEAR(cell.y, CellOf(standard, i).y, EPS) << "child " << i;
                continue;
            }
            const Vector2 expected = c.lastLine[static_cast<size_t>(i - lastStart)];
            EXPECT_NEAR(cell.x, expected.x, EPS) << "child " << i;
            EXPECT_NEAR(cell.y, expected.y, EPS) << "child " << i;
            // The children were made 10 wide, so a width of 100 shows that the grid also sized the
            // ones it moved.
            EXPECT_NEAR(children[extended->OwnRect()][static_cast<size_t>(i)]->Size().x, 100.0f, EPS);
        }
    }
}

TEST_F(GridExtendedTest, TheGridLoadsWithTheStandardGridsFields)
{
    // In scene data the enums are plain numbers: childAlignment 1 must read back as UpperCenter.
    // The type name has to be known to the component registry for the grid to be created.
    tw.LoadSceneText("Grid", R"({"objects": [{"name": "Canvas", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Rows", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [330, 330]}},
          {"type": "GridLayoutGroupExtended", "fields": {
            "cellSize": [100, 100], "spacing": [10, 10], "constraint": 1, "constraintCount": 3, "childAlignment": 1}}
        ]}]}]})");
    auto* grid = tw->FindObjectOfType<GridLayoutGroupExtended>();
    // Stops the test here if the grid was not created, since the lines below use the pointer.
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->CellSize(), Vector2(100, 100));
    EXPECT_EQ(grid->ConstraintCount(), 3);
    EXPECT_EQ(grid->ChildAlignment(), TextAnchor::UpperCenter);
}

} // namespace
