/*
 * Shows a fixed table of forty sample journal rows in a stay-on-top window whose close box is
 * disabled. The constructor lays out the form and wires the page buttons, the wheel and Close; the
 * grid itself is filled on every show. Each example is a CSV line of debit name, debit amount,
 * credit name, credit amount and explanation, placed into the visible columns. Only rows with an
 * amount get a running number, so blank lines and headings stay unnumbered. kRowsInView ties the
 * grid's height to where the end button and the wheel stop.
 */
#include "screens/journal/journal_examples_screen.h"

#include "screens/common/wheel_rows.h"

#include "screens/common/place.h"

#include <string>
#include <vector>

#include "core/books/text_fields.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(254, 238, 220);
constexpr ui::Color kFixedColor = ui::Rgb(222, 254, 227);
// kRowsInView: Body rows visible at once; used for the grid height, the last-page jump and the
// wheel limit.
constexpr int kRowsInView = 13;

// Columns 0, 4 and 7 are left out here; they get width 0 in Layout and only space the visible
// columns apart.
enum Col {
    kNo = 1,
    kKariName = 2,
    kKariKin = 3,
    kKasiName = 5,
    kKasiKin = 6,
    kExplanation = 8,
};

}  // namespace

const std::array<std::string_view, 40>& JournalExamplesScreen::Examples() {
    // Forty lines fill the forty body rows of the 41-row grid; ",,,," gives a blank row, and a
    // text only in the fifth field gives a heading row.
    static const std::array<std::string_view, 40> examples = {
        "普通預金,x,現金,x,銀行に預金した",
        "普通預金,x,賃貸料,x,家賃が口座に振込まれた",
        "現金,x,礼金･権利金･更新料,x,現金で受け取った",
        "普通預金,x,保証金･敷金,x,口座に振込まれた",
        "普通預金,x,事業主借,x,預金利息がついた",
        ",,,,",
        "現金,x,普通預金,x,口座から引き出した(手許現金)",
        "事業主貸,x,普通預金,x,生活費として引き出した",
        "保証金･敷金,x,普通預金,x,敷金を口座から返した",
        "支払手数料,x,普通預金,x,振込手数料を口座から落とした",
        "修繕費,x,普通預金,x,修繕費を口座から落とした",
        "修繕費,x,事業主借,x,修繕費を借りて払った",
        "事業主借,x,現金,x,借りた費用を返した",
        "旅費交通費,x,現金,x,賃貸物件への交通費",
        "消耗品費,x,現金,x,文具を買った",
        "水道光熱費,x,普通預金,x,電気代、水道代を口座から払った",
        ",,,,",
        ",,,,--- 2行続けて記入 例１ ---",
        "借入金,x,普通預金,z,元金(x)分返済 z＝x＋y",
        "借入金利子,y,,,利息(y)分返済",
        ",,,,",
        ",,,,--- 2行続けて記入 例２ ---",
        "普通預金,z,定期預金,x,定期満額(x)、普通へ z＝x＋y",
        ",,事業主借,y,利息(y)分",
        ",,,,",
        "減価償却費,x,建物,x,建物分の償却",
        "減価償却費,x,建物付属設備,x,建物付属設備分の償却",
        "減価償却費,x,構築物,x,構築物分の償却",
        "租税公課,x,普通預金,x,固定資産税などの引き落とし",
        ",,,,",
        "未収金,x,更新料,x,更新料の入金が遅れた",
        "未収賃貸料,x,賃貸料,x,家賃の遅れ",
        "普通預金,x,未収金,x,入金された",
        "普通預金,x,未収賃貸料,x,入金された",
        ",,,,",
        ",,,,--- 12月末に記帳 ---",
        "租税公課,x,未払金,x,最後の固定資産税(翌年の支払分)",
        ",,,,",
        ",,,,--- 翌年支払ったときに記帳 ---",
        "未払金,x,普通預金,x,前年未払いの固定資産税分(翌年記帳)",
    };
    return examples;
}

JournalExamplesScreen::JournalExamplesScreen(ui::Application& app)
    : ui::Form(app, "journalExamples"),
      titleLabel(Add<ui::Label>("titleLabel")),
      firstPageButton(Add<ui::Button>("firstPageButton")),
      lastPageButton(Add<ui::Button>("lastPageButton")),
      exampleGrid(Add<ui::StringGrid>("exampleGrid")),
      noteLabel(Add<ui::Label>("noteLabel")),
      closeButton(Add<ui::Button>("closeButton")) {
    Layout();
    OnShow = [this](ui::Control&) { FormShow(); };
    firstPageButton.OnClick = [this](ui::Control&) { exampleGrid.SetTopRow(1); };
    lastPageButton.OnClick = [this](ui::Control&) {
        // Scrolling happens only when the rows do not all fit: 41 - 13 = 28 puts rows 28 to 40 in
        // view, the last one at the bottom.
        if (exampleGrid.RowCount() - 1 > kRowsInView)
            exampleGrid.SetTopRow(exampleGrid.RowCount() - kRowsInView);
    };
    exampleGrid.OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
        GridWheel(notches, handled);
    };
    // With the close box disabled, this button is the way out of the modal window.
    closeButton.OnClick = [this](ui::Control&) { SetModalResult(ui::ModalResult::Ok); };
}

