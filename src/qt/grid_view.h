#pragma once
// A StringGrid as a table view. Cells are painted from the model's cell styles;
// the first fixed row and column are frozen headers; columns of width 0 are
// hidden; the scroll position follows TopRow both ways. Only rows in view are
// painted, and a change of the model costs one notification, whatever the rows.

#include <QAbstractButton>

#include "qt/control_view.h"
#include "qt/grid_model.h"
#include "qt/grid_parts.h"

namespace qt {

class GridView : public TypedView<ui::StringGrid, GridTable> {
  public:
    GridView(ui::StringGrid& grid, QWidget* parent);

    std::optional<GridCell> CellAt(const QWidget& target, QPoint pos) const override;
    bool OwnsMouse() const override { return true; }
    GridTable& Table() const { return *widget_; }
    void Detach() override;

  protected:
    void UpdateOwn(ui::Changes what) override;

  private:
    void ApplyLayout();
    void ApplySizes();
    void ApplyScroll();
    void Repaint();
    void UserScrolled(int value);

    GridModel cells_;
    FixedHeader* top_;
    FixedHeader* left_;
    QAbstractButton* corner_;
    bool scrolling_ = false;  // the view is putting the model's scroll position in place
};

}  // namespace qt
