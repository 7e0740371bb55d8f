/*
 * Checks where rectangles end up on a 1080 by 1920 screen, first from anchors, pivots and offsets
 * alone, then under the grid, row and column layout groups. Each layout test builds a parent with
 * children, sets the group's fields and calls LayoutRebuilder::ForceRebuildLayoutImmediate before
 * it reads ScreenRect, because the checks run without waiting for a frame. Screen rectangles start
 * at their lower-left corner with y growing upwards, so positions counted from the top are
 * subtracted from yMax.
 */
#include "UiFixture.h"
#include "common/RectExtensions.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {
// Allows a hundredth of a pixel for float rounding in the anchor and scale arithmetic.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}
}  // namespace

TEST_F(UiTest, InsetsFromAnchorsPlaceTheRectangle) {
    RectTransform* panel = MakeRect("Panel", {0.5f, 0.5f}, {0, 0}, {100, 100});
    panel->Stretch();
    // Insets count inwards from the parent's edges, while offsets are signed distances from the
    // anchors. Left and bottom therefore keep their sign in offsetMin, and right 20 and top 30
    // turn into -20 and -30 in offsetMax.
    RectExtensions::SetLeft(panel, 10);
    RectExtensions::SetRight(panel, 20);
    RectExtensions::SetTop(panel, 30);
    RectExtensions::SetBottom(panel, 40);
    ExpectRect(panel->ScreenRect(), 10, 40, 1080 - 30, 1920 - 70);
    EXPECT_EQ(panel->offsetMin(), Vec2(10, 40));
    EXPECT_EQ(panel->offsetMax(), Vec2(-20, -30));

    // A child of the panel anchored at its upper-right corner.
    RectTransform* badge = MakeRect("Badge", {1, 1}, {-5, -5}, {100, 50}, panel->transform());
    // The panel's upper-right corner is at (1060, 1890). The badge's own upper-right corner sits 5
    // units inside it, at (1055, 1885), so its x is 1055 - 100 = 955 and its y is 1885 - 50 =
    // 1835.
    ExpectRect(badge->ScreenRect(), 1060 - 105, 1890 - 55, 100, 50);
}

TEST_F(UiTest, MovingOneCornerKeepsTheOther) {
    RectTransform* r = MakeRect("R", {0.2f, 0.3f}, {15, -25}, {200, 120});
    // An off-centre pivot that differs per axis makes the setters correct both size and position;
    // a mistake hidden by a centred pivot, or by swapped axes, would show.
    r->pivot = {0.25f, 0.75f};
    Vec2 max = r->offsetMax();
    r->SetOffsetMin({-40, -70});
    EXPECT_EQ(r->offsetMin(), Vec2(-40, -70));
    EXPECT_NEAR(r->offsetMax().x, max.x, 1e-4f);
    EXPECT_NEAR(r->offsetMax().y, max.y, 1e-4f);
    Rect before = r->ScreenRect();
    r->SetOffsetMax({60, 90});
    EXPECT_NEAR(r->ScreenRect().x, before.x, 1e-3f);
    EXPECT_NEAR(r->ScreenRect().y, before.y, 1e-3f);
    // The anchor is at 0.2 x 1080 = 216 pixels, so the right edge lands at 276.
    EXPECT_NEAR(r->ScreenRect().xMax(), 0.2f * 1080 + 60, 1e-3f);
}

TEST_F(UiTest, CanvasScaleMakesUnitsOfTheReferenceResolution) {
    canvas->scaleFactor = 0.5f;
    RectTransform* r = MakeRect("R", {1, 0}, {-10, 10}, {100, 100});
    // The canvas is 2160 x 3840 units; 100 units are 50 pixels.
    ExpectRect(r->ScreenRect(), 1080 - 5 - 50, 5, 50, 50);
    // Local coordinates start at the pivot, here the lower-right corner, which the scaled offset
    // of 10 units puts 5 pixels in from the screen edge.
    EXPECT_NEAR(r->ScreenToLocal({1080 - 5, 5}).x, 0, 1e-4f);
}

