/*
 * Reads and writes the journal history, where each entry is a header line followed by row lines,
 * stored as CP932 text with CR LF ends. ParseLog decodes every line and builds LogEntry values. On
 * request it also builds one SHA-256 hash per entry over that entry's raw lines. ParseLogEnd
 * hashes only the last entry the same way, so its hash matches the last one ParseLog gives for the
 * same bytes. EntryBytes writes the forms that ReadHeader and ReadRowLine read back, with row
 * numbers 1-based on disk and 0-based in LogRow. The end mark is a single E line, and FindFiledAt
 * scans the undecoded bytes for the last filed header.
 */
#include "core/books/journal_log.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/books/encoding.h"
#include "core/books/errors.h"
#include "core/books/field_reader.h"
#include "core/books/sha256.h"
#include "core/books/swk_file.h"
#include "core/books/text_file.h"

namespace morvane {

namespace {

// The kinds a header's fourth field is matched against, by the names LogKindName gives.
constexpr LogKind kKinds[] = {
    LogKind::Start,      LogKind::New,        LogKind::Correct,       LogKind::Delete,
    LogKind::Insert,     LogKind::CodeChange, LogKind::ModelTransfer, LogKind::OtherYearTransfer,
    LogKind::BankImport, LogKind::Undo,       LogKind::Redo,          LogKind::Outside,
    LogKind::Restore,    LogKind::Filed};

// Written as the fifth header field when an entry is late and read back by exact comparison; any
// other text there, empty included, reads as not late.
constexpr std::string_view kLateMark = "期間経過後入力";

// One line of the file with its place: the line without its end.
struct RawLine {
    std::string_view text;
    // Byte offset of the line in the whole file; SplitLines adds its offset argument so lines
    // split from a tail keep their file positions.
    std::size_t start;
};

// CR LF, LF and a CR alone end a line, as in the other files of the year.
std::vector<RawLine> SplitLines(std::string_view bytes, std::size_t offset = 0) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        lines.push_back({bytes.substr(start, end - start), offset + start});
        // A CR LF pair is stepped over as one end; on the last line end equals the size, so start
        // passes it and the loop stops. For example, "a\r\nb\r\n" gives "a" at 0 and "b" at 3,
        // with no empty line after the final end.
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// Counts line ends the way SplitLines splits: a CR followed by LF counts once, and a lone CR or LF
// counts once each. ParseLogEnd adds one to this to get the 1-based line number of the byte that
// follows.
int LineCount(std::string_view bytes) {
    int count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++count;
    return count;
}

// An entry's hash: its lines as the program writes them (CR LF after each), so that
// line ends converted, or a last line end lost, leave the chain whole.
std::string LinesHash(const std::vector<RawLine>& lines, std::size_t from, std::size_t to) {
    Sha256 sha;
    for (std::size_t i = from; i < to; ++i) {
        sha.Update(lines[i].text);
        sha.Update("\r\n");
    }
    return sha.HexDigest();
}

// Every line is converted from CP932 to UTF-8 before any field is read; a line that will not
// convert fails as a ConversionError at its first field.
std::string Decoded(std::string_view raw, const std::string& path, int lineNo) {
    std::string text;
    if (!Cp932ToUtf8(raw, text))
        throw ConversionError(FieldPlace(path, lineNo, 1) + "文字コードが読めません");
    return text;
}

// Reads the fields after the tag H in order: number, time, kind by name, late mark, the two hashes
// and the quoted note. A kind name not in kKinds fails at field 4.
LogEntry ReadHeader(const std::string& path, int lineNo, const std::string& line) {
    const FieldReader f(path, lineNo, line);
    f.RequireFields(8, "仕訳履歴");
    LogEntry entry;
    entry.number = f.Integer(2);
    entry.when = f.Plain(3);
    const std::string& kind = f.Plain(4);
    bool known = false;
    for (LogKind k : kKinds)
        if (LogKindName(k) == kind) {
            entry.kind = k;
            known = true;
        }
    if (!known)
        f.Fail(4, "知らない種類です: " + kind);
    entry.late = f.Plain(5) == kLateMark;
    entry.previousHash = f.Plain(6);
    entry.journalHash = f.Plain(7);
    entry.note = f.Quoted(8);
    return entry;
}

// Reads the op and the 1-based row number, then hands the rest of the line to ReadSwkRowLine, so a
// row reads the same as in the journal file.
LogRow ReadRowLine(const std::string& path, int lineNo, const std::string& line,
                   std::string_view febLastDay) {
    const FieldReader f(path, lineNo, line);
    f.RequireFields(4, "仕訳履歴の行");
    const std::string& op = f.Plain(2);
    if (op != "+" && op != "-" && op != "<" && op != ">")
        f.Fail(2, "知らない操作です: " + op);
    const int number = f.Integer(3);
    // The row's own fields follow the first three.
    std::size_t at = 0;
    // The scan stops one past the third comma: for "R,+,5,..." at ends as 6, the start of the
    // row's first field.
    for (int commas = 0; commas < 3; ++at)
        if (line[at] == ',')
            ++commas;
    // The op character is cast straight to LogOp, whose values are those four characters; the row
    // number is stored 0-based.
    return {static_cast<LogOp>(op[0]), number - 1,
            ReadSwkRowLine(path, lineNo, std::string_view(line).substr(at), febLastDay)};
}

}  // namespace

std::string_view LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Start:
            return "履歴開始";
        case LogKind::New:
            return "新規";
        case LogKind::Correct:
            return "訂正";
        case LogKind::Delete:
            return "削除";
        case LogKind::Insert:
            return "前に挿入";
        case LogKind::CodeChange:
            return "科目コード一括変更";
        case LogKind::ModelTransfer:
            return "仕訳モデル転送";
        case LogKind::OtherYearTransfer:
            return "他年次転送";
        case LogKind::BankImport:
            return "明細取込";
        case LogKind::Undo:
            return "元に戻す";
        case LogKind::Redo:
            return "やり直し";
        case LogKind::Outside:
            return "外部での変更";
        case LogKind::Filed:
            return "申告済み";
        // Restore is the one kind left to reach here.
        default:
            return "世代から復元";
    }
}

