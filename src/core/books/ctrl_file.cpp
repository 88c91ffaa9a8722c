/*
 * Reads Control.txt into the books record by record and writes the books back, checking first that
 * nothing would be refused or read back differently. Each line's first field picks its kind: Z
 * layout, A company, B deduction, C tax, D models, E accounts, G tenants. A Z record read earlier
 * decides how later D and E lines are split. ReadCtrlFile can limit a read to one kind but still
 * reads Z. BuildCtrlFileBytes always writes models as version 2 and the memo flag as Y, so reading
 * an older layout sets CtrlChanged and the next save rewrites the file.
 */
#include "core/books/ctrl_file.h"

#include <cmath>
#include <cstdio>

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/default_chart.h"
#include "core/books/errors.h"
#include "core/books/field_reader.h"
#include "core/books/record_checks.h"
#include "core/books/safe_write.h"
#include "core/books/text_fields.h"
#include "core/books/text_file.h"
#include "text/utf8.h"

namespace morvane {

namespace {

// Model amounts: "--" placeholders stay as they are, others get separators. A
// placeholder is written back trimmed, so one with blanks around is refused.
std::string ModelAmount(const FieldReader& f, int n) {
    const std::string& text = f.Plain(n);
    if (IsModelAmountPlaceholder(text)) {
        // The writer emits RightAlignPlain(text, 0), so a placeholder that call would change, such
        // as " --", is refused here rather than silently altered.
        if (RightAlignPlain(text, 0) != text)
            f.Fail(n, Shown(text) + " は金額の代わりの \"--\" として書き戻せません");
        return text;
    }
    // An empty amount stays empty; any other must read as yen and comes back with separators.
    return text.empty() ? text : f.YenComma(n);
}

void ReadModel(Books& books, const FieldReader& f) {
    TSwkMdlArray m;
    // Field 2, the model's number, is read but not kept; the writer numbers models from 1 in array
    // order.
    f.Plain(2);
    m.KariCode = f.Plain(3);
    m.KariName = f.Plain(4);
    // Version 2 has separate debit and credit amounts; the older layout has one amount used for
    // both, and the record is marked changed so the next save writes it as version 2.
    if (books.MdlRecVer == "2") {
        m.KariKin = ModelAmount(f, 5);
        m.KasiCode = f.Plain(6);
        m.KasiName = f.Plain(7);
        m.KasiKin = ModelAmount(f, 8);
        m.Comnt = f.Quoted(9);
    } else {
        m.KasiCode = f.Plain(5);
        m.KasiName = f.Plain(6);
        m.KariKin = m.KasiKin = ModelAmount(f, 7);
        m.Comnt = f.Quoted(8);
        books.CtrlChanged = 1;
    }
    books.SwkMdlArray.push_back(std::move(m));
    books.SwkMdlCount = static_cast<int>(books.SwkMdlArray.size());
}

// prevCode: the stored code of the E record before, empty for the first. The
// code searches and the parent links rely on the chart being in code order.
void ReadAccount(Books& books, const FieldReader& f, std::string& prevCode) {
    TCtrlArray a;
    const std::string& code = f.Plain(2);
    if (!IsAccountCode(code))
        f.Fail(2, Shown(code) + " は科目ｺｰﾄﾞではありません");
    a.Code = StoredCode(code);
    // prevCode advances only after the whole record has been read without a failure, so each E
    // record is checked against the last accepted code.
    if (std::string why = CodeOrderFault(a.Code, prevCode); !why.empty())
        f.Fail(2, why);
    a.Name = f.Plain(3);
    int n = 4;
    // With memo flag Y, field 4 is a quoted memo and the later fields shift by one; without it the
    // control file is marked changed, so the next save adds the memo field.
    if (books.CtrlMemoFlag == "Y") {
        a.Memo = f.Quoted(4);
        n = 5;
    } else {
        books.CtrlChanged = 1;
    }
    // Only the accounts that carry an opening balance read it; the others
    // write the field empty.
    if (CodeInSet(a.Code, KisyuZanCodes)) {
        a.KisyuZanF = f.Yen(n);
    } else {
        // Written back empty: anything but nothing (or 0) would be lost on the next save.
        if (const std::string& text = f.Plain(n); !text.empty() && text != "0")
            f.Fail(n, Shown(text) + " は書き戻せません（この科目は期首残高を持ちません）");
        // -1 stands for no opening balance; the writer leaves this field empty for such codes
        // whatever the value.
        a.KisyuZanF = -1;
    }
    // Field n+1 is the use count, and the next kKinds fields fill TotKin[0] in order.
    a.CnoUseSu = f.Integer(n + 1);
    for (int k = 0; k < kKinds; ++k) a.TotKin[0][k] = f.Yen(n + 2 + k);
    prevCode = a.Code;
    books.CtrlArray.push_back(std::move(a));
    books.CtrlCount = static_cast<int>(books.CtrlArray.size());
}

// A tenant's amount is kept as written; empty is allowed.
const std::string& TenantAmount(const FieldReader& f, int n) {
    const std::string& text = f.Plain(n);
    // The yen reading only checks the text; its value is dropped and the text is kept as written.
    if (!text.empty())
        f.Yen(n);
    return text;
}

void ReadTenant(Books& books, const FieldReader& f) {
    TTenantSyuArray t;
    f.Plain(2);
    t.TSName = f.Quoted(3);
    // The name's length is counted in UTF-16 units.
    t.TSNameLng = Utf16Length(t.TSName);
    t.TSKikan = f.Quoted(4, Trim(f.Text(4)));
    // The period must start with the month in two characters: an empty period gives -1, and a
    // period starting "04" gives 4.
    t.TSBgnTuki = t.TSKikan.empty() ? -1 : f.IntegerOf(utf8::Sub(t.TSKikan, 0, 2), 4);
    t.TSYachin = TenantAmount(f, 5);
    t.TSSikikin = TenantAmount(f, 6);
    // The 13 marks are fields 7 to 19.
    for (int k = 0; k < 13; ++k) {
        const int n = 7 + k;
        const std::string mark = Trim(f.Text(n));
        // A mark is read without its first and last character, its quotes: one
        // written without them would lose text. Marks are written trimmed.
        if (!mark.empty() && mark.front() != '"')
            f.Fail(n, Shown(mark) + " が引用符で囲まれていません");
        t.TSKeika[k] = Trim(f.Quoted(n, mark));
    }
    books.TenantSyuArray.push_back(std::move(t));
    books.TenantCount = static_cast<int>(books.TenantSyuArray.size());
}

void ReadCompany(Books& books, const FieldReader& f) {
    std::string* items[] = {&books.CompanyName, &books.Address1, &books.Address2, &books.Address3,
                            &books.Phone,       &books.Fax,      &books.Owner};
    int item = f.Integer(2);
    f.Plain(3);
    const std::string& value = f.Plain(4);
    // Item 8 (the year) is written again from the year itself.
    if (item < 1 || item > 8)
        f.Fail(2, Shown(f.Text(2)) + " は企業データの項目番号ではありません");
    // Items 1 to 7 fill the seven company fields in order; item 8 is accepted and dropped, since
    // the writer builds it from TargetYear and FebLastDay.
    if (item <= 7)
        *items[item - 1] = value;
}

// The amount of a deduction text, false when it has none in whole yen.
bool DeductionOf(const std::string& text, Extended& amount) {
    try {
        amount = DeductionFromText(text);
    } catch (const ConversionError&) {
        return false;
    }
    return IsWholeYen(amount);
}

// Any "N万円" is kept as read, so that it is written back; whether the law has
// it is told as the year opens (DeductionChoiceFinding).
void ReadDeduction(Books& books, const FieldReader& f, int lineNo) {
    f.Plain(2);
    // The line is stored before the amount is checked, so DeductionChoiceFinding can point at it
    // later.
    books.DeductionLineNo = lineNo;
    books.BlueDeduction = f.Plain(3);
    if (!DeductionOf(books.BlueDeduction, books.DeductionAmount))
        f.Fail(3, Shown(books.BlueDeduction) + " は控除額として読めません");
}

// only = 0 for every kind.
void ResetArrays(Books& books, char only) {
    // Company, deduction and tax values are not cleared here; the records read overwrite them.
    if (only == 0 || only == 'D')
        books.SwkMdlArray.clear(), books.SwkMdlCount = 0;
    if (only == 0 || only == 'E')
        books.CtrlArray.clear(), books.CtrlCount = 0;
    if (only == 0 || only == 'G')
        books.TenantSyuArray.clear(), books.TenantCount = 0;
}

// The default branch is not reached from ReadCtrlFile, which refuses any kind outside ZABCDEG
// before calling here.
void ReadRecord(Books& books, const FieldReader& f, char kind, std::string& prevCode, int lineNo) {
    switch (kind) {
        case 'Z':
            books.SwkFileVer = f.Plain(2);
            books.MdlRecVer = f.Plain(3);
            books.CtrlMemoFlag = f.Plain(4);
            break;
        case 'A':
            ReadCompany(books, f);
            break;
        case 'B':
            ReadDeduction(books, f, lineNo);
            break;
        case 'C':
            f.Plain(2);
            // Any text other than 免税 counts as simplified.
            books.TaxSimplified = f.Plain(3) == "免税" ? 0 : 1;
            break;
        case 'D':
            ReadModel(books, f);
            break;
        case 'E':
            ReadAccount(books, f, prevCode);
            break;
        case 'G':
            ReadTenant(books, f);
            break;
        default:
            break;
    }
}

}  // namespace

// The text up to 万 gets four zeros appended before it is parsed, so "10万円" is read as "100000",
// that is 100000.
Extended DeductionFromText(const std::string& text) {
    if (text == "なし")
        return 0;
    std::string man;
    ExtractBetween(text, "", "", "万", man);
    return ParseAmount(man + "0000");
}

void ReadCtrlFile(Books& books, const std::string& path, CtrlRecords records) {
    const char only = static_cast<char>(records);
    // Only the arrays of the kinds being read are cleared first, so a failure partway leaves them
    // holding the records before the failing line.
    ResetArrays(books, only);
    std::string prevCode;
    ForEachTextLine(path, [&](const std::string& line, int lineNo) {
        if (line.empty())
            return;
        const char kind = line[0];
        // Z lines are read even in a limited read, because their versions decide how D and E
        // fields are laid out.
        if (kind != 'Z' && only != 0 && kind != only)
            return;
        FieldReader f(path, lineNo, line);
        try {
            // A record a save would not write back is refused, never dropped.
            if (f.Text(1).size() != 1 ||
                std::string_view("ZABCDEG").find(kind) == std::string_view::npos)
                f.Fail(1, Shown(f.Text(1)) + " はレコードの種類ではありません");
            ReadRecord(books, f, kind, prevCode, lineNo);
        } catch (const ConversionError& e) {
            // The field checks name their place already; anything else is told
            // with its line at least.
            const std::string what = e.what();
            // rfind(path, 0) tests whether the message already begins with the path; such a
            // message passes unchanged, and any other gets the path and line put in front.
            if (what.rfind(path, 0) == 0)
                throw;
            throw ConversionError(path + " の " + std::to_string(lineNo) + " 行目: " + what);
        }
    });
}

namespace {

// The writer refuses what its reader would refuse or read back differently.
class WriteCheck {
  public:
    explicit WriteCheck(std::string record) : record_(std::move(record)) {}

