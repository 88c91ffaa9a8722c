#include "core/reports/statement_checks.h"

#include "core/books/messages.h"
#include "core/books/text_fields.h"
#include "core/engine/depreciation.h"

namespace morvane {

namespace {

constexpr int kRent = 1, kKeyMoney = 2, kDepreciation = 8;  // StmtWork of the P/L
constexpr std::size_t kListedRows = 10;

std::string Yen(Extended amount) {
    return FormatComma(amount) + "円";
}

std::string UnattributedList(const std::vector<UnattributedRow>& rows) {
    std::string text = "賃借人に結び付かない収入の行（摘要が賃借人名で始まらない）：";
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
    if ((rentDiffers || income.keyMoneyTotal != pl[kKeyMoney]) && !income.unattributed.empty())
        out.push_back(UnattributedList(income.unattributed));
}

// The closing amount of the balance-sheet line with this code; none without one.
const TTaisyakuArray* BalanceLine(const StatementFigures& figures, std::string_view code) {
    for (const TTaisyakuArray& line : figures.taisyaku)
        if (Trim(line.Code) == code)
            return &line;
    return nullptr;
}

void CheckDeposits(const IncomeForm& income, const StatementFigures& figures,
                   std::vector<std::string>& out) {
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
        if (!IsDepreciableLine(line) || (line.KinBgnF == 0 && line.KinEndF == 0) ||
            Registered(books, Trim(line.Code)))
            continue;
        out.push_back("貸借対照表の " + Trim(line.Code) + " " + Trim(line.Name) + "（期末 " +
                      Yen(line.KinEndF) + "）に固定資産台帳の資産がありません。");
    }
}

}  // namespace

std::vector<std::string> StatementMismatches(const Books& books, const IncomeForm* income,
                                             const StatementFigures& figures) {
    std::vector<std::string> out;
    if (income) {
        CheckIncome(*income, figures.soneki, out);
        CheckDeposits(*income, figures, out);
    }
    CheckDepreciation(books, figures.soneki, out);
    CheckUnregistered(books, figures, out);
    return out;
}

std::vector<std::string> StatementMismatches(const Books& books) {
    SilentMessages silent;
    const std::optional<IncomeForm> income = BuildIncomeForm(books, silent);
    return StatementMismatches(books, income ? &*income : nullptr, ComputeStatements(books, 13));
}

}  // namespace morvane
