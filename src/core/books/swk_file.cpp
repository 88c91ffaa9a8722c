#include "core/books/swk_file.h"

#include <cstdlib>

#include "core/books/field_reader.h"
#include "core/books/safe_write.h"
#include "core/books/text_fields.h"
#include "core/books/text_file.h"

namespace morvane {

namespace {

std::string Amount(const FieldReader& f, int n) {
    return Trim(f.Text(n)).empty() ? std::string() : f.Comma(n);
}

TSwkArray ReadRow(const FieldReader& f, bool current) {
    TSwkArray r;
    r.Fusen = Trim(f.Text(1));
    r.SerNo = Trim(f.Text(2));
    r.DenNo = Trim(f.Text(3));
    r.MonDay = Trim(f.Text(5));
    r.KariCode = Trim(f.Text(6));
    r.KariName = Trim(f.Text(7));
    std::string comnt;
    if (current) {
        r.KariKin = Amount(f, 8);
        r.KasiCode = Trim(f.Text(9));
        r.KasiName = Trim(f.Text(10));
        r.KasiKin = Amount(f, 11);
        comnt = Trim(f.Text(12));
    } else {
        r.KasiCode = Trim(f.Text(8));
        r.KasiName = Trim(f.Text(9));
        r.KariKin = r.KasiKin = Amount(f, 10);
        comnt = Trim(f.Text(11));
    }
    r.Comnt = TrimRight(StripQuotes(comnt));
    return r;
}

}  // namespace

void ReadSwkFile(Books& books, const std::string& path) {
    const bool current = books.SwkFileVer == "2";
    books.SwkArray.clear();
    books.SwkCount = 0;
    ForEachTextLine(path, [&](const std::string& line, int lineNo) {
        books.SwkArray.push_back(ReadRow(FieldReader(path, lineNo, line), current));
    });
    books.SwkCount = static_cast<int>(books.SwkArray.size());
    if (!current && books.SwkCount > 0) {
        // The control file always declares the current layout when written, so
        // both files go out together in it.
        books.SwkChanged = 1;
        books.CtrlChanged = 1;
    }
}

std::string BuildSwkFileBytes(const Books& books) {
    TextFileWriter w;
    std::string line;
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& r = books.SwkArray[i];
        line.clear();
        for (const std::string* f : {&r.Fusen, &r.SerNo, &r.DenNo, &books.TargetYear, &r.MonDay,
                                     &r.KariCode, &r.KariName}) {
            line += *f;
            line += ',';
        }
        line += RightAlignPlain(r.KariKin, 0) + "," + r.KasiCode + "," + r.KasiName + "," +
                RightAlignPlain(r.KasiKin, 0) + ",\"" + r.Comnt + "\",";
        w.Line(line);
    }
    return w.Bytes();
}

void WriteSwkFile(const Books& books) {
    WriteFileAtomic(books.SwkFile, BuildSwkFileBytes(books));
}

void CopyArrayRow(Books& books, std::string_view selector, int from, int to) {
    if (selector == "SwkArray") {
        books.SwkArray[to] = books.SwkArray[from];
        books.SwkArray[to].SerNo = std::to_string(to + 1);
    } else if (selector == "CtrlArray") {
        TCtrlArray& dst = books.CtrlArray[to];
        const TCtrlArray& src = books.CtrlArray[from];
        dst.Code = src.Code;
        dst.Name = src.Name;
        dst.Memo = src.Memo;
        dst.Attr = src.Attr;
        dst.TotLvl = src.TotLvl;
        dst.CnoUseSu = src.CnoUseSu;
        dst.KisyuZanF = src.KisyuZanF;
        dst.TotKin[0] = src.TotKin[0];
    }
}

void GetSwkExtent(Books& books) {
    for (int i = books.SwkCount - 1; i >= 0; --i) {
        const std::string& md = books.SwkArray[i].MonDay;
        if (md.empty())
            continue;
        books.SwkLastMonth = std::atoi(md.substr(0, 2).c_str());
        books.SwkFilledLabel = "仕訳日記帳の記入は " + md + " までです";
        return;
    }
    books.SwkLastMonth = 0;
    books.SwkFilledLabel = "仕訳日記帳の記入はありません";
}

}  // namespace morvane
