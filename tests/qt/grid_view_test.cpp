// The grid: cells and styles painted from the model, frozen fixed row and
// column, hidden columns, scrolling by the wheel and the scroll bar, and no
// work for the rows out of view.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include "qt/grid_view.h"
#include "support/qt_driver.h"
#include "support/test_forms.h"

namespace qt::testing {
namespace {

class GridViewTest : public ::testing::Test {
  protected:
    void Open(int rows) {
        form = std::make_unique<GridForm>(app, rows);
        form->grid.OnDrawCell = [this](ui::StringGrid& g, int col, int row, const ui::CellState&) {
            ++styled;
            ui::CellStyle s;
            if (col == 3)
                s.align = ui::Alignment::Right;
            if (col == 3 && g.Cell(col, row).starts_with("-"))
                s.text = ui::colors::Red;
            if (col == 4 && row == 2)
                s.background = ui::colors::Yellow;
            return s;
        };
        ASSERT_TRUE(ShowExposed(app, *form));
        view = static_cast<GridView*>(WindowOf(app, *form)->ViewOf(form->grid));
    }
    QTableView& Table() { return view->Table(); }
    // The table cell of a grid cell in view, in viewport pixels.
    QRect CellRect(int col, int row) {
        return Table().visualRect(Table().model()->index(row - 1, col - 1));
    }
    void Wheel(int angle) {
        QWidget* vp = Table().viewport();
        SendWheel(*vp, QPointF(vp->width() / 2.0, vp->height() / 2.0), angle);
    }
    int TopRowInView() { return Table().indexAt(QPoint(4, 2)).row() + 1; }

    QtApplication app;
    std::unique_ptr<GridForm> form;
    GridView* view = nullptr;
    int styled = 0;
};

TEST_F(GridViewTest, CellsHiddenColumnsAndFrozenHeaders) {
    Open(50);
    EXPECT_EQ(Table().model()->rowCount(), 49);
    EXPECT_EQ(Table().model()->columnCount(), 4);
    EXPECT_EQ(Table().model()->index(0, 0).data().toString(), "4/2");
    EXPECT_TRUE(Table().isColumnHidden(1));  // grid column 2 has width 0
    EXPECT_FALSE(Table().isColumnHidden(2));
    EXPECT_TRUE(Table().horizontalHeader()->isVisible());
    EXPECT_EQ(Table().horizontalHeader()->height(), 25);  // row height and grid line
    EXPECT_TRUE(Table().verticalHeader()->isVisible());
    EXPECT_EQ(Table().verticalHeader()->width(), 41);
    EXPECT_EQ(Table().columnWidth(0), 81);
    EXPECT_EQ(Table().rowHeight(0), 25);
    // The fixed row in the fixed colour, its text in black.
    const QImage header = Table().horizontalHeader()->grab().toImage();
    EXPECT_EQ(Hex(header.pixelColor(70, 3)), "#f0f0f0");
    int dark = 0;
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 24; ++y) dark += header.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 10);  // 日付
}

TEST_F(GridViewTest, StylesFromTheModelArePainted) {
    Open(50);
    const QImage image = Table().viewport()->grab().toImage();
    EXPECT_EQ(Hex(image.pixelColor(CellRect(4, 2).center())), "#ffff00");
    EXPECT_EQ(Hex(image.pixelColor(CellRect(4, 3).center())), "#ffffff");
    auto redPixels = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80;
        return n;
    };
    EXPECT_GT(redPixels(CellRect(3, 1)), 10);  // -1,000 in red
    EXPECT_EQ(redPixels(CellRect(3, 2)), 0);   // 2,000 in black
    // Right-aligned: the text ends near the right edge of its cell.
    const QRect amount = CellRect(3, 1);
    EXPECT_GT(redPixels(amount.adjusted(amount.width() / 2, 0, 0, 0)), 10);
    EXPECT_EQ(redPixels(amount.adjusted(0, 0, -amount.width() / 2, 0)), 0);
}

