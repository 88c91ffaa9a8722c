/*
 * Reads and writes Siwake.txt, the journal, one row per line. Reading splits each line with
 * FieldReader, maps fields to row items through one of two SwkLayout tables chosen by SwkFileVer,
 * and rejects a row FindSwkRowFault finds at fault, naming the field at fault. Writing always uses
 * the current layout: CheckWritable first throws on any row the reader would refuse, then
 * SwkRowLine renders each row. ReadSwkRowLine reads one line back with the same current layout
 * SwkRowLine writes.
 */
#include "core/books/swk_file.h"

#include <cstdlib>

#include "core/books/errors.h"
#include "core/books/field_reader.h"
#include "core/books/record_checks.h"
#include "core/books/safe_write.h"
#include "core/books/text_fields.h"
#include "core/books/text_file.h"

namespace morvane {

namespace {

using Item = SwkRowFault::Item;

// Field numbers of a row's items in one layout.
struct SwkLayout {
    // Field numbers are 1-based. Fields 1 to 3, 5, 6 and 7 sit at the same place in both layouts,
    // so FieldOf returns them as constants.
    int kariKin, kasiCode, kasiName, kasiKin, comnt;

    int FieldOf(Item item) const {
        switch (item) {
            case Item::Fusen:
                return 1;
            case Item::SerNo:
                return 2;
            case Item::DenNo:
                return 3;
            case Item::MonDay:
                return 5;
            case Item::KariCode:
                return 6;
            case Item::KariName:
                return 7;
            case Item::KariKin:
                return kariKin;
            case Item::KasiCode:
                return kasiCode;
            case Item::KasiName:
                return kasiName;
            case Item::KasiKin:
                return kasiKin;
            // Any other item, the description among them, maps to the description's field.
            default:
                return comnt;
        }
    }
};

// Current layout: field 4 is the year, which ReadRow skips; amounts are in fields 8 and 11 and the
// description in 12.
constexpr SwkLayout kCurrentLayout{8, 9, 10, 11, 12};
constexpr SwkLayout kOldLayout{10, 8, 9, 10, 11};

// A blank amount stays empty rather than going through YenComma, so a row with only a debit or
// only a credit keeps the other side empty.
std::string Amount(const FieldReader& f, int n) {
    return Trim(f.Text(n)).empty() ? std::string() : f.YenComma(n);
}

// The layout gives the variable field numbers; febLastDay lets FindSwkRowFault check the row's
// date against the year's February.
TSwkArray ReadRow(const FieldReader& f, const SwkLayout& l, std::string_view febLastDay) {
    // Every field before the description is written without quotes, the
    // ignored year too: a quote there would join the fields after it.
    for (int n = 1; n < l.comnt; ++n) f.Plain(n);
    f.RequireFields(l.comnt, "仕訳");
    TSwkArray r;
    r.Fusen = Trim(f.Text(1));
    r.SerNo = Trim(f.Text(2));
    r.DenNo = Trim(f.Text(3));
    r.MonDay = Trim(f.Text(5));
    r.KariCode = Trim(f.Text(6));
    r.KariName = Trim(f.Text(7));
    r.KariKin = Amount(f, l.kariKin);
    r.KasiCode = Trim(f.Text(l.kasiCode));
    r.KasiName = Trim(f.Text(l.kasiName));
    r.KasiKin = Amount(f, l.kasiKin);
    r.Comnt = TrimRight(f.Quoted(l.comnt, Trim(f.Text(l.comnt))));
    // A fault is reported at the field that holds the faulty item, so the message points at the
    // column in the file.
    if (const SwkRowFault fault = FindSwkRowFault(r, febLastDay))
        f.Fail(l.FieldOf(fault.item), fault.why);
    return r;
}

const char* ItemName(Item item) {
    switch (item) {
        case Item::Fusen:
            return "付箋";
        case Item::SerNo:
            return "連番";
        case Item::DenNo:
            return "伝票";
        case Item::MonDay:
            return "月/日";
        case Item::KariCode:
            return "借方ｺｰﾄﾞ";
        case Item::KariName:
            return "借方科目名";
        case Item::KariKin:
            return "借方金額";
        case Item::KasiCode:
            return "貸方ｺｰﾄﾞ";
        case Item::KasiName:
            return "貸方科目名";
        case Item::KasiKin:
            return "貸方金額";
        default:
            return "摘要";
    }
}

// The writer refuses a row its reader would refuse or read back differently.
void CheckWritable(const Books& books) {
    // The year is written unquoted into every row, so text that cannot stand unquoted is refused
    // before any row is checked.
    if (std::string why = UnquotedFault(books.TargetYear); !why.empty())
        throw ConversionError("Siwake.txt に書けません: 対象年: " + Shown(books.TargetYear) + " " +
                              why);
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& r = books.SwkArray[i];
        if (const SwkRowFault fault = FindSwkRowFault(r, books.FebLastDay)) {
            // A row without a serial number is named by its 1-based position, e.g. index 4 gives
            // "5 行目".
            const std::string row =
                r.SerNo.empty() ? std::to_string(i + 1) + " 行目" : "連番 " + r.SerNo;
            throw ConversionError("Siwake.txt に書けません: " + row + " の" + ItemName(fault.item) +
                                  ": " + fault.why);
        }
    }
}

}  // namespace