// Hashes the first count rows, so count must not exceed rows.size(). Each of the ten fields is
// followed by 0x1F and each row by a newline, so moving text between neighbouring fields changes
// the hash.
std::string JournalHash(const std::vector<TSwkArray>& rows, int count) {
    Sha256 sha;
    for (int i = 0; i < count; ++i) {
        const TSwkArray& r = rows[i];
        for (const std::string* f : {&r.SerNo, &r.DenNo, &r.MonDay, &r.KariCode, &r.KariName,
                                     &r.KariKin, &r.KasiCode, &r.KasiName, &r.KasiKin, &r.Comnt}) {
            sha.Update(*f);
            sha.Update("\x1f");
        }
        sha.Update("\n");
    }
    return sha.HexDigest();
}

std::string LogTimeText(std::time_t t) {
    std::tm tm{};
    // localtime_r is the POSIX reentrant form; the text follows the machine's time zone.
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &tm);
    return buf;
}

std::string LogTimeNow() {
    return LogTimeText(std::time(nullptr));
}

bool EnteredLate(std::string_view monDay, int year, std::string_view when) {
    if (monDay.size() < 2 || when.size() < 7)
        return false;
    // Month 13 (決算) becomes 12, so its limit is the end of February of the next year. With year
    // 2024, "2025/03/01" gives 2025*12+3 = 24303, which is greater than 2024*12+12+2 = 24302, so
    // the row is late.
    const int month = std::min(std::atoi(std::string(monDay.substr(0, 2)).c_str()), 12);
    const int enteredYear = std::atoi(std::string(when.substr(0, 4)).c_str());
    // The month is read at offset 5 of "yyyy/mm/dd". With monDay "03/15" and year 2024, an entry
    // on "2024/05/31" reaches the limit 24293 but is not late, while "2024/06/01" is.
    const int enteredMonth = std::atoi(std::string(when.substr(5, 2)).c_str());
    // Months counted from year 0: the entry is late after the end of month + 2.
    return enteredYear * 12 + enteredMonth > year * 12 + month + 2;
}

// The header ends with a comma after the quoted note, and its fifth field is empty when the entry
// is not late. Row numbers are written as index + 1, the inverse of ReadRowLine.
std::string EntryBytes(const LogEntry& entry, const std::string& year) {
    TextFileWriter w;
    w.Line("H," + std::to_string(entry.number) + "," + entry.when + "," +
           std::string(LogKindName(entry.kind)) + "," +
           std::string(entry.late ? kLateMark : std::string_view()) + "," + entry.previousHash +
           "," + entry.journalHash + ",\"" + entry.note + "\",");
    for (const LogRow& r : entry.rows)
        w.Line(std::string("R,") + static_cast<char>(r.op) + "," + std::to_string(r.index + 1) +
               "," + SwkRowLine(r.row, year));
    return w.Bytes();
}

