#pragma once
// Small helpers of the engine tests: charts, account look-up, input rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/test_support.h"
#include "core/books/account_codes.h"
#include "core/books/books.h"
#include "core/books/ctrl_file.h"
#include "core/engine/swk_rows.h"

namespace morvane::testing {

// The 74-line chart of a new year plus the given sub-accounts, sorted, with
// levels and parents computed.
inline void SetStandardChart(Books& books, const std::vector<std::string>& subAccounts = {}) {
    BuildDefaultChart(books);
    for (const auto& code : subAccounts) books.CtrlArray.push_back(Account(code, "補助" + code));
    std::sort(books.CtrlArray.begin(), books.CtrlArray.end(),
              [](const TCtrlArray& a, const TCtrlArray& b) { return a.Code < b.Code; });
    SetChart(books, books.CtrlArray);
}

inline TCtrlArray& Acc(Books& books, const std::string& code) {
    const CodeSearch s = FindCtrlCode(books, SearchDir::Fwd, code, -1);
    if (s.result != CodeFound::Exact)
        throw std::runtime_error("no account " + code);
    return books.CtrlArray[s.index];
}

// Year totals of one account as a user reads them in the trial balance.
struct YearTotals {
    Extended kari, kasi, zan;
    int cnt;
    bool operator==(const YearTotals&) const = default;
};

inline YearTotals Year(Books& books, const std::string& code) {
    const TCtrlArray& a = Acc(books, code);
    return {a.TotKin[0][0], a.TotKin[0][1], a.TotKin[0][2], a.CnoUseSu};
}

inline std::ostream& operator<<(std::ostream& os, const YearTotals& t) {
    return os << "{kari " << static_cast<double>(t.kari) << ", kasi " << static_cast<double>(t.kasi)
              << ", zan " << static_cast<double>(t.zan) << ", cnt " << t.cnt << "}";
}

inline SwkInput Input(const std::string& monDay, const std::string& kariCode,
                      const std::string& kariKin, const std::string& kasiCode,
                      const std::string& kasiKin) {
    SwkInput in;
    in.MonDay = monDay;
    in.KariCode = kariCode;
    in.KariKin = kariKin;
    in.KasiCode = kasiCode;
    in.KasiKin = kasiKin;
    return in;
}

}  // namespace morvane::testing