void ReadSwkFile(Books& books, const std::string& path) {
    // Only "2" selects the current layout; any other value, empty included, reads the old one.
    const bool current = books.SwkFileVer == "2";
    books.SwkArray.clear();
    books.SwkCount = 0;
    ForEachTextLine(path, [&](const std::string& line, int lineNo) {
        books.SwkArray.push_back(ReadRow(FieldReader(path, lineNo, line),
                                         current ? kCurrentLayout : kOldLayout, books.FebLastDay));
    });
    // SwkCount is kept equal to SwkArray's size.
    books.SwkCount = static_cast<int>(books.SwkArray.size());
    if (!current && books.SwkCount > 0) {
        // The control file always declares the current layout when written, so
        // both files go out together in it.
        books.SwkChanged = 1;
        books.CtrlChanged = 1;
    }
}

std::string BuildSwkFileBytes(const Books& books) {
    // Throws before anything is rendered, so no partial bytes come back for a bad journal.
    CheckWritable(books);
    TextFileWriter w;
    for (int i = 0; i < books.SwkCount; ++i)
        w.Line(SwkRowLine(books.SwkArray[i], books.TargetYear));
    return w.Bytes();
}

// Fields 1 to 7 with the year as field 4, then both amounts with commas removed, then the
// description in quotes. The line ends with a comma, so splitting it gives an empty last field
// after the description.
std::string SwkRowLine(const TSwkArray& r, const std::string& year) {
    std::string line;
    for (const std::string* f :
         {&r.Fusen, &r.SerNo, &r.DenNo, &year, &r.MonDay, &r.KariCode, &r.KariName}) {
        line += *f;
        line += ',';
    }
    line += RightAlignPlain(r.KariKin, 0) + "," + r.KasiCode + "," + r.KasiName + "," +
            RightAlignPlain(r.KasiKin, 0) + ",\"" + r.Comnt + "\",";
    return line;
}

TSwkArray ReadSwkRowLine(const std::string& path, int lineNo, std::string_view line,
                         std::string_view febLastDay) {
    // Always the current layout, the one SwkRowLine writes.
    return ReadRow(FieldReader(path, lineNo, line), kCurrentLayout, febLastDay);
}

void WriteSwkFile(const Books& books) {
    WriteFileAtomic(books.SwkFile, BuildSwkFileBytes(books));
}

void CopySwkRow(Books& books, int from, int to) {
    books.SwkArray[to] = books.SwkArray[from];
    // The serial number follows the destination's position: copying into index 4 gives SerNo "5".
    books.SwkArray[to].SerNo = std::to_string(to + 1);
}

void CopyCtrlRow(Books& books, int from, int to) {
    // Only the fields named here and TotKin[0] are copied; the destination's other TotKin entries
    // and fields keep their values.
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

SwkExtent GetSwkExtent(const Books& books) {
    // Scans from the last row back, so undated rows at the end are passed over.
    for (int i = books.SwkCount - 1; i >= 0; --i) {
        const std::string& md = books.SwkArray[i].MonDay;
        if (!md.empty())
            return {std::atoi(md.substr(0, 2).c_str()), md};
    }
    // No dated row, or no rows at all, gives month 0 and an empty date.
    return {};
}

}  // namespace morvane
