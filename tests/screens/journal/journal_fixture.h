#pragma once
// A journal screen on a small chart of 2016, driven as a person does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/books/encoding.h"
#include "core/books/text_fields.h"
#include "core/engine/posting.h"
#include "core/support/test_support.h"
#include "screens/common/dialog_messages.h"
#include "screens/journal/journal_columns.h"
#include "screens/journal/journal_screen.h"
#include "screens/journal/reason_prompt.h"
#include "screens/journal/zan_box.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens::testing {

using namespace ui::testing;
using morvane::testing::Row;

using namespace journal_list;

class JournalTest : public ::testing::Test {
  protected:
    JournalTest() {
        const std::string dataRoot = root.File("ZEMTARw");
        state.books = morvane::testing::MakeYearBooks(dataRoot, "2016");
        state.app.DataRoot = dataRoot;
        morvane::testing::SetChart(state.books, Chart());
        app.SetTextWidth([](std::string_view s) { return morvane::Cp932Length(s); });
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }

    // 100 現金 (opening 500,000), 110 普通預金 with 111 and 1111 below it,
    // 290 without a name, 700 賃貸料, 740 租税公課, 750 損害保険料.
    static std::vector<morvane::TCtrlArray> Chart() {
        using morvane::testing::Account;
        std::vector<morvane::TCtrlArray> chart = {
            Account("100", "現　金"),     Account("110", "普通預金"),
            Account("111", "みなと銀行"), Account("1111", "みなと銀行（別口）"),
            Account("290", ""),           Account("700", "賃貸料"),
            Account("740", "租税公課"),   Account("750", "損害保険料")};
        chart[0].KisyuZanF = 500000;
        return chart;
    }

    morvane::Books& books() { return state.books; }
    int Index(const std::string& code) const {
        for (int i = 0; i < state.books.CtrlCount; ++i)
            if (morvane::Trim(state.books.CtrlArray[i].Code) == code)
                return i;
        ADD_FAILURE() << "no account " << code;
        return 0;
    }
    morvane::Extended Debit(const std::string& code) const {
        return state.books.CtrlArray[Index(code)].TotKin[0][0];
    }
    morvane::Extended Credit(const std::string& code) const {
        return state.books.CtrlArray[Index(code)].TotKin[0][1];
    }
    int Uses(const std::string& code) const { return state.books.CtrlArray[Index(code)].CnoUseSu; }

    // The journal as it was saved: rows numbered and posted into the totals.
    void SetRows(std::vector<morvane::TSwkArray> rows) {
        morvane::testing::SetJournal(state.books, std::move(rows));
        morvane::testing::RecordingMessages quiet;
        for (int i = 0; i < state.books.SwkCount; ++i)
            morvane::PostSwkRow(state.books, quiet, morvane::Sign::Plus, morvane::Area::Period(0),
                                morvane::Count::UseCounts, i);
    }
    // n rows dated monDay: debit 100 / credit 700, 1,000 each (no balance goes negative).
    static std::vector<morvane::TSwkArray> Rows(int n, const std::string& monDay = "04/01") {
        std::vector<morvane::TSwkArray> rows;
        for (int i = 0; i < n; ++i) rows.push_back(Row(monDay, "100", "1,000", "700", "1,000"));
        return rows;
    }

    // Rows(n) with the descriptions "row1" .. "rowN".
    static std::vector<morvane::TSwkArray> DescribedRows(int n) {
        std::vector<morvane::TSwkArray> rows = Rows(n);
        for (int i = 0; i < n; ++i) rows[i].Comnt = "row" + std::to_string(i + 1);
        return rows;
    }

    // The year is opened: the list is filled and the screen shown after a reset.
    void Open() {
        state.app.SwkScreenReset = 1;
        screen.YearOpened();
        screen.Show();
    }

    // Types into the focused field over what it holds, then Enter.
    void EnterText(ui::Edit& field, const std::string& text) {
        field.SelectAll();
        Type(field, text);
        PressEnter(field);
    }
    void Retype(ui::Edit& field, const std::string& text) {
        field.SelectAll();
        Type(field, text);
    }

    // The input row filled without Enter, as by a user who clicks the action button at once.
    void FillInput(const std::string& monDay, const std::string& kari, const std::string& kariKin,
                   const std::string& kasi, const std::string& kasiKin) {
        screen.monthDay.SetText(monDay);
        screen.debitCode.SetText(kari);
        screen.debitAmount.SetText(kariKin);
        screen.creditCode.SetText(kasi);
        screen.creditAmount.SetText(kasiKin);
    }

    // A dated two-sided row entered field by field under the chosen action.
    void EnterRow(const std::string& monDay, const std::string& kari, const std::string& amount,
                  const std::string& kasi, const std::string& comnt) {
        EnterText(screen.voucherNumber, "");
        EnterText(screen.monthDay, monDay);
        EnterText(screen.debitCode, kari);
        EnterText(screen.debitAmount, amount);
        EnterText(screen.creditCode, kasi);
        EnterText(screen.creditAmount, "");
        EnterText(screen.description, comnt);
    }

    // The action button, its question answered.
    static constexpr const char* kCorrect = "本当に訂正していいのですか";
    static constexpr const char* kDelete = "本当に削除していいのですか";
    void ClickAction(const char* question, ui::Answer answer) {
        app.Dialogs().ExpectConfirm(question, answer);
        Click(screen.actionButton);
    }

    // 申告済みにする, answered Yes.
    static constexpr const char* kFiledQuestion =
        "この年分を申告済みにしますか\n以後の仕訳の変更には理由の入力が必要です";
    void MarkFiled() {
        app.Dialogs().ExpectConfirm(kFiledQuestion, ui::Answer::Yes);
        Click(screen.filedButton);
    }
    // The reason asked before a change after filing: typed, then ＯＫ or キャンセル.
    void ExpectReason(const std::string& text, bool ok = true) {
        app.ExpectModal("changeReason", [text, ok](ui::Form& form) {
            auto& prompt = dynamic_cast<ReasonPrompt&>(form);
            Type(prompt.reasonEdit, text);
            Click(ok ? prompt.okButton : prompt.cancelButton);
        });
    }

    std::string Cell(int col, int row) { return screen.journalList.Cell(col, row); }
    std::vector<std::string> SerNos() const {
        std::vector<std::string> out;
        for (int i = 0; i < state.books.SwkCount; ++i) out.push_back(state.books.SwkArray[i].SerNo);
        return out;
    }
    std::vector<std::string> ListColumn(int col) {
        std::vector<std::string> out;
        for (int r = 1; r <= state.books.SwkCount; ++r) out.push_back(Cell(col, r));
        return out;
    }
    const ui::Control* Focused() const { return screen.Focused(); }

    morvane::testing::TempDir root;
    TestApplication app;
    ProgramState state;
    JournalScreen screen{app, state};
};

}  // namespace screens::testing
