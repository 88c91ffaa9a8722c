/*
 * Compares figures of the statement's pages and the books, and appends one Japanese message per
 * disagreement or rule breach to a list. The list is empty when all agree. The public overload
 * runs each check in a fixed order, so the messages always come out in that order. The page-2
 * checks run only when an income form is given. The books-only overload first builds that form and
 * the statement figures itself.
 */
#include "core/reports/statement_checks.h"

#include "core/books/let_area.h"
#include "core/books/messages.h"
#include "core/books/record_checks.h"
#include "core/books/text_fields.h"
#include "core/engine/depreciation.h"

namespace morvane {

namespace {

// Line indexes into the profit-and-loss StmtWork array that the checks read.
constexpr int kRent = 1, kKeyMoney = 2, kDepreciation = 8, kInterest = 9;  // StmtWork of the P/L
// At most this many unattributed rows are spelled out; the rest are only counted.
constexpr std::size_t kListedRows = 10;

std::string Yen(Extended amount) {
    return FormatComma(amount) + "円";
}

std::string UnattributedList(const std::vector<UnattributedRow>& rows) {
    std::string text = "賃借人に結び付かない収入の行（摘要が賃借人名で始まらない）：";
    // With 13 rows, ten are listed joined by "、", and " ほか3行" follows.
    for (std::size_t i = 0; i < rows.size() && i < kListedRows; ++i)
        text += (i ? "、" : "") + std::to_string(rows[i].row) + "行 " + rows[i].monDay + " " +
                Trim(rows[i].description) + " " + Yen(rows[i].amount);
    if (rows.size() > kListedRows)
        text += " ほか" + std::to_string(rows.size() - kListedRows) + "行";
    return text;
}

void CheckIncome(const IncomeForm& income, const StmtWork& pl, std::vector<std::string>& out) {
    const bool rentDiffers = income.rentTotal != pl[kRent];
    if (rentDiffers)
        out.push_back("収入の内訳の賃貸料の計 " + Yen(income.rentTotal) + " が損益計算書の賃貸料 " +
                      Yen(pl[kRent]) + " と一致しません。");
    if (income.keyMoneyTotal != pl[kKeyMoney])
        out.push_back("収入の内訳の礼金・権利金・更新料の計 " + Yen(income.keyMoneyTotal) +
                      " が損益計算書の " + Yen(pl[kKeyMoney]) + " と一致しません。");
    // The unattributed rows are listed once, after either income message, and only when there are
    // such rows to explain the gap.
    if ((rentDiffers || income.keyMoneyTotal != pl[kKeyMoney]) && !income.unattributed.empty())
        out.push_back(UnattributedList(income.unattributed));
}

// The closing amount of the balance-sheet line with this code; none without one.
const TTaisyakuArray* BalanceLine(const StatementFigures& figures, std::string_view code) {
    // Codes are compared after trimming, and the first match is returned.
    for (const TTaisyakuArray& line : figures.taisyaku)
        if (Trim(line.Code) == code)
            return &line;
    return nullptr;
}

void CheckDeposits(const IncomeForm& income, const StatementFigures& figures,
                   std::vector<std::string>& out) {
    // A balance sheet without a 420 line counts as holding zero deposits, so any nonzero page-2
    // deposit total is then reported.
    const TTaisyakuArray* deposits = BalanceLine(figures, "420");
    const Extended held = deposits ? deposits->KinEndF : 0;
    if (income.depositTotal != held)
        out.push_back("収入の内訳の保証金・敷金の計 " + Yen(income.depositTotal) +
                      " が貸借対照表の保証金・敷金（期末） " + Yen(held) + " と一致しません。");
}

void CheckDepreciation(const Books& books, const StmtWork& pl, std::vector<std::string>& out) {
    const Extended registered = TotalsOf(books.Assets.assets).deductible;
    if (registered != pl[kDepreciation])
        out.push_back("減価償却費の計算の必要経費算入額の計 " + Yen(registered) +
                      " が損益計算書の減価償却費（仕訳日記帳の770の行） " + Yen(pl[kDepreciation]) +
                      " と一致しません。");
}

// 建物 .. 工具器具備品, and a free line whose name says it is equipment or a vehicle.
bool IsDepreciableLine(const TTaisyakuArray& line) {
    const std::string code = Trim(line.Code);
    // Codes are compared as text, which orders three-digit codes the same way as numbers.
    if (code >= "200" && code <= "240")
        return true;
    for (const char* word : {"車両", "機械", "設備", "備品", "ソフトウェア"})
        if (code >= "280" && code <= "320" && line.Name.find(word) != std::string::npos)
            return true;
    return false;
}

bool Registered(const Books& books, const std::string& code) {
    for (const FixedAsset& asset : books.Assets.assets)
        if (Trim(asset.creditCode).starts_with(code.substr(0, 2)))
            return true;
    return false;
}

void CheckUnregistered(const Books& books, const StatementFigures& figures,
                       std::vector<std::string>& out) {
    for (const TTaisyakuArray& line : figures.taisyaku) {
        // Skips lines that are not depreciable, lines that are zero at both the opening and the
        // close, and lines the register already covers.
        if (!IsDepreciableLine(line) || (line.KinBgnF == 0 && line.KinEndF == 0) ||
            Registered(books, Trim(line.Code)))
            continue;
        out.push_back("貸借対照表の " + Trim(line.Code) + " " + Trim(line.Name) + "（期末 " +
                      Yen(line.KinEndF) + "）に固定資産台帳の資産がありません。");
    }
}

void CheckFamilyWages(const Books& books, std::vector<std::string>& out) {
    const Extended wages = FamilyWagesNotDeducted(books, 13);
    // A zero result means nothing was left out as an expense, so there is nothing to say.
    if (wages == 0)
        return;
    out.push_back("専従者給与 " + Yen(wages) +
                  " は、貸付けが事業的規模（おおむね5棟10室以上）でないので必要経費になりません"
                  "（所得税法57条）。損益計算書では差し引かず、貸借対照表の事業主貸に含めます。"
                  "事業的規模であれば、初期設定の「決算書の明細」で「事業的規模として申告する」に"
                  "印を付けてください。");
}

void CheckLandInterest(const Books& books, const StmtWork& pl, std::vector<std::string>& out) {
    const Extended given = static_cast<Extended>(books.Details.landInterest);
    if (given == 0)
        return;
    // Journal rows alone are posted into a fresh work array, so a 930 row shows up here apart from
    // the figures of the statement.
    StmtWork posted{};
    AddSwkToWork(books, StmtMode::Soneki, 1, 13, posted);
    if (posted[kLandInterestLine] != 0)
        out.push_back("土地等を取得するために要した負債の利子は決算書の明細の " + Yen(given) +
                      " を記載します。仕訳日記帳の930の行（" + Yen(posted[kLandInterestLine]) +
                      "）は消してください。");
    // The given land interest is part of the interest line, so it cannot be larger than that line.
    if (given > pl[kInterest])
        out.push_back("土地等を取得するために要した負債の利子 " + Yen(given) +
                      " が損益計算書の借入金利子 " + Yen(pl[kInterest]) + " を超えています。");
}

void CheckAreas(const Books& books, std::vector<std::string>& out) {
    for (const RentalProperty& p : books.Details.properties)
        if (const LetArea area = ReadLetArea(p.area); !area.fault.empty())
            out.push_back("物件 " + std::to_string(p.number) + " の貸付面積 " + Shown(p.area) +
                          " は㎡の数ではありません（" + area.fault +
                          "）。初期設定の物件の一覧で直してください。");
}

}  // namespace

std::vector<std::string> StatementMismatches(const Books& books, const IncomeForm* income,
                                             const StatementFigures& figures) {
    std::vector<std::string> out;
    // With no page 2, the income and deposit checks are skipped; every other check still runs.
    if (income) {
        CheckIncome(*income, figures.soneki, out);
        CheckDeposits(*income, figures, out);
    }
    CheckDepreciation(books, figures.soneki, out);
    CheckUnregistered(books, figures, out);
    CheckFamilyWages(books, out);
    CheckLandInterest(books, figures.soneki, out);
    CheckAreas(books, out);
    return out;
}

std::vector<std::string> StatementMismatches(const Books& books) {
    SilentMessages silent;
    // Page 2 is built with messages discarded. A form that cannot be built passes null, which
    // skips the page-2 checks.
    const std::optional<IncomeForm> income = BuildIncomeForm(books, silent);
    return StatementMismatches(books, income ? &*income : nullptr, ComputeStatements(books, 13));
}

}  // namespace morvane