void JournalExamplesScreen::Layout() {
    SetCaption("仕訳の例(Morvane)");
    SetColor(kFormColor);
    SetBorderStyle(ui::BorderStyle::Single);
    SetCloseBoxEnabled(false);
    SetStayOnTop(true);
    Place(titleLabel, "仕訳例：", 10, 10, 60, 16);
    titleLabel.SetBold(true);
    Place(firstPageButton, "先頭", 80, 6, 44, 24);
    Place(lastPageButton, "末尾", 126, 6, 44, 24);
    for (ui::Button* b : {&firstPageButton, &lastPageButton}) b->SetStyle(ui::ButtonStyle::Speed);
    ui::StringGrid& g = exampleGrid;
    g.SetSize(9, 41);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetDefaultRowHeight(18);
    // The header row is taller so that the two-line amount headings fit.
    g.SetRowHeight(0, 37);
    g.SetColWidths({0, 23, 81, 21, 0, 127, 21, 0, 225});
    g.SetScrollBars(ui::ScrollBars::Vertical);
    g.SetFixedColor(kFixedColor);
    g.SetParkOnExit(true);
    // The visible widths 23+81+21+127+21+225 = 498, plus one pixel of grid line each, give 504, to
    // which the border and the scroll bar are added; the zero-width columns are not counted.
    int width = 4 + ui::kScrollBarThickness;
    for (int w : {23, 81, 21, 127, 21, 225}) width += w + 1;
    // The height is 4 + 38 for the header (37 plus a line) + 13*19 for the body rows (18 plus a
    // line) + 2 = 291 pixels, so exactly kRowsInView rows show.
    g.SetBounds(10, 34, width, 4 + 38 + kRowsInView * 19 + 2);
    g.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState&) {
        return DrawCell(col, row);
    };
    const int below = g.Top() + g.Height() + 6;
    Place(noteLabel, "", 10, below, width, 32);
    Place(closeButton, "閉じる", g.Left() + width - 80, below + 36, 80, 28);
    SetWidth(2 * g.Left() + width);
    // The title's top offset is added below the close button, giving the same margin at the bottom
    // as at the top.
    SetHeight(titleLabel.Top() + closeButton.Top() + closeButton.Height());
}

void JournalExamplesScreen::FormShow() {
    // The window is put back at the same position every time it is shown.
    SetLeft(450);
    SetTop(225);
    ui::StringGrid& g = exampleGrid;
    ui::UpdateBlock block(g);
    g.SetRowCells(0, {"", "No", "借方名", "金\n\r額", "", "貸方名", "金\n\r額", "", " 説明"});
    int number = 0;
    const auto& examples = Examples();
    for (int k = 1; k <= static_cast<int>(examples.size()); ++k) {
        const std::vector<std::string> fields = morvane::SplitCsvFields(examples[k - 1]);
        const int cols[] = {kKariName, kKariKin, kKasiName, kKasiKin, kExplanation};
        for (int f = 0; f < 5; ++f)
            g.SetCell(cols[f], k, morvane::Trim(morvane::FieldAt(fields, f + 1)));
        const bool amount = !g.Cell(kKariKin, k).empty() || !g.Cell(kKasiKin, k).empty();
        // The first five examples get 1 to 5, the ",,,," line gets no number, and the next example
        // with an amount gets 6.
        g.SetCell(kNo, k, amount ? std::to_string(++number) : "");
    }
    noteLabel.SetCaption(
        "標準の勘定科目を使った主な例です。科目の追加や変更をしたときは、それに\n"
        "応じた科目を使います。");
    g.SetTopRow(1);
    g.ParkSelection();
}

ui::CellStyle JournalExamplesScreen::DrawCell(int col, int row) const {
    ui::CellStyle style;
    if (row == 0) {
        // In the header only the explanation is left-aligned; the amount headings are drawn on
        // several lines because their text holds a line break.
        style.align = col == kExplanation ? ui::Alignment::Left : ui::Alignment::Center;
        style.multiLine = col == kKariKin || col == kKasiKin;
        return style;
    }
    if (col == kKariKin || col == kKasiKin)
        style.align = ui::Alignment::Center;
    if (col == kKariName || col == kKasiName || col == kExplanation)
        style.family = ui::FontFamily::Proportional;
    return style;
}

void JournalExamplesScreen::GridWheel(int notches, bool& handled) {
    handled = true;
    ui::StringGrid& g = exampleGrid;
    // When every row fits there is nothing to scroll, but the wheel is still marked as handled.
    if (g.RowCount() <= kRowsInView + 1)
        return;
    // The top row can go no further than RowCount - kRowsInView, that is 28, the same stop as the
    // end button.
    WheelRows(g, notches, g.RowCount() - kRowsInView);
}

}  // namespace screens
