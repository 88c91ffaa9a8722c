/*
 * Turns proposals into the texts of the preview table and of the summary line. ProposalCells fills
 * one cell per ProposalColumn. StateText splits ToComplete into 要入力 and 入力済, by whether the
 * counter account is set and both names are known. ProposalSummary counts rows by those same
 * texts, so its counts follow what the rows show rather than the stored state.
 */
#include "core/bank/proposal_rows.h"

#include <cstdio>
#include <iterator>

#include "core/bank/import_description.h"
#include "core/books/text_fields.h"

namespace morvane {

namespace {

std::string Money(long long amount) {
    // A zero amount shows as an empty cell, so a line shows money only in its in or out column.
    return amount == 0 ? std::string() : FormatComma(static_cast<long double>(amount));
}

std::string DateText(const StatementDate& d) {
    char text[16];
    // Each part is reduced to its width so the text fits the buffer: year 12345 prints as 2345.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", d.year % 10000, d.month % 100, d.day % 100);
    return text;
}

}  // namespace

std::vector<std::string> ProposalHeaders() {
    return {"取込", "行",       "日付", "銀行の摘要", "入金",   "出金",
            "借方", "借方科目", "貸方", "貸方科目",   "摘　要", "状態"};
}

std::string StateText(const Proposal& p) {
    switch (p.state) {
        case ProposalState::Matched:
            return "照合";
        case ProposalState::ToComplete:
            return CounterCode(p).empty() || p.kariName.empty() || p.kasiName.empty() ? "要入力"
                                                                                      : "入力済";
        case ProposalState::InJournal:
            return "仕訳済";
        case ProposalState::OutsideYear:
            return "年度外";
    }
    return {};
}

std::vector<std::string> ProposalCells(const Proposal& p) {
    std::vector<std::string> cells(kProposalColumns);
    cells[kTick] = p.ticked ? "○" : "";
    cells[kLineNo] = std::to_string(p.line.lineNumber);
    cells[kDate] = DateText(p.line.date);
    cells[kBankText] = WithoutControls(p.line.text);
    cells[kIn] = Money(p.line.in);
    cells[kOut] = Money(p.line.out);
    cells[kKariCode] = p.kariCode;
    cells[kKariName] = p.kariName;
    cells[kKasiCode] = p.kasiCode;
    cells[kKasiName] = p.kasiName;
    // The ellipsis is only shown; comnt itself is not changed.
    cells[kComnt] = p.cut ? p.comnt + "…" : p.comnt;
    // A character the journal cannot hold is named before it is replaced.
    cells[kState] = p.lost.empty() ? StateText(p) : StateText(p) + "　" + p.lost + "→?";
    return cells;
}

std::string LostCharactersNote(const Proposal& p) {
    if (p.lost.empty())
        return {};
    return std::to_string(p.line.lineNumber) + " 行目: 摘要の " + p.lost +
           " は保存できないため ? になります";
}

std::string ProposalSummary(const std::vector<Proposal>& proposals, int unread) {
    // Counting compares texts, so these must be spelled exactly as StateText returns them.
    const char* states[] = {"照合", "要入力", "入力済", "仕訳済", "年度外"};
    int counts[std::size(states)] = {};
    int ticked = 0;
    for (const Proposal& p : proposals) {
        const std::string state = StateText(p);
        // A bool adds as 0 or 1.
        for (std::size_t i = 0; i < std::size(states); ++i) counts[i] += state == states[i];
        ticked += p.ticked ? 1 : 0;
    }
    std::string text;
    for (std::size_t i = 0; i < std::size(states); ++i)
        text += std::string(states[i]) + " " + std::to_string(counts[i]) + "　";
    return text + "読めない行 " + std::to_string(unread) + "　／　登録する行 " +
           std::to_string(ticked);
}

}  // namespace morvane
