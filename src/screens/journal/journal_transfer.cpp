// Rows transferred into the input row one at a time, from the journal models
// or from another year's journal.

#include "screens/journal/journal_screen.h"

namespace screens {

namespace {

constexpr int kFromModels = 'M';
constexpr int kFromOtherYear = 'T';
constexpr int kFromTaxReturn = 'C';

}  // namespace

// A model row and a journal row carry the same fields for the input row.
template <class Row>
void JournalScreen::PutTransferRow(const Row& row) {
    debitCode.SetText(row.KariCode);
    debitName.SetText(row.KariName);
    debitAmount.SetText(row.KariKin);
    creditCode.SetText(row.KasiCode);
    creditName.SetText(row.KasiName);
    creditAmount.SetText(row.KasiKin);
    description.SetText(row.Comnt);
}

void JournalScreen::ShowTransferCount() {
    transferLeft.SetText(std::to_string(app_state_.TensoZan));
}

void JournalScreen::StartModelTransfer(int first, int count) {
    PutTransferRow(books_.SwkMdlArray.at(first));
    app_state_.TensoMdlPos = first;
    app_state_.TensoZan = count - 1;
    ShowTransferCount();
    app_state_.TensoKind = kFromModels;
    Show();
    FocusControl(voucherNumber);
}

void JournalScreen::StartOtherYearTransfer(std::vector<morvane::TSwkArray> rows) {
    if (rows.empty())
        return;
    PutTransferRow(rows.front());
    app_state_.TensoArray.assign(rows.begin() + 1, rows.end());
    app_state_.TensoZan = static_cast<int>(app_state_.TensoArray.size());
    ShowTransferCount();
    app_state_.TensoKind = kFromOtherYear;
    app_state_.TensoPos = 0;
}

// A transfer still pending is ended: its rows would follow the tax entry.
void JournalScreen::StartTaxTransfer(const morvane::TSwkArray& row) {
    PutTransferRow(row);
    app_state_.TensoArray.clear();
    app_state_.TensoPos = 0;
    app_state_.TensoZan = 0;
    app_state_.TensoKind = kFromTaxReturn;
    transferLeft.SetText("");
}

morvane::RowSource JournalScreen::InputSource() const {
    if (transferLeft.Text().empty())
        return morvane::RowSource::Typed;
    return app_state_.TensoKind == kFromModels ? morvane::RowSource::Model
                                               : morvane::RowSource::OtherYear;
}

void JournalScreen::LoadNextTenso() {
    if (transferLeft.Text().empty())
        return;
    // Models deleted while the transfer was pending: none is left to load.
    if (app_state_.TensoKind == kFromModels && app_state_.TensoMdlPos + 1 >= books_.SwkMdlCount)
        app_state_.TensoZan = 0;
    if (app_state_.TensoZan == 0) {
        transferLeft.SetText("");
        const char* source =
            app_state_.TensoKind == kFromModels ? "仕訳モデル" : "他年次の仕訳日記帳";
        App().dialogs().Info(std::string(source) + "からの転送は\nすべて終りました");
        return;
    }
    if (app_state_.TensoKind == kFromModels) {
        app_state_.TensoMdlPos += 1;
        PutTransferRow(books_.SwkMdlArray.at(app_state_.TensoMdlPos));
    } else {
        PutTransferRow(app_state_.TensoArray.at(app_state_.TensoPos));
        app_state_.TensoPos += 1;
    }
    app_state_.TensoZan -= 1;
    ShowTransferCount();
}

}  // namespace screens
