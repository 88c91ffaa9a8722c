/*
 * Builds the ledger of one account. BuildMoto finds the account in the chart and uses CodeMatch to
 * pick the journal sides that post to it. MotoBuilder turns each matched side into a line with the
 * counter account and the running balance. It adds a total line whenever the month of MonDay
 * changes and a grand total at the end. MotoGrid puts the lines into the display grid.
 */
#include "core/reports/ledger.h"

#include <cstdlib>
#include <string>

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/text_fields.h"
#include "core/reports/account_rows.h"

namespace morvane {

namespace {

// Whether a journal code posts to the ledger's account (or, for a summary
// account, to its family).
class CodeMatch {
  public:
    explicit CodeMatch(const TCtrlArray& a) : code_(Trim(a.Code)), attr_(a.Attr) {}
    bool operator()(std::string_view journalCode) const {
        const std::string j = Trim(journalCode);
        if (j.empty())
            return false;
        // Attr 12 takes every code with the same first two characters, so account 710 also takes
        // 711 and 712.
        if (attr_ == 12)
            return j.compare(0, 2, code_, 0, 2) == 0 && j.size() >= 2;
        // Attr 22 takes codes whose first three characters equal the whole account code. Every
        // other attr needs an exact match.
        if (attr_ == 22)
            return j.compare(0, 3, code_) == 0 && j.size() >= 3;
        return j == code_;
    }

  private:
    std::string code_;
    int attr_;
};

std::string MonthTotalLabel(const std::string& month) {
    const std::string label =
        month == "13" ? "決算" : std::to_string(std::atoi(month.c_str())) + "月分";
    return " * * " + label + "の合計 * *";
}

std::string CounterAccount(const TSwkArray& r, bool creditMatched) {
    const std::string& code = creditMatched ? r.KariCode : r.KasiCode;
    const std::string& name = creditMatched ? r.KariName : r.KasiName;
    // The counter account is the other side's code. It becomes 諸口 when that code is blank or the
    // two amounts differ as stored, as in a compound entry.
    if (Trim(code).empty() || r.KariKin != r.KasiKin)
        return "999 諸口";
    return Trim(code) + " " + name;
}

// A line of the ledger that is no journal line: opening, totals, no transactions.
TMotoArray SummaryLine(std::string comnt, std::string kari, std::string kasi, std::string zan) {
    TMotoArray m;
    m.Comnt = std::move(comnt);
    m.KariMoney = std::move(kari);
    m.KasiMoney = std::move(kasi);
    m.ZanMoney = std::move(zan);
    return m;
}

class MotoBuilder {
  public:
    MotoBuilder(const TCtrlArray& a, std::vector<TMotoArray>& out)
        : debitNatured_(CodeInSet(a.Code, KariZanCodes)), out_(out) {}

    void Opening(Extended balance) {
        balance_ = balance;
        out_.push_back(SummaryLine(" * * 期首残高 * *", "", "", FormatPlain(balance)));
    }

    // One matched side of row r.
    void Side(const TSwkArray& r, bool credit) {
        const std::string month = r.MonDay.substr(0, 2);
        // On the first side, or when the month changes, the previous month (if any) is closed and
        // an empty separator line added.
        if (!started_ || month != month_) {
            if (started_) {
                CloseMonth();
                out_.emplace_back();
            }
            started_ = true;
            month_ = month;
        }
        // The amount is normalised first and then parsed, so the shown text and the value added
        // agree.
        const std::string amount = RightAlignPlain(credit ? r.KasiKin : r.KariKin, 0);
        const Extended value = ParseAmount(amount);
        (credit ? monthKasi_ : monthKari_) += value;
        // A debit-natured account rises with debits and falls with credits; any other account does
        // the opposite. From an opening of 100,000, a credit of 30,000 gives 70,000 for a
        // debit-natured account and 130,000 otherwise.
        balance_ += (credit == debitNatured_) ? -value : value;
        // The matched side shows the amount and the other side shows "0".
        out_.push_back({r.SerNo, r.DenNo, r.MonDay, CounterAccount(r, credit), r.Comnt,
                        credit ? "0" : amount, credit ? amount : "0", FormatPlain(balance_)});
    }

