/*
 * Turns a statement's bytes into dated lines of money in or out. DecodeStatement settles the
 * encoding and splits the lines, DetectColumns looks for a header in the first lines, and
 * ReadStatement reads every line by the map. Lines up to the header go to CheckAboveHeader, the
 * rest to ReadLine. Any line that cannot be decoded or read is kept in Statement::unread with its
 * number and reason.
 */
#include "core/bank/statement_reader.h"

#include "core/bank/statement_amount.h"
#include "core/books/encoding.h"
#include "core/books/match_text.h"
#include "core/books/text_fields.h"

namespace morvane {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr int kHeaderSearchLines = 30;

// CR LF, a lone CR and a lone LF each end a line; "a\r\n\nb" gives "a", "" and "b", so indexes
// stay one below the file's line numbers.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(begin));
            break;
        }
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// Only a field wrapped in quotes is changed: "a""b" becomes a"b.
std::string Unquoted(std::string_view field) {
    const std::string t = Trim(field);
    if (t.size() < 2 || t.front() != '"' || t.back() != '"')
        return t;
    std::string out;
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        out += t[i];
        if (t[i] == '"' && t[i + 1] == '"')
            ++i;
    }
    return out;
}

bool AllEmpty(const std::vector<std::string>& fields) {
    for (const std::string& f : fields)
        if (!f.empty())
            return false;
    return true;
}

const std::string& Field(const std::vector<std::string>& fields, int column) {
    // Static, so the returned reference stays valid; a column of 0 or past the line's end reads as
    // empty.
    static const std::string empty;
    return column > 0 && column <= static_cast<int>(fields.size()) ? fields[column - 1] : empty;
}

// Money of a line by the columns; the reason it cannot be read otherwise.
std::string ReadMoney(const std::vector<std::string>& fields, const ColumnMap& map,
                      StatementLine& line) {
    using Kind = StatementAmount::Kind;
    // One signed column: -1200 is stored as out 1200 and 1200 as in 1200; zero counts as no
    // amount.
    if (map.Signed()) {
        const StatementAmount a = ParseStatementAmount(Field(fields, map.amount));
        if (a.kind == Kind::Empty || (a.kind == Kind::Value && a.value == 0))
            return "金額がありません";
        if (a.kind == Kind::Unreadable)
            return "金額を読めません";
        (a.value < 0 ? line.out : line.in) = a.value < 0 ? -a.value : a.value;
        return {};
    }
    const StatementAmount out = ParseStatementAmount(Field(fields, map.out));
    const StatementAmount in = ParseStatementAmount(Field(fields, map.in));
    // With two columns a negative value is refused, and exactly one of them must be nonzero.
    if (out.kind == Kind::Unreadable || in.kind == Kind::Unreadable || out.value < 0 ||
        in.value < 0)
        return "金額を読めません";
    if (out.value == 0 && in.value == 0)
        return "金額がありません";
    if (out.value != 0 && in.value != 0)
        return "入金と出金の両方があります";
    line.out = out.value;
    line.in = in.value;
    return {};
}

// The line by the columns, or the reason it cannot be read.
std::string ReadFields(const std::vector<std::string>& fields, const ColumnMap& map,
                       StatementLine& line) {
    // The date is read first, and its own refusal, such as an era's end, reaches the user
    // unchanged.
    const DateReading date = ReadStatementDate(Field(fields, map.date));
    if (!date.date)
        return date.refusal;
    line.date = *date.date;
    line.text = Field(fields, map.text);
    return ReadMoney(fields, map, line);
}

void ReadLine(const std::string& text, int number, const ColumnMap& map, Statement& st) {
    const std::vector<std::string> fields = StatementFields(text);
    // Blank lines and lines of empty fields are skipped without a record.
    if (AllEmpty(fields))
        return;
    StatementLine line;
    line.lineNumber = number;
    const std::string reason = ReadFields(fields, map, line);
    if (!reason.empty()) {
        st.unread.push_back({number, reason, text});
        return;
    }
    st.lines.push_back(std::move(line));
}

// A line at or above the header is a title or the header, unless it holds a
// statement line: the columns do not fit the file.
void CheckAboveHeader(const std::string& text, int number, const ColumnMap& map, Statement& st) {
    StatementLine line;
    // A title or the header itself fails to read and is dropped; only a fully readable line is
    // listed.
    if (!ReadFields(StatementFields(text), map, line).empty())
        return;
    st.unread.push_back({number,
                         number == map.headerLine ? "見出しの行に明細があります"
                                                  : "見出しの行より前に明細があります",
                         text});
}

}  // namespace

DecodedLines DecodeStatement(std::string_view bytes) {
    DecodedLines d;
    // With a BOM the file is UTF-8; without one, a single invalid byte anywhere makes the whole
    // file CP932.
    if (bytes.starts_with(kBom)) {
        d.encoding = StatementEncoding::Utf8WithBom;
        bytes.remove_prefix(kBom.size());
    } else {
        d.encoding = IsValidUtf8(bytes) ? StatementEncoding::Utf8 : StatementEncoding::Cp932;
    }
    for (std::string_view raw : SplitLines(bytes)) {
        if (d.encoding != StatementEncoding::Cp932) {
            d.lines.emplace_back(std::string(raw));
            continue;
        }
        std::string text;
        if (Cp932ToUtf8(raw, text))
            d.lines.emplace_back(std::move(text));
        else
            d.lines.emplace_back(std::nullopt);
    }
    return d;
}

std::vector<std::string> StatementFields(std::string_view line) {
    std::vector<std::string> fields = SplitCsvFields(line);
    for (std::string& f : fields) f = Unquoted(f);
    return fields;
}

ColumnMap DetectColumns(const DecodedLines& decoded) {
    // Only the first 30 lines are searched, and undecodable ones are passed over.
    const int n = std::min<int>(kHeaderSearchLines, static_cast<int>(decoded.lines.size()));
    ColumnMap best;
    for (int i = 0; i < n; ++i) {
        if (!decoded.lines[i])
            continue;
        const ColumnMap map = MapOfHeader(StatementFields(*decoded.lines[i]), i + 1);
        if (map.Complete())
            return map;
        // Strictly more roles replace best, so on a tie the earlier line is kept.
        if (map.Found() >= 2 && map.Found() > best.Found())
            best = map;
    }
    return best;
}

Statement ReadStatement(std::string_view bytes, const std::optional<ColumnMap>& columns) {
    const DecodedLines decoded = DecodeStatement(bytes);
    Statement st;
    st.encoding = decoded.encoding;
    // Given columns replace detection entirely.
    st.columns = columns ? *columns : DetectColumns(decoded);
    const int header = st.columns.headerLine;
    if (header > 0 && header <= static_cast<int>(decoded.lines.size()) && decoded.lines[header - 1])
        st.headerNames = StatementFields(*decoded.lines[header - 1]);
    // An incomplete map reads no line and records none as unread, leaving the user to finish the
    // map.
    if (!st.columns.Complete())
        return st;
    for (int i = 0; i < static_cast<int>(decoded.lines.size()); ++i) {
        if (!decoded.lines[i]) {
            st.unread.push_back({i + 1, "文字コードを読めません", {}});
            continue;
        }
        if (i < header)
            CheckAboveHeader(*decoded.lines[i], i + 1, st.columns, st);
        else
            ReadLine(*decoded.lines[i], i + 1, st.columns, st);
    }
    return st;
}

}  // namespace morvane
