#include "core/engine/running_balance.h"

#include <algorithm>

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/text_fields.h"
#include "core/engine/amounts.h"

namespace morvane {

namespace {

// Opening balance of the account; 0 where it has none (the marker -1) or the
// chart does not hold the code.
Extended StartValue(const Books& books, std::string_view code) {
    const std::string stored = StoredCode(code);
    for (int i = 0; i < books.CtrlCount; ++i) {
        const TCtrlArray& a = books.CtrlArray[i];
        if (a.Code == stored)
            return a.KisyuZanF >= 0 ? a.KisyuZanF : 0;
    }
    return 0;
}

// Debit-balance accounts grow with debits; a code that does not start with two
// digits belongs to no set and takes credit minus debit, like any other.
bool DebitBalance(std::string_view code) {
    const bool digits =
        code.size() >= 2 && code[0] >= '0' && code[0] <= '9' && code[1] >= '0' && code[1] <= '9';
    return digits && CodeInSet(code, KariZanCodes);
}

}  // namespace

RunningBalance AccountRunningBalance(const Books& books, int count, std::string_view code) {
    RunningBalance out;
    out.balance = StartValue(books, code);
    const std::string key = Trim(code);
    const bool debitBalance = DebitBalance(key);
    const int last = std::min(count, books.SwkCount);
    for (int i = 0; i < last; ++i) {
        const TSwkArray& r = books.SwkArray[i];
        if (Trim(r.MonDay).empty())
            continue;
        const std::string kari = Trim(r.KariCode), kasi = Trim(r.KasiCode);
        if (kari.empty() && kasi.empty())
            continue;
        const bool onKari = kari == key, onKasi = kasi == key;
        if (!onKari && !onKasi)
            continue;
        const Extended d = onKari ? AmountOrZero(r.KariKin) : 0;
        const Extended c = onKasi ? AmountOrZero(r.KasiKin) : 0;
        out.balance += debitBalance ? d - c : c - d;
        if (out.balance < 0) {
            out.negative = true;
            out.serNo = r.SerNo;
            break;
        }
    }
    return out;
}

}  // namespace morvane
