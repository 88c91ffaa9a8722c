// Rows transferred into the input row one at a time, from the journal models
// or from another year's journal.

#include "screens/journal/journal_screen.h"

namespace screens {

namespace {

constexpr int kFromModels = 'M';
constexpr int kFromOtherYear = 'T';

}  // namespace

void JournalScreen::PutTransferRow(const std::string& kariCode, const std::string& kariName,
                                   const std::string& kariKin, const std::string& kasiCode,
                                   const std::string& kasiName, const std::string& kasiKin,
                                   const std::string& comnt) {
    Edit3.SetText(kariCode);
    Edit4.SetText(kariName);
    Edit13.SetText(kariKin);
    Edit5.SetText(kasiCode);
    Edit6.SetText(kasiName);
    Edit7.SetText(kasiKin);
    Edit8.SetText(comnt);
}

void JournalScreen::ShowTransferCount() {
    Edit10.SetText(std::to_string(app_state_.TensoZan));
}

void JournalScreen::StartModelTransfer(int first, int count) {
    const morvane::TSwkMdlArray& m = books_.SwkMdlArray.at(first);
    PutTransferRow(m.KariCode, m.KariName, m.KariKin, m.KasiCode, m.KasiName, m.KasiKin, m.Comnt);
    app_state_.TensoMdlPos = first;
    app_state_.TensoZan = count - 1;
    ShowTransferCount();
    app_state_.TensoKind = kFromModels;
    Show();
    FocusControl(Edit1);
}

void JournalScreen::StartOtherYearTransfer(std::vector<morvane::TSwkArray> rows) {
    if (rows.empty())
        return;
    const morvane::TSwkArray& r = rows.front();
    PutTransferRow(r.KariCode, r.KariName, r.KariKin, r.KasiCode, r.KasiName, r.KasiKin, r.Comnt);
    app_state_.TensoArray.assign(rows.begin() + 1, rows.end());
    app_state_.TensoZan = static_cast<int>(app_state_.TensoArray.size());
    ShowTransferCount();
    app_state_.TensoKind = kFromOtherYear;
    app_state_.TensoPos = 0;
}

void JournalScreen::LoadNextTenso() {
    if (Edit10.Text().empty())
        return;
    if (app_state_.TensoZan == 0) {
        Edit10.SetText("");
        const char* source =
            app_state_.TensoKind == kFromModels ? "仕訳モデル" : "他年次の仕訳日記帳";
        App().dialogs().Info(std::string(source) + "からの転送は\nすべて終りました");
        return;
    }
    if (app_state_.TensoKind == kFromModels) {
        app_state_.TensoMdlPos += 1;
        const morvane::TSwkMdlArray& m = books_.SwkMdlArray.at(app_state_.TensoMdlPos);
        PutTransferRow(m.KariCode, m.KariName, m.KariKin, m.KasiCode, m.KasiName, m.KasiKin,
                       m.Comnt);
    } else {
        const morvane::TSwkArray& r = app_state_.TensoArray.at(app_state_.TensoPos);
        PutTransferRow(r.KariCode, r.KariName, r.KariKin, r.KasiCode, r.KasiName, r.KasiKin,
                       r.Comnt);
        app_state_.TensoPos += 1;
    }
    app_state_.TensoZan -= 1;
    ShowTransferCount();
}

}  // namespace screens
