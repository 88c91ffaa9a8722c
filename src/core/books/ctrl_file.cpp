#include "core/books/ctrl_file.h"

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/default_chart.h"
#include "core/books/errors.h"
#include "core/books/field_reader.h"
#include "core/books/safe_write.h"
#include "core/books/text_fields.h"
#include "core/books/text_file.h"
#include "core/books/utf.h"

namespace morvane {

namespace {

// Model amounts: "--" placeholders stay as they are, others get separators.
std::string ModelAmount(const FieldReader& f, int n) {
    const std::string& text = f.Text(n);
    if (text.empty() || text.rfind("--", 0) == 0)
        return text;
    return f.Comma(n);
}

void ReadModel(Books& books, const FieldReader& f) {
    TSwkMdlArray m;
    m.KariCode = f.Text(3);
    m.KariName = f.Text(4);
    if (books.MdlRecVer == "2") {
        m.KariKin = ModelAmount(f, 5);
        m.KasiCode = f.Text(6);
        m.KasiName = f.Text(7);
        m.KasiKin = ModelAmount(f, 8);
        m.Comnt = StripQuotes(f.Text(9));
    } else {
        m.KasiCode = f.Text(5);
        m.KasiName = f.Text(6);
        m.KariKin = m.KasiKin = ModelAmount(f, 7);
        m.Comnt = StripQuotes(f.Text(8));
        books.CtrlChanged = 1;
    }
    books.SwkMdlArray.push_back(std::move(m));
    books.SwkMdlCount = static_cast<int>(books.SwkMdlArray.size());
}

void ReadAccount(Books& books, const FieldReader& f) {
    TCtrlArray a;
    a.Code = StoredCode(f.Text(2));
    a.Name = f.Text(3);
    int n = 4;
    if (books.CtrlMemoFlag == "Y") {
        a.Memo = StripQuotes(f.Text(4));
        n = 5;
    } else {
        books.CtrlChanged = 1;
    }
    a.KisyuZanF = CodeInSet(a.Code, KisyuZanCodes) ? f.Number(n) : -1;
    a.CnoUseSu = f.Integer(n + 1);
    for (int k = 0; k < kKinds; ++k) a.TotKin[0][k] = f.Number(n + 2 + k);
    books.CtrlArray.push_back(std::move(a));
    books.CtrlCount = static_cast<int>(books.CtrlArray.size());
}

void ReadTenant(Books& books, const FieldReader& f) {
    TTenantSyuArray t;
    t.TSName = StripQuotes(f.Text(3));
    t.TSNameLng = Utf16Length(t.TSName);
    t.TSKikan = StripQuotes(Trim(f.Text(4)));
    t.TSBgnTuki = t.TSKikan.empty() ? -1 : f.IntegerOf(FirstChars(t.TSKikan, 2), 4);
    t.TSYachin = f.Text(5);
    t.TSSikikin = f.Text(6);
    for (int k = 0; k < 13; ++k) {
        std::string mark = Trim(f.Text(7 + k));
        t.TSKeika[k] = mark.size() >= 2 ? mark.substr(1, mark.size() - 2) : std::string();
    }
    books.TenantSyuArray.push_back(std::move(t));
    books.TenantCount = static_cast<int>(books.TenantSyuArray.size());
}

void ReadCompany(Books& books, const FieldReader& f) {
    std::string* items[] = {&books.CompanyName, &books.Address1, &books.Address2, &books.Address3,
                            &books.Phone,       &books.Fax,      &books.Owner};
    int item = f.Integer(2);
    if (item >= 1 && item <= 7)
        *items[item - 1] = f.Text(4);
}

// only = 0 for every kind.
void ResetArrays(Books& books, char only) {
    if (only == 0 || only == 'D')
        books.SwkMdlArray.clear(), books.SwkMdlCount = 0;
    if (only == 0 || only == 'E')
        books.CtrlArray.clear(), books.CtrlCount = 0;
    if (only == 0 || only == 'G')
        books.TenantSyuArray.clear(), books.TenantCount = 0;
}

void ReadRecord(Books& books, const FieldReader& f, char kind) {
    switch (kind) {
        case 'Z':
            books.SwkFileVer = f.Text(2);
            books.MdlRecVer = f.Text(3);
            books.CtrlMemoFlag = f.Text(4);
            break;
        case 'A':
            ReadCompany(books, f);
            break;
        case 'B':
            books.BlueDeduction = f.Text(3);
            books.DeductionAmount = DeductionFromText(books.BlueDeduction);
            break;
        case 'C':
            books.TaxSimplified = f.Text(3) == "免税" ? 0 : 1;
            break;
        case 'D':
            ReadModel(books, f);
            break;
        case 'E':
            ReadAccount(books, f);
            break;
        case 'G':
            ReadTenant(books, f);
            break;
        default:
            break;
    }
}

}  // namespace

Extended DeductionFromText(const std::string& text) {
    if (text == "なし")
        return 0;
    std::string man;
    ExtractBetween(text, "", "", "万", man);
    return ParseAmount(man + "0000");
}

void ReadCtrlFile(Books& books, const std::string& path, std::string_view mode) {
    const char only = mode == "All" ? 0 : (mode.empty() ? '?' : mode[0]);
    ResetArrays(books, only);
    ForEachTextLine(path, [&](const std::string& line, int lineNo) {
        if (line.empty())
            return;
        const char kind = line[0];
        if (kind != 'Z' && only != 0 && kind != only)
            return;
        FieldReader f(path, lineNo, line);
        try {
            ReadRecord(books, f, kind);
        } catch (const ConversionError& e) {
            // Field conversions name their place already; an account code that is
            // not one does not, so the line is named here.
            const std::string what = e.what();
            if (what.rfind(path, 0) == 0)
                throw;
            throw ConversionError(path + " の " + std::to_string(lineNo) + " 行目: " + what);
        }
    });
}

std::string BuildCtrlFileBytes(const Books& books, std::string_view journalLayout) {
    TextFileWriter w;
    w.Line("Z," + std::string(journalLayout) + ",2,Y,");
    const std::pair<const char*, const std::string*> company[] = {
        {"A,1,企業名,", &books.CompanyName}, {"A,2,住所1,", &books.Address1},
        {"A,3,住所2,", &books.Address2},     {"A,4,住所3,", &books.Address3},
        {"A,5,電話,", &books.Phone},         {"A,6,FAX,", &books.Fax},
        {"A,7,ｵｰﾅｰ,", &books.Owner}};
    for (auto [label, value] : company) w.Line(label + *value + ",");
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
        std::string memo = a.Memo.empty() ? "" : "\"" + a.Memo + "\"";
        std::string kisyu = CodeInSet(a.Code, KisyuZanCodes) ? FormatPlain(a.KisyuZanF) : "";
        w.Line("E," + Trim(a.Code) + "," + a.Name + "," + memo + "," + kisyu + "," +
               std::to_string(a.CnoUseSu) + "," + FormatPlain(a.TotKin[0][0]) + "," +
               FormatPlain(a.TotKin[0][1]) + "," + FormatPlain(a.TotKin[0][2]) + ",");
    }
    for (int i = 0; i < books.TenantCount; ++i) {
        const TTenantSyuArray& t = books.TenantSyuArray[i];
        std::string line = "G," + std::to_string(i + 1) + ",\"" + t.TSName + "\",\"" + t.TSKikan +
                           "\"," + t.TSYachin + "," + t.TSSikikin + ",";
        for (const std::string& mark : t.TSKeika) {
            std::string m = Trim(mark);
            line += (m.empty() ? "" : "\"" + m + "\"") + ",";
        }
        w.Line(line);
    }
    return w.Bytes();
}

void WriteCtrlFile(const Books& books) {
    WriteFileAtomic(books.CtrlFile, BuildCtrlFileBytes(books));
}

void BuildDefaultChart(Books& books) {
    books.CtrlArray.clear();
    for (const DefaultChartLine& line : kDefaultChart) {
        TCtrlArray a;
        a.Code = std::string(line.code) + " ";
        a.Name = std::string(line.name);
        a.KisyuZanF = CodeInSet(a.Code, KisyuZanCodes) ? 0 : -1;
        books.CtrlArray.push_back(std::move(a));
    }
    books.CtrlCount = static_cast<int>(books.CtrlArray.size());
}

void LoadCandidateLines(Books& books) {
    books.CandidateLines.assign(kCandidateLines.begin(), kCandidateLines.end());
}

}  // namespace morvane