TEST_F(GridViewTest, TheSelectionIsPaintedFromRowAndCol) {
    Open(50);
    QTest::mouseClick(Table().viewport(), Qt::LeftButton, Qt::NoModifier, CellRect(4, 3).center());
    EXPECT_EQ(form->grid.Row(), 3);
    EXPECT_EQ(form->grid.Col(), 4);
    QTest::keyClick(WindowOf(app, *form)->focusWidget(), Qt::Key_Down);
    EXPECT_EQ(form->grid.Row(), 4);
    const QImage image = Table().viewport()->grab().toImage();
    // The cell's left edge, outside the focus frame drawn within the cursor cell.
    const QPoint inside(0, CellRect(4, 4).height() / 2);
    EXPECT_EQ(Hex(image.pixelColor(CellRect(4, 4).topLeft() + inside)), "#0078d7");
    EXPECT_EQ(Hex(image.pixelColor(CellRect(4, 3).topLeft() + inside)), "#ffffff");
}

TEST_F(GridViewTest, ARightClickOnACellReachesOnMouseUpWithItsModifiers) {
    Open(50);
    std::vector<ui::MouseInfo> ups;
    form->grid.OnMouseUp = [&](ui::Control&, const ui::MouseInfo& m) { ups.push_back(m); };
    QTest::mouseClick(Table().viewport(), Qt::RightButton, Qt::ControlModifier,
                      CellRect(3, 5).center());
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].button, ui::MouseButton::Right);
    EXPECT_EQ(ups[0].mods, ui::Ctrl);
    EXPECT_EQ(ups[0].col, 3);
    EXPECT_EQ(ups[0].row, 5);
    EXPECT_EQ(form->grid.Row(), 1);  // a right click does not select
}

TEST_F(GridViewTest, TheWheelScrollsOneRowPerNotchAndTheFixedRowStays) {
    Open(200);
    EXPECT_EQ(form->grid.TopRow(), 1);
    Wheel(-120);
    EXPECT_EQ(form->grid.TopRow(), 2);
    EXPECT_EQ(TopRowInView(), 2);
    Wheel(-360);
    EXPECT_EQ(form->grid.TopRow(), 5);
    EXPECT_EQ(TopRowInView(), 5);
    Wheel(-60);  // half a notch waits for the other half
    EXPECT_EQ(form->grid.TopRow(), 5);
    Wheel(-60);
    EXPECT_EQ(form->grid.TopRow(), 6);
    Wheel(240);
    EXPECT_EQ(form->grid.TopRow(), 4);
    EXPECT_TRUE(Table().horizontalHeader()->isVisible());
    EXPECT_LT(Table().horizontalHeader()->geometry().bottom(),
              Table().viewport()->geometry().top());
}

TEST_F(GridViewTest, TopRowFollowsTheScrollBarAndTheModel) {
    Open(200);
    Table().verticalScrollBar()->setValue(30);  // what dragging the bar does
    EXPECT_EQ(form->grid.TopRow(), 31);
    form->grid.SetTopRow(120);
    EXPECT_EQ(Table().verticalScrollBar()->value(), 119);
    EXPECT_EQ(TopRowInView(), 120);
    form->grid.SetSelection(1, 190);  // out of view: the model scrolls to it
    EXPECT_EQ(TopRowInView(), form->grid.TopRow());
}

TEST_F(GridViewTest, OnlyRowsInViewArePaintedWhateverTheRowCount) {
    Open(10000);
    const int cells_in_view = (Table().viewport()->height() / 25 + 2) * 5;
    styled = 0;
    WindowOf(app, *form)->grab();
    EXPECT_GT(styled, 0);
    EXPECT_LT(styled, 2 * cells_in_view);
    // A change out of view paints nothing more than the rows in view.
    styled = 0;
    form->grid.SetCell(4, 9000, "changed");
    form->grid.SetRowCount(9999);
    WindowOf(app, *form)->grab();
    EXPECT_LT(styled, 2 * cells_in_view);
    form->grid.SetTopRow(9000);
    EXPECT_EQ(TopRowInView(), 9000);
    EXPECT_EQ(Table().model()->index(8999, 3).data().toString(), "changed");
}

}  // namespace
}  // namespace qt::testing
