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

constexpr LogKind kKinds[] = {
    LogKind::Start,      LogKind::New,        LogKind::Correct,       LogKind::Delete,
    LogKind::Insert,     LogKind::CodeChange, LogKind::ModelTransfer, LogKind::OtherYearTransfer,
    LogKind::BankImport, LogKind::Undo,       LogKind::Redo,          LogKind::Outside,
    LogKind::Restore,    LogKind::Filed};

constexpr std::string_view kLateMark = "期間経過後入力";

// One line of the file with its place: the line without its end.
struct RawLine {
    std::string_view text;
    std::size_t start;
};

std::vector<RawLine> SplitLines(const std::string& bytes) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.push_back({std::string_view(bytes).substr(start, end - start), start});
        start = next;
    }
    return lines;
}

std::string Decoded(std::string_view raw, const std::string& path, int lineNo) {
    std::string text;
    if (!Cp932ToUtf8(raw, text))
        throw ConversionError(FieldPlace(path, lineNo, 1) + "文字コードが読めません");
    return text;
}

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
    for (int commas = 0; commas < 3; ++at)
        if (line[at] == ',')
            ++commas;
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
        default:
            return "世代から復元";
    }
}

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
    const int month = std::min(std::atoi(std::string(monDay.substr(0, 2)).c_str()), 12);
    const int enteredYear = std::atoi(std::string(when.substr(0, 4)).c_str());
    const int enteredMonth = std::atoi(std::string(when.substr(5, 2)).c_str());
    // Months counted from year 0: the entry is late after the end of month + 2.
    return enteredYear * 12 + enteredMonth > year * 12 + month + 2;
}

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

std::vector<LogEntry> ParseLog(const std::string& bytes, const std::string& path,
                               std::string_view febLastDay, std::vector<std::string>* entryHashes) {
    std::vector<LogEntry> entries;
    const std::vector<RawLine> lines = SplitLines(bytes);
    std::size_t entryStart = 0;
    auto closeEntry = [&](std::size_t end) {
        if (entryHashes && !entries.empty())
            entryHashes->push_back(
                Sha256Hex(std::string_view(bytes).substr(entryStart, end - entryStart)));
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        const std::string line = Decoded(lines[i].text, path, lineNo);
        if (line.rfind("H,", 0) == 0) {
            closeEntry(lines[i].start);
            entryStart = lines[i].start;
            entries.push_back(ReadHeader(path, lineNo, line));
        } else if (line.rfind("R,", 0) == 0 && !entries.empty()) {
            entries.back().rows.push_back(ReadRowLine(path, lineNo, line, febLastDay));
        } else {
            throw ConversionError(FieldPlace(path, lineNo, 1) + "仕訳履歴の行ではありません");
        }
    }
    closeEntry(bytes.size());
    return entries;
}

LogEnd ParseLogEnd(const std::string& bytes, const std::string& path) {
    if (bytes.empty())
        return {};
    const std::size_t found = bytes.rfind("\nH,");
    const std::size_t start = found == std::string::npos ? 0 : found + 1;
    if (bytes.compare(start, 2, "H,") != 0)
        throw ConversionError(FieldPlace(path, 1, 1) + "仕訳履歴の行ではありません");
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end;
    std::string_view raw = std::string_view(bytes).substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r')
        raw.remove_suffix(1);
    const int lineNo = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + start, '\n'));
    const LogEntry last = ReadHeader(path, lineNo, Decoded(raw, path, lineNo));
    return {last.number, Sha256Hex(std::string_view(bytes).substr(start)), last.journalHash};
}

std::string FindFiledAt(const std::string& bytes) {
    const std::string kind = "," + Utf8ToCp932(LogKindName(LogKind::Filed)) + ",";
    std::string filedAt;
    // memmem skips ahead; a plain search would stop at every comma.
    for (const char* at = bytes.data();
         (at = static_cast<const char*>(
              memmem(at, bytes.data() + bytes.size() - at, kind.data(), kind.size()))) != nullptr;
         ++at) {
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