    // Every refusal is a ConversionError naming the record, such as a model's number or an account
    // code, then the item and the reason.
    [[noreturn]] void Refuse(std::string_view item, const std::string& why) const {
        throw ConversionError("Control.txt に書けません: " + record_ + std::string(item) + ": " +
                              why);
    }
    void Plain(std::string_view item, const std::string& text) const {
        if (std::string why = UnquotedFault(text); !why.empty())
            Refuse(item, Shown(text) + " " + why);
    }
    void Quoted(std::string_view item, const std::string& text) const {
        if (std::string why = QuotedFault(text); !why.empty())
            Refuse(item, Shown(text) + " " + why);
    }
    void Yen(std::string_view item, Extended value) const {
        if (!IsWholeYen(value))
            Refuse(item, ShownValue(value) + " は15桁までの円単位の金額ではありません");
    }
    // An amount text as written (separators removed); empty passes.
    void YenText(std::string_view item, const std::string& text) const {
        if (!text.empty() && !IsFileAmount(text))
            Refuse(item, Shown(text) + " は15桁までの円単位の金額ではありません");
    }

  private:
    // Whole finite values are shown plain; anything else goes through %.6Lg, so 1234.5 shows as
    // "1234.5" and 1234567.5 as "1.23457e+06".
    static std::string ShownValue(Extended value) {
        if (std::isfinite(value) && value == std::round(value))
            return Shown(FormatPlain(value));
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6Lg", value);
        return Shown(buf);
    }

