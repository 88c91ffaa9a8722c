#pragma once
// 消費税申告書: lines (1) to (26) of the consumption-tax return under the
// simplified method, the 2割特例 or the 3割特例, for each rate period of the year and their
// sum, the print file, the e-Tax data, and the tax total handed to the
// journal's input row. Created when opened, destroyed when closed.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/reports/tax_method.h"
#include "core/reports/tax_return.h"
#include "screens/common/program_state.h"
#include "ui/ui.h"

namespace screens {

class TaxReturnScreen : public ui::Form {
  public:
    TaxReturnScreen(ui::Application& app, ProgramState& state);

    // Where the screen goes after closing.
    enum class Leaving { ToMenu, ToJournal };
    // Set by the owner; the row is the journal entry of line (26), if any.
    std::function<void(Leaving, std::optional<morvane::TSwkArray>)> OnLeave;

    ui::Label& titleLabel;         // 消費税の申告書
    ui::Label& headingLabel;       // (8％), (改正前 5％), (合計)
    ui::Label& rateLabel;          // the rates and the deemed purchase ratio used
    ui::Button& firstCalcButton;   // 消費税の計算 / 改正前の計算
    ui::Button& secondCalcButton;  // 改正後の計算
    ui::Button& combinedButton;    // 合計消費税表示
    ui::Button& journalButton;     // 仕訳日記帳へ
    ui::Label& journalNote;
    ui::GroupBox& methodBox;             // 計算の方法
    ui::RadioButton& simplifiedChoice;   // 簡易課税
    ui::RadioButton& twoTenthsChoice;    // 2割特例
    ui::RadioButton& threeTenthsChoice;  // 3割特例
    ui::Label& cheaperLabel;             // which method costs less this year
    ui::GroupBox& printBox;              // 印刷用
    ui::Button& csvButton;               // ＣＳＶ出力
    ui::Button& etaxButton;              // e-Tax
    ui::Button& menuButton;              // メニューへ
    ui::StringGrid& nationalGrid;        // lines (1) to (16)
    ui::StringGrid& localGrid;           // lines (17) to (26)

    // The figures shown now.
    const morvane::TaxLines& Shown() const { return working_; }

  private:
    void Layout();
    void FormShow();
    bool LoadRates();
    void StopShowing(const std::string& message, bool error);
    void Calculate(int tag);
    void CombinedClick();
    void ChooseMethod(morvane::TaxMethod method);
    void ShowRates();
    void CsvClick();
    void EtaxClick();
    void JournalClick();
    void Leave(Leaving where);

    // The cell of a line: its grid and row.
    ui::StringGrid& GridOf(int line);
    int RowOf(int line) const;
    void ShowLines(const morvane::TaxLines& lines);
    void ShowAmount(int line, const std::string& text);
    void Mark(int line, bool on);
    void EnableOutput(bool on);
    ui::CellStyle Style(const ui::StringGrid& grid, int col, int row) const;

    ProgramState& state_;
    std::vector<morvane::TaxRateRow> rates_;
    bool rates_from_user_ = false;
    morvane::TaxMethod method_ = morvane::TaxMethod::Simplified;
    morvane::TaxLines working_;
    std::array<std::optional<morvane::TaxLines>, 2> saved_;
};

}  // namespace screens
