#pragma once
// Views of the text entries: edits (with the caption of a labelled edit),
// combo boxes and memos. Keys never reach these widgets' own editing: the
// model edits, the view shows its text and selection.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "qt/control_view.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/memo.h"

namespace qt {

class EditView : public TypedView<ui::Edit, QLineEdit> {
  public:
    EditView(ui::Edit& edit, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;

  private:
    void PlaceLabel();

    QLabel* label_;
};

class ComboBoxView : public TypedView<ui::ComboBox, QComboBox> {
  public:
    ComboBoxView(ui::ComboBox& box, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;

  private:
    void ShowChoice();
};

class MemoView : public TypedView<ui::Memo, QPlainTextEdit> {
  public:
    MemoView(ui::Memo& memo, QWidget* parent);

  protected:
    void UpdateOwn(ui::Changes what) override;

  private:
    void ShowText();
    void ShowSelection();
    void SendSelection();
};

}  // namespace qt
