#pragma once
// 仕訳の例: a read-only table of the usual bookings of a landlord, written with
// the standard chart's names. Modal; created for each showing.

#include <array>
#include <string_view>

#include "ui/ui.h"

namespace screens {

class JournalExamplesScreen : public ui::Form {
  public:
    explicit JournalExamplesScreen(ui::Application& app);

    // The examples: debit name, debit symbol, credit name, credit symbol,
    // explanation. Four commas alone make a spacer, an explanation alone a heading.
    static const std::array<std::string_view, 40>& Examples();

    ui::Label& titleLabel;  // 仕訳例：
    ui::Button& firstPageButton;
    ui::Button& lastPageButton;
    ui::StringGrid& exampleGrid;
    ui::Label& noteLabel;
    ui::Button& closeButton;

  private:
    void Layout();
    void FormShow();
    void GridWheel(int notches, bool& handled);
    ui::CellStyle DrawCell(int col, int row) const;
};

}  // namespace screens