// The bytes are split once. Each H line closes the entry before it, and each R line is added to
// the latest entry. An R line before any header, or any other line (empty lines included), throws
// with its 1-based line number.
std::vector<LogEntry> ParseLog(const std::string& bytes, const std::string& path,
                               std::string_view febLastDay, std::vector<std::string>* entryHashes) {
    std::vector<LogEntry> entries;
    const std::vector<RawLine> lines = SplitLines(bytes);
    std::size_t entryStart = 0;
    // An entry's lines run from its header to the line before the next header, or to the end of
    // the file. The first header finds no entry to close, so entryHashes gets one hash per entry,
    // in order.
    auto closeEntry = [&](std::size_t end) {
        if (entryHashes && !entries.empty())
            entryHashes->push_back(LinesHash(lines, entryStart, end));
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        const std::string line = Decoded(lines[i].text, path, lineNo);
        if (line.rfind("H,", 0) == 0) {
            closeEntry(i);
            entryStart = i;
            entries.push_back(ReadHeader(path, lineNo, line));
        } else if (line.rfind("R,", 0) == 0 && !entries.empty()) {
            entries.back().rows.push_back(ReadRowLine(path, lineNo, line, febLastDay));
        } else {
            throw ConversionError(FieldPlace(path, lineNo, 1) + "仕訳履歴の行ではありません");
        }
    }
    // Closes the last entry, whose lines run to the end of the file.
    closeEntry(lines.size());
    return entries;
}

// Empty bytes mean there is no history, which yields a LogEnd with number 0.
LogEnd ParseLogEnd(const std::string& bytes, const std::string& path) {
    if (bytes.empty())
        return {};
    // The last header at the start of a line, whichever line end comes before it.
    std::size_t start = bytes.rfind("H,");
    // Steps back to an earlier "H," until one is found at the very start or just after a CR or LF,
    // so an "H," inside a note or a row is passed over.
    while (start != std::string::npos && start > 0 && bytes[start - 1] != '\n' &&
           bytes[start - 1] != '\r')
        start = bytes.rfind("H,", start - 1);
    if (start == std::string::npos)
        throw ConversionError(FieldPlace(path, 1, 1) + "仕訳履歴の行ではありません");
    // Splits only the tail from that header, keeping file offsets, and hashes all of its lines as
    // LinesHash does for the last entry in ParseLog. The rows are hashed but not read.
    const std::vector<RawLine> lines = SplitLines(std::string_view(bytes).substr(start), start);
    const int lineNo = 1 + LineCount(std::string_view(bytes).substr(0, start));
    const LogEntry last = ReadHeader(path, lineNo, Decoded(lines.front().text, path, lineNo));
    return {last.number, LinesHash(lines, 0, lines.size()), last.journalHash};
}

// One line ending in CR LF, with a trailing comma like the header lines.
std::string LogEndMarkBytes(const LogEndMark& mark) {
    return "E," + std::to_string(mark.end.number) + "," + mark.end.entryHash + "," +
           mark.end.journalHash + "," + std::to_string(mark.earlierSize) + ",\r\n";
}

LogEndMark ParseLogEndMark(const std::string& bytes, const std::string& path) {
    // SplitLines gives one line for the mark whether or not it ends in CR LF; two or more lines
    // fail.
    const std::vector<RawLine> lines = SplitLines(bytes);
    if (lines.size() != 1)
        throw ConversionError(FieldPlace(path, 1, 1) + "仕訳履歴の終端の行ではありません");
    const FieldReader f(path, 1, Decoded(lines.front().text, path, 1));
    f.RequireFields(5, "仕訳履歴の終端");
    if (f.Plain(1) != "E")
        f.Fail(1, "仕訳履歴の終端の行ではありません");
    // The value is checked for being negative before it becomes a size_t.
    const int earlierSize = f.Integer(5);
    if (earlierSize < 0)
        f.Fail(5, "大きさが負です");
    return {{f.Integer(2), f.Plain(3), f.Plain(4)}, static_cast<std::size_t>(earlierSize)};
}

std::string FindFiledAt(const std::string& bytes) {
    // The bytes are searched undecoded, so the kind name is converted to CP932 first; the commas
    // on both sides keep the match to a whole field.
    const std::string kind = "," + Utf8ToCp932(LogKindName(LogKind::Filed)) + ",";
    std::string filedAt;
    // memmem skips ahead; a plain search would stop at every comma.
    for (const char* at = bytes.data();
         (at = static_cast<const char*>(
              memmem(at, bytes.data() + bytes.size() - at, kind.data(), kind.size()))) != nullptr;
         ++at) {
        // head is the text from the start of the line holding the match up to the comma before the
        // kind. For a header this is its first three fields, so it holds exactly two commas.
        const auto offset = static_cast<std::size_t>(at - bytes.data());
        const std::size_t newline = bytes.rfind('\n', offset);
        const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
        const std::string_view head = std::string_view(bytes).substr(start, offset - start);
        // A description may hold the same text: only a header's fourth field counts.
        if (head.rfind("H,", 0) == 0 && std::count(head.begin(), head.end(), ',') == 2)
            filedAt = std::string(head.substr(head.rfind(',') + 1));
    }
    return filedAt;
}

}  // namespace morvane