TEST_F(UiTest, GridPlacesCellsFromItsStartCorner) {
    RectTransform* box = MakeRect("Grid", {0, 1}, {0, 0}, {500, 500});
    auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->padding = {5, 5, 7, 7};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect("Cell", {0.5f, 0.5f}, {0, 0}, {1, 1}, box->transform()));
    MakeRect("Hidden", {0.5f, 0.5f}, {0, 0}, {1, 1}, box->transform())->gameObject()->SetActive(false);

    // Pairs a start corner and fill direction with the column and row expected for one cell. Five
    // cells in three columns make two rows. Filling by rows puts index 4 at column 4 % 3 = 1, row
    // 4 / 3 = 1; filling by columns puts index 3 at column 3 / 2 = 1, row 3 % 2 = 1.
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        int index, column, row;  // row 0 is the top one
    };
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, 0, 0, 0},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, 4, 1, 1},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, 0, 2, 0},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal, 0, 0, 1},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, 3, 1, 1},
    };
    Rect area = box->ScreenRect();
    for (const Case& c : cases) {
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        // The corner and axis changed since the last pass, so the cells still hold their old
        // places until this call.
        LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        Rect r = cells[c.index]->ScreenRect();
        SCOPED_TRACE(testing::Message() << "corner " << static_cast<int>(c.corner) << " index " << c.index);
        // One column step is 100 + 10 = 110 and one row step is 80 + 20 = 100. The final 80 goes
        // from the cell's top edge to its lower one, where the rectangle starts.
        ExpectRect(r, area.x + 5 + 110 * c.column, area.yMax() - 7 - 100 * c.row - 80, 100, 80);
    }
    // Axis 1 is the vertical one; the two rows need 194 units.
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 7 + 7 + 80 * 2 + 20);
}

TEST_F(UiTest, RowAlignsAndExpandsItsChildren) {
    RectTransform* box = MakeRect("Row", {0, 0}, {0, 0}, {600, 100});
    box->pivot = {0, 0};
    auto* row = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->padding.left = 20;
    row->spacing = 10;
    // Controlled width takes the preferred 100 in place of the item's own 50. Height is not
    // controlled, so 40 stays and centring gives (100 - 40) / 2 = 30.
    row->childControlWidth = true;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleCenter;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) {
        RectTransform* r = MakeRect("Item", {0.5f, 0.5f}, {0, 0}, {50, 40}, box->transform());
        r->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 100;
        items.push_back(r);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // 340 with the padding (20 + 3 x 100 + 2 x 10): 260 spare, half of it before the row.
    for (int i = 0; i < 3; ++i) ExpectRect(items[i]->ScreenRect(), 20 + 130 + 110 * i, 30, 100, 40);

    // A flexible child takes the space that is left.
    items[1]->GetComponent<LayoutElement>()->flexibleWidth = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // The middle item grows from 100 by the 260 spare units to 360, which leaves nothing for the
    // alignment to share out.
    EXPECT_NEAR(items[1]->ScreenRect().width, 600 - 20 - 200 - 20, 0.01f);
    EXPECT_NEAR(items[2]->ScreenRect().xMax(), 600, 0.01f);
}

TEST_F(UiTest, ColumnStacksFromTheTopAndSkipsInactiveChildren) {
    RectTransform* box = MakeRect("Column", {0, 1}, {0, 0}, {300, 1000});
    auto* col = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    col->spacing = 5;
    col->padding.top = 10;
    // Without this the spare height would be shared among the children, and they would not sit
    // directly below one another.
    col->childForceExpandHeight = false;
    col->childControlWidth = true;
    RectTransform* a = MakeRect("A", {0.5f, 0.5f}, {0, 0}, {10, 50}, box->transform());
    RectTransform* hidden = MakeRect("Hidden", {0.5f, 0.5f}, {0, 0}, {10, 70}, box->transform());
    RectTransform* b = MakeRect("B", {0.5f, 0.5f}, {0, 0}, {10, 30}, box->transform());
    hidden->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    float top = box->ScreenRect().yMax();
    ExpectRect(a->ScreenRect(), 0, top - 10 - 50, 300, 50);
    // Counting the hidden child would push this one down by another 75 units, its height of 70
    // plus one spacing.
    ExpectRect(b->ScreenRect(), 0, top - 10 - 50 - 5 - 30, 300, 30);
}
