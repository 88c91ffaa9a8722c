// 銀行明細の取込: the bank account, the file and its columns, and the reading.

#include <array>

#include "core/bank/bank_rules.h"
#include "core/bank/column_choices.h"
#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "screens/common/entry_checks.h"
#include "screens/journal/bank_import_screen.h"

namespace screens {

namespace {

std::array<int*, 6> Slots(morvane::ColumnMap& m) {
    return {&m.headerLine, &m.date, &m.text, &m.out, &m.in, &m.amount};
}

}  // namespace

void BankImportScreen::OnBrowseClick() {
    if (const auto path =
            App().ChooseFileToOpen("銀行明細のファイル", "CSV (*.csv *.txt);;すべて (*)"))
        fileName.SetText(*path);
}

// The bank account: a code of the chart (an account with sub-accounts when the
// user says so).
bool BankImportScreen::AccountChecked() {
    const morvane::CodeLookup found = morvane::LookupCodeName(books_, accountCode.Text());
    if (found.kind == morvane::LookupKind::EmptyCode) {
        App().dialogs().Info("口座の科目ｺｰﾄﾞを入れてください");
        FocusControl(accountCode);
        return false;
    }
    if (!AccountAcceptedOnSide(App().dialogs(), "口座の", found)) {
        FocusControl(accountCode);
        return false;
    }
    accountName.SetText(found.name);
    return true;
}

std::optional<morvane::ColumnMap> BankImportScreen::TypedColumns() {
    morvane::ColumnMap map;
    const std::array<ui::Edit*, 6> edits = {&headerLine, &dateColumn, &textColumn,
                                            &outColumn,  &inColumn,   &amountColumn};
    const auto slots = Slots(map);
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::string text = morvane::Trim(edits[i]->Text());
        const morvane::DigitText kind = morvane::CheckDigitText(text);
        if (kind == morvane::DigitText::NotDigits) {
            App().dialogs().Info("列の対応は数字で入れてください");
            FocusControl(*edits[i]);
            return std::nullopt;
        }
        *slots[i] = kind == morvane::DigitText::Number ? morvane::ParseInt(text) : 0;
    }
    if (!map.Complete()) {
        App().dialogs().Info("日付・摘要の列と、出金と入金の列か金額±の列が要ります");
        FocusControl(dateColumn);
        return std::nullopt;
    }
    return map;
}

void BankImportScreen::ShowColumns(const morvane::ColumnMap& map) {
    morvane::ColumnMap copy = map;
    const std::array<ui::Edit*, 6> edits = {&headerLine, &dateColumn, &textColumn,
                                            &outColumn,  &inColumn,   &amountColumn};
    const auto slots = Slots(copy);
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(std::to_string(*slots[i]));
}

// The header's names with their column numbers, so that a name the import
// does not know can be given its role by hand.
void BankImportScreen::ShowHeaderNames(const std::vector<std::string>& names) {
    std::string caption;
    for (std::size_t i = 0; i < names.size(); ++i)
        caption += (i ? "　" : "見出し：") + std::to_string(i + 1) + " " + names[i];
    headerNamesLabel.SetCaption(caption);
}

// withColumns: the columns as the user typed them, else those remembered for the
// account or found by the header.
void BankImportScreen::OnReadClick(bool withColumns) {
    if (!AccountChecked())
        return;
    if (morvane::Trim(fileName.Text()).empty()) {
        App().dialogs().Info("明細ﾌｧｲﾙを選んでください");
        FocusControl(fileName);
        return;
    }
    std::optional<morvane::ColumnMap> columns;
    if (withColumns && !(columns = TypedColumns()))
        return;
    const std::string account = morvane::Trim(accountCode.Text());
    const std::string root = state_.app.DataRoot;
    import_ = morvane::ReadStatementFor(books_, root, morvane::Trim(fileName.Text()), account,
                                        morvane::BankRulesPath(root), columns);
    read_account_ = account;
    columns_confirmed_ = import_->columnsRemembered;
    by_hand_.assign(import_->proposals.size(), false);
    selected_ = -1;
    ShowColumns(import_->statement.columns);
    ShowHeaderNames(import_->statement.headerNames);
    FillGrid();
    if (!import_->statement.columns.Complete())
        App().dialogs().Info(
            "明細の見出し（日付・摘要・金額の列）が見つかりません。\n"
            "列の対応を入れて「この対応で読み直す」を押してください");
}

// The columns of this reading become the account's, once the user says so; the
// answer only decides that, never whether the rows are booked.
void BankImportScreen::OfferToRememberColumns() {
    if (columns_confirmed_)
        return;
    const std::string question =
        "この列の対応を口座 " + read_account_ +
        " の明細の読み方として\n記憶しますか（次からはこの対応で読みます）";
    columns_confirmed_ = true;  // asked once per reading
    if (App().dialogs().Confirm(question) == ui::Answer::Yes)
        morvane::RememberColumnChoice(morvane::BankColumnsPath(state_.app.DataRoot), read_account_,
                                      import_->statement.columns);
}

}  // namespace screens
