#pragma once
// 家賃台帳: tenants down, months across, each cell the rent received over the
// rent due, coloured by its state; the arrears up to the chosen month; the
// journal rows behind a clicked cell; the tenant list's month marks filled on
// request and "011 家賃台帳.txt". Created when opened, destroyed when closed; it
// follows the journal while it is open.

#include <functional>
#include <memory>
#include <string>

#include "core/reports/rent_roll.h"
#include "screens/common/change_listener.h"
#include "screens/common/program_state.h"
#include "screens/common/report_grid_view.h"
#include "ui/ui.h"

namespace screens {

inline constexpr const char* kRentMarksQuestion =
    "賃借人設定の月経過の欄に家賃台帳の入金を記入します\nよろしいですか";
// What 経過欄に記入 did: the tenants written and the month the roll was made to.
inline std::string RentMarksDone(int tenants, const std::string& month) {
    return "賃借人 " + std::to_string(tenants) + " 人の月経過の欄に、" + month +
           "分までの入金を記入しました\n賃借人設定で見られます";
}

class RentRollScreen : public ui::Form {
  public:
    RentRollScreen(ui::Application& app, ProgramState& state);

    // Set by the owner: メニューへ was pressed and the screen closed.
    std::function<void()> OnLeave;
    // Set by the owner: 仕訳日記帳 shows the journal beside the roll.
    std::function<void()> ShowJournal;
    // Set by the owner when the program can print: the statement PDF with the roll
    // after its pages (the button stays disabled without it).
    std::function<void()> PrintStatementPdf;

    const morvane::RentRoll& Roll() const { return roll_; }

    ui::Label& titleLabel;
    ui::Label& monthCaption;  // 何月分まで：
    ui::ComboBox& monthBox;   // 1月 .. 12月
    ui::Label& cellHelp;      // 上段 入金 / 下段 予定
    ui::Panel& paidLegend;
    ui::Panel& partlyLegend;
    ui::Panel& unpaidLegend;
    ui::Panel& notDueLegend;
    ui::StringGrid& rollGrid;
    ui::Label& receiptLabel;  // whose month the rows below are
    ui::StringGrid& receiptGrid;
    ui::Button& marksButton;  // 経過欄に記入
    ui::GroupBox& printBox;   // 印刷用
    ui::Button& csvButton;    // ＣＳＶ出力
    ui::Button& pdfButton;    // 決算書ＰＤＦ＋台帳
    ui::Button& journalButton;
    ui::Button& menuButton;  // メニューへ

  private:
    void Layout();
    void PlaceLegends(int top);
    void FormShow();
    void Refresh();
    void ShowReceipts(int tenant, int month);
    void CellClicked(int col, int row);
    void MarksClick();
    void CsvClick();
    void Leave();
    ui::CellStyle Style(int col, int row, bool selected) const;
    ui::CellStyle ReceiptStyle(int col, int row) const;

    ProgramState& state_;
    ReportGridView view_;
    morvane::RentCarry carry_;
    morvane::RentRoll roll_;
    int shownTenant_ = -1, shownMonth_ = -1;  // the cell listed below
    std::unique_ptr<ChangeListener> listener_;
};

}  // namespace screens