    std::string record_;
};

void CheckModel(const TSwkMdlArray& m, int number) {
    const WriteCheck check("仕訳モデル " + std::to_string(number) + " の");
    check.Plain("借方ｺｰﾄﾞ", m.KariCode);
    check.Plain("借方科目名", m.KariName);
    check.Plain("貸方ｺｰﾄﾞ", m.KasiCode);
    check.Plain("貸方科目名", m.KasiName);
    check.Quoted("摘要", m.Comnt);
    // Each amount is checked as the writer will emit it after RightAlignPlain: a placeholder must
    // be plain text, anything else an amount or empty.
    for (auto [item, kin] :
         {std::pair{"借方金額", &m.KariKin}, std::pair{"貸方金額", &m.KasiKin}}) {
        const std::string plain = RightAlignPlain(*kin, 0);
        if (IsModelAmountPlaceholder(plain))
            check.Plain(item, plain);
        else
            check.YenText(item, plain);
    }
}

void CheckAccount(const TCtrlArray& a, std::string& prevCode) {
    const std::string code = Trim(a.Code);
    const WriteCheck check("科目ｺｰﾄﾞ " + code + " の");
    // The code is checked trimmed, as written, and is chained through prevCode with the same order
    // rule ReadAccount applies.
    if (!IsAccountCode(code))
        check.Refuse("ｺｰﾄﾞ", Shown(code) + " は科目ｺｰﾄﾞではありません");
    const std::string stored = StoredCode(code);
    if (std::string why = CodeOrderFault(stored, prevCode); !why.empty())
        check.Refuse("並び", why);
    prevCode = stored;
    check.Plain("科目名", a.Name);
    check.Quoted("メモ", a.Memo);
    // Only codes that carry an opening balance check it, since the others are written empty.
    if (CodeInSet(code, KisyuZanCodes))
        check.Yen("期首残高", a.KisyuZanF);
    const char* totals[] = {"借方合計", "貸方合計", "残高"};
    for (int k = 0; k < kKinds; ++k) check.Yen(totals[k], a.TotKin[0][k]);
}

void CheckTenant(const TTenantSyuArray& t, int number) {
    const WriteCheck check("賃借人 " + std::to_string(number) + " の");
    check.Quoted("氏名", t.TSName);
    check.Quoted("期間", t.TSKikan);
    if (!t.TSKikan.empty()) {
        try {
            // The reader derives the start month from the period's first two characters, so a
            // period whose start does not parse could not be read back.
            ParseInt(utf8::Sub(t.TSKikan, 0, 2));
        } catch (const ConversionError& e) {
            check.Refuse("期間", std::string(e.what()) + "（期間は月の2桁で始めます）");
        }
    }
    check.YenText("家賃", t.TSYachin);
    check.YenText("敷金", t.TSSikikin);
    // Marks are checked trimmed, because they are written trimmed.
    for (int k = 0; k < 13; ++k) check.Quoted("経過 " + std::to_string(k + 1), Trim(t.TSKeika[k]));
}

void CheckWritable(const Books& books, std::string_view journalLayout) {
    const WriteCheck check("");
    check.Plain("仕訳ﾌｧｲﾙの様式", std::string(journalLayout));
    const std::pair<const char*, const std::string*> company[] = {
        {"企業名", &books.CompanyName},   {"住所1", &books.Address1},
        {"住所2", &books.Address2},       {"住所3", &books.Address3},
        {"電話", &books.Phone},           {"FAX", &books.Fax},
        {"ｵｰﾅｰ", &books.Owner},           {"対象年", &books.TargetYear},
        {"2月の末日", &books.FebLastDay}, {"青色申告控除額", &books.BlueDeduction}};
    for (auto [item, value] : company) check.Plain(item, *value);
    // The choice must pass the same reading ReadDeduction applies, or the saved file would be
    // refused on the next read.
    if (Extended amount = 0; !DeductionOf(books.BlueDeduction, amount))
        check.Refuse("青色申告控除額", Shown(books.BlueDeduction) + " は控除額として読めません");
    for (int i = 0; i < books.SwkMdlCount; ++i) CheckModel(books.SwkMdlArray[i], i + 1);
    std::string prevCode;
    for (int i = 0; i < books.CtrlCount; ++i) CheckAccount(books.CtrlArray[i], prevCode);
    for (int i = 0; i < books.TenantCount; ++i) CheckTenant(books.TenantSyuArray[i], i + 1);
}

}  // namespace

std::string BuildCtrlFileBytes(const Books& books, std::string_view journalLayout) {
    // All records are checked before any line is built, so this either throws before producing
    // anything or returns the whole file.
    CheckWritable(books, journalLayout);
    TextFileWriter w;
    // journalLayout becomes SwkFileVer on the next read.
    w.Line("Z," + std::string(journalLayout) + ",2,Y,");
    const std::pair<const char*, const std::string*> company[] = {
        {"A,1,企業名,", &books.CompanyName}, {"A,2,住所1,", &books.Address1},
        {"A,3,住所2,", &books.Address2},     {"A,4,住所3,", &books.Address3},
        {"A,5,電話,", &books.Phone},         {"A,6,FAX,", &books.Fax},
        {"A,7,ｵｰﾅｰ,", &books.Owner}};
    for (auto [label, value] : company) w.Line(label + *value + ",");
    // Item 8 joins the year and February's last day, so "2026" and "28" are written as "202628".
    w.Line("A,8,対象年," + books.TargetYear + books.FebLastDay + ",");
    w.Line("B,青色申告控除額," + books.BlueDeduction + ",");
    w.Line(books.TaxSimplified == 1 ? "C,消費税,簡易課税," : "C,消費税,免税,");
    for (int i = 0; i < books.SwkMdlCount; ++i) {
        const TSwkMdlArray& m = books.SwkMdlArray[i];
        w.Line("D," + std::to_string(i + 1) + "," + m.KariCode + "," + m.KariName + "," +
               RightAlignPlain(m.KariKin, 0) + "," + m.KasiCode + "," + m.KasiName + "," +
               RightAlignPlain(m.KasiKin, 0) + ",\"" + m.Comnt + "\",");
    }
    for (int i = 0; i < books.CtrlCount; ++i) {
        const TCtrlArray& a = books.CtrlArray[i];
        // A memo is quoted only when present; codes with no opening balance get an empty field.
        std::string memo = a.Memo.empty() ? "" : "\"" + a.Memo + "\"";
        std::string kisyu = CodeInSet(a.Code, KisyuZanCodes) ? FormatPlain(a.KisyuZanF) : "";
        w.Line("E," + Trim(a.Code) + "," + a.Name + "," + memo + "," + kisyu + "," +
               std::to_string(a.CnoUseSu) + "," + FormatPlain(a.TotKin[0][0]) + "," +
               FormatPlain(a.TotKin[0][1]) + "," + FormatPlain(a.TotKin[0][2]) + ",");
    }
    for (int i = 0; i < books.TenantCount; ++i) {
        const TTenantSyuArray& t = books.TenantSyuArray[i];
        // The tenant's amounts go out as the text kept when read.
        std::string line = "G," + std::to_string(i + 1) + ",\"" + t.TSName + "\",\"" + t.TSKikan +
                           "\"," + t.TSYachin + "," + t.TSSikikin + ",";
        for (const std::string& mark : t.TSKeika) {
            std::string m = Trim(mark);
            // An empty mark is written as an empty field and any other one quoted, because the
            // reader refuses an unquoted mark that is not empty.
            line += (m.empty() ? "" : "\"" + m + "\"") + ",";
        }
        w.Line(line);
    }
    return w.Bytes();
}

void WriteCtrlFile(const Books& books) {
    // The bytes are built, and any refusal thrown, before WriteFileAtomic runs, so a refused save
    // does not touch the file.
    WriteFileAtomic(books.CtrlFile, BuildCtrlFileBytes(books));
}

void BuildDefaultChart(Books& books) {
    books.CtrlArray.clear();
    for (const DefaultChartLine& line : kDefaultChart) {
        TCtrlArray a;
        // The trailing blank does not affect CodeInSet, which reads only the first two characters,
        // and the writer trims it.
        a.Code = std::string(line.code) + " ";
        a.Name = std::string(line.name);
        // 0 for codes with an opening balance and -1 for the others, the same values ReadAccount
        // leaves.
        a.KisyuZanF = CodeInSet(a.Code, KisyuZanCodes) ? 0 : -1;
        books.CtrlArray.push_back(std::move(a));
    }
    books.CtrlCount = static_cast<int>(books.CtrlArray.size());
}

void LoadCandidateLines(Books& books) {
    // The candidate lines are copied from the fixed list, replacing any held before.
    books.CandidateLines.assign(kCandidateLines.begin(), kCandidateLines.end());
}

}  // namespace morvane