    bool Started() const { return started_; }

    // Called only after Started, because CloseMonth needs a month.
    void Finish() {
        CloseMonth();
        out_.push_back(SummaryLine(" * * ここまでの総合計 * *", FormatPlain(yearKari_),
                                   FormatPlain(yearKasi_), FormatPlain(balance_)));
    }

  private:
    void CloseMonth() {
        out_.push_back(SummaryLine(MonthTotalLabel(month_), FormatPlain(monthKari_),
                                   FormatPlain(monthKasi_), FormatPlain(balance_)));
        // Month totals roll into the year totals and are then reset for the next month.
        yearKari_ += monthKari_;
        yearKasi_ += monthKasi_;
        monthKari_ = monthKasi_ = 0;
    }

    bool debitNatured_;
    std::vector<TMotoArray>& out_;
    Extended balance_ = 0;
    bool started_ = false;
    std::string month_;
    Extended monthKari_ = 0, monthKasi_ = 0, yearKari_ = 0, yearKasi_ = 0;
};

TMotoArray NoTransactions(const TCtrlArray& a) {
    return SummaryLine(" * * 取引なし。現在日までの合計 * *", "", "",
                       FormatPlain(OpeningOrZero(a)));
}

}  // namespace

std::optional<std::vector<TMotoArray>> BuildMoto(const Books& books, Messages& messages,
                                                 std::string_view code) {
    const std::string key = Trim(code);
    const CodeSearch found = FindCtrlCode(books, SearchDir::Fwd, key, -1);
    if (found.result != CodeFound::Exact) {
        messages.Info("** " + key + "が制御情報にありません。\n   終了してください");
        return std::nullopt;
    }
    const TCtrlArray& a = books.CtrlArray[found.index];
    std::vector<TMotoArray> out;
    MotoBuilder b(a, out);
    // A negative KisyuZanF writes no opening line, and the balance starts at 0.
    if (a.KisyuZanF >= 0)
        b.Opening(a.KisyuZanF);
    const CodeMatch matches(a);
    // With no use count the journal is not scanned at all.
    if (a.CnoUseSu > 0) {
        for (int i = 0; i < books.SwkCount; ++i) {
            const TSwkArray& r = books.SwkArray[i];
            // A row that matches on both sides gives two lines, credit first.
            if (matches(r.KasiCode))
                b.Side(r, true);
            if (matches(r.KariCode))
                b.Side(r, false);
        }
    }
    // A use count without any journal line (counts out of step) reads as no use.
    if (b.Started())
        b.Finish();
    else
        out.push_back(NoTransactions(a));
    return out;
}

ReportGrid EmptyMotoGrid() {
    ReportGrid g;
    g.headers = {"",          "連番",     "伝票",     "月/日",     "相手科目",
                 "摘   　要", "借方金額", "貸方金額", "残高(累計)"};
    g.amountColumns = {false, false, false, false, false, false, true, true, true};
    g.PadRows(25);
    return g;
}

ReportGrid MotoGrid(const std::vector<TMotoArray>& moto) {
    ReportGrid g = EmptyMotoGrid();
    // Drops the 25 padding rows but keeps the headers and column settings.
    g.rows.clear();
    for (const TMotoArray& m : moto) {
        g.rows.push_back({"", m.SerNo, m.DenNo, m.MonDay, m.AiteName, m.Comnt,
                          RightAlignComma(m.KariMoney, 0), RightAlignComma(m.KasiMoney, 0),
                          RightAlignComma(m.ZanMoney, 0)});
    }
    return g;
}

}  // namespace morvane
