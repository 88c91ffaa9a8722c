#pragma once
// The proposals as the preview and the command line show them: one row of texts
// per statement line.

#include <string>
#include <vector>

#include "core/bank/import_proposals.h"

namespace morvane {

enum ProposalColumn {
    kTick,      // ○ when booked
    kLineNo,    // 行
    kDate,      // 日付
    kBankText,  // 銀行の摘要
    kIn,        // 入金
    kOut,       // 出金
    kKariCode,  // 借方
    kKariName,
    kKasiCode,  // 貸方
    kKasiName,
    kComnt,  // 摘要 (… after a cut text)
    kState,  // 状態, with the characters the description loses ("照合　𠮷→?")
    kProposalColumns
};

std::vector<std::string> ProposalHeaders();

// 照合, 要入力, 入力済 (completed by hand), 仕訳済, 年度外.
std::string StateText(const Proposal& p);

std::vector<std::string> ProposalCells(const Proposal& p);

// "4 行目: 摘要の 𠮷 は保存できないため ? になります" for a line whose description
// loses characters; empty otherwise.
std::string LostCharactersNote(const Proposal& p);

// The count of each state as the rows show it, the unread lines and the rows
// to book: "照合 2　要入力 1　入力済 1　仕訳済 1　年度外 1　読めない行 1　／　登録する行 3".
std::string ProposalSummary(const std::vector<Proposal>& proposals, int unread);

}  // namespace morvane
