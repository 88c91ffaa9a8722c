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
    kState,  // 状態
    kProposalColumns
};

std::vector<std::string> ProposalHeaders();

// 照合, 要入力, 入力済 (completed by hand), 仕訳済, 年度外.
std::string StateText(const Proposal& p);

std::vector<std::string> ProposalCells(const Proposal& p);

}  // namespace morvane
