/*
 * Reads and writes the statement-details file: a CP932 text of one CSV record per line, whose
 * first field is a letter naming the record. ParseDetailsFileBytes wraps each non-blank line in a
 * DetailLine, which looks up the line's shape in kShapes, checks its field count and converts
 * fields one at a time. ReadLine fills StatementDetails and notes in LineMarks what must be
 * checked across lines, and the tenant-to-property links are only checked after the last line.
 * BuildDetailsFileBytes goes the other way, passing each value through a WriteCheck so that
 * whatever it writes reads back the same.
 */
#include "core/books/details_file.h"

#include <algorithm>
#include <set>

#include "core/books/errors.h"
#include "core/books/field_reader.h"
#include "core/books/let_area.h"
#include "core/books/record_checks.h"
#include "core/books/text_fields.h"
#include "core/books/text_file.h"

namespace morvane {

namespace {

// True only for a non-empty run of ASCII digits, so "" and "-1" are both refused.
bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Field counts of each record, its letter included.
struct RecordShape {
    char letter;
    int fields;
    const char* name;
};
// The letter is compared with field 1. The name only appears in error messages. The counts include
// the letter, so 'P' with 8 means seven values after it.
constexpr RecordShape kShapes[] = {{'O', 4, "事業主"},         {'A', 4, "依頼税理士等"},
                                   {'P', 8, "物件"},           {'T', 10, "賃借人"},
                                   {'R', 8, "地代家賃"},       {'I', 6, "借入金利子"},
                                   {'F', 6, "税理士等の報酬"}, {'S', 2, "特殊事情"},
                                   {'E', 4, "e-Tax"},          {'L', 2, "土地等の負債の利子"}};

class DetailLine {
  public:
    // The field count comes from splitting the line separately, so a shape check can fail before
    // any field is read.
    DetailLine(const std::string& path, int lineNo, const std::string& line)
        : fields_(path, lineNo, line), count_(static_cast<int>(SplitCsvFields(line).size())) {}

    int Count() const { return count_; }

    const FieldReader& Fields() const { return fields_; }

    // The record's shape; a letter no record has or a wrong field count is refused.
    const RecordShape& Shape() const {
        // Field 1 is the record letter; the values start at field 2.
        const std::string& letter = fields_.Text(1);
        for (const RecordShape& shape : kShapes) {
            if (letter != std::string(1, shape.letter))
                continue;
            // An e-Tax line of three fields is one written before the registration day,
            // a tenant line of nine one without the room's area.
            const bool older =
                (shape.letter == 'E' || shape.letter == 'T') && count_ == shape.fields - 1;
            // The error points at the last field both counts share. For example, an O line of 5
            // fields is blamed at field 4, and one of 3 fields at field 3.
            if (count_ != shape.fields && !older)
                fields_.Fail(std::min(count_, shape.fields),
                             std::string(shape.name) + "の行の項目の数が" +
                                 std::to_string(shape.fields) + "ではありません（" +
                                 std::to_string(count_) + " 個）");
            return shape;
        }
        // Reached only when no shape matched, since a matched shape either returns or fails first.
        // Fail does not return, so there is no value after it.
        fields_.Fail(
            1, Shown(letter) + " は決算書明細の行の種類 (O A P T R I F S E L) ではありません");
    }

    std::string Text(int n) const { return fields_.Quoted(n); }

    int Bounded(int n, int low, int high, const char* what) const {
        const std::string& text = fields_.Plain(n);
        // Checking the digits first keeps stoi away from empty or signed text, and the four-digit
        // cap keeps it inside int. For example, "0012" with 1..999 gives 12, while "12345" is
        // refused before any conversion.
        if (!AllDigits(text) || text.size() > 4 || std::stoi(text) < low || std::stoi(text) > high)
            fields_.Fail(n, Shown(text) + " は" + what + "（" + std::to_string(low) + "〜" +
                                std::to_string(high) + "）ではありません");
        return std::stoi(text);
    }

    DetailYen Yen(int n) const {
        const std::string& text = fields_.Plain(n);
        // Twelve digits at most, so stoll cannot overflow; "000000000001" reads as 1.
        if (!AllDigits(text) || text.size() > static_cast<std::size_t>(kDetailYenDigits))
            fields_.Fail(n, Shown(text) + " は12桁までの円単位の金額ではありません");
        return std::stoll(text);
    }

    YearMonth Month(int n) const {
        const std::string& text = fields_.Plain(n);
        // Empty text gives the zero YearMonth, so a contract month left empty reads back as year
        // 0.
        const std::optional<YearMonth> ym = ParseYearMonthText(text);
        if (!ym)
            fields_.Fail(n, Shown(text) + " は年月 (YYYY/MM) ではありません");
        return *ym;
    }

    PropertyUse Use(int n) const {
        const std::string text = Text(n);
        const std::optional<PropertyUse> use = PropertyUseFromName(text);
        if (!use)
            fields_.Fail(n, Shown(text) + " は用途（住宅用 か 住宅用以外）ではありません");
        return *use;
    }

    // Used for the T line's use field, where empty means the property's own use rather than an
    // error.
    std::optional<PropertyUse> UseOrNone(int n) const {
        if (Text(n).empty())
            return std::nullopt;
        return Use(n);
    }

    // A room's area, written only by a program that checks it: a number of ㎡.
    std::string Area(int n) const {
        const std::string text = Text(n);
        if (const LetArea area = ReadLetArea(text); !area.fault.empty())
            fields_.Fail(n, Shown(text) + ": " + area.fault);
        return text;
    }

    bool Flag(int n) const {
        const std::string& text = fields_.Plain(n);
        if (text != "0" && text != "1")
            fields_.Fail(n, Shown(text) + " は事業的規模の 1（申告する）か 0 ではありません");
        return text == "1";
    }

    [[noreturn]] void Fail(int n, const std::string& why) const { fields_.Fail(n, why); }

  private:
    FieldReader fields_;
    int count_;
};

// What the reader checks across lines: O and A once, property numbers and
// tenant names once each, every tenant's property present.
struct LineMarks {
    // Each holds the line number where the record was first seen, or 0 before that. A second O, A,
    // E or L line quotes that number in its error.
    int owner = 0, accountant = 0, etax = 0, landInterest = 0;
    // Only non-zero property numbers are kept, since a tenant's P line may come later in the file.
    std::vector<std::pair<int, int>> tenantProperties;  // (line, property)
};

void ReadLine(const DetailLine& line, int lineNo, StatementDetails& d, LineMarks& marks) {
    // Shape() only returns entries of kShapes, and every one of its ten letters has a case below,
    // so the default case is not reached.
    switch (line.Shape().letter) {
        case 'O':
            if (marks.owner)
                line.Fail(1, "事業主の行は " + std::to_string(marks.owner) + " 行目にもあります");
            marks.owner = lineNo;
            d.ownerKana = line.Text(2);
            d.occupation = line.Text(3);
            d.scaleDeclared = line.Flag(4);
            return;
        case 'A':
            if (marks.accountant)
                line.Fail(1, "依頼税理士等の行は " + std::to_string(marks.accountant) +
                                 " 行目にもあります");
            marks.accountant = lineNo;
            d.accountant = {line.Text(2), line.Text(3), line.Text(4)};
            return;
        case 'E':
            if (marks.etax)
                line.Fail(1, "e-Tax の行は " + std::to_string(marks.etax) + " 行目にもあります");
            marks.etax = lineNo;
            d.etax = {line.Text(2), line.Text(3), line.Count() > 3 ? line.Text(4) : ""};
            // To blame the right field, the check runs again with only the office, then only the
            // user id. For example, if the office passes alone but the id fails, the error points
            // at field 3; if both pass alone, at the registration day, field 4.
            if (const std::string why = EtaxRegistrationFault(d.etax); !why.empty())
                line.Fail(!EtaxRegistrationFault({d.etax.taxOffice, "", ""}).empty() ? 2
                          : !EtaxRegistrationFault({"", d.etax.userId, ""}).empty()  ? 3
                                                                                     : 4,
                          why);
            return;
        case 'P': {
            RentalProperty p;
            p.number = line.Bounded(2, 1, kPropertyNumberLimit, "物件番号");
            // Looks among properties already read, so a repeated number is refused at its second P
            // line.
            if (d.Property(p.number))
                line.Fail(2, "物件番号 " + std::to_string(p.number) + " が2度あります");
            p.kind = line.Text(3);
            p.use = line.Use(4);
            p.location = line.Text(5);
            // An older file's text that is no number of ㎡ is kept: told by the checks.
            p.area = line.Text(6);
            p.buildings = line.Bounded(7, 0, kPropertyCountLimit, "棟数");
            p.rooms = line.Bounded(8, 0, kPropertyCountLimit, "室数");
            d.properties.push_back(std::move(p));
            return;
        }
        case 'T': {
            TenantDetail t;
            t.tenant = line.Text(2);
            if (t.tenant.empty())
                line.Fail(2, "賃借人の名前がありません");
            if (d.Tenant(t.tenant))
                line.Fail(2, "賃借人 " + Shown(t.tenant) + " が2度あります");
            t.address = line.Text(3);
            // Here 0 is allowed, meaning no property, unlike a P line's own number, which starts
            // at 1.
            t.property = line.Bounded(4, 0, kPropertyNumberLimit, "物件番号");
            t.from = line.Month(5);
            t.to = line.Month(6);
            // 0 means the rent does not change. For example, 3 means the amount in field 8 applies
            // from the fourth month.
            t.changeMonth = line.Bounded(7, 0, 11, "賃料の変わる前の月");
            t.rentAfter = line.Yen(8);
            t.use = line.UseOrNone(9);
            // Only a line with all ten fields has an area, because Shape() allows nine.
            if (line.Count() > 9)
                t.area = line.Area(10);
            if (t.property != 0)
                marks.tenantProperties.emplace_back(lineNo, t.property);
            d.tenants.push_back(std::move(t));
            return;
        }
        case 'R':
            d.rentPayees.push_back({line.Text(2), line.Text(3), line.Text(4), line.Yen(5),
                                    line.Yen(6), line.Yen(7), line.Yen(8)});
            return;
        case 'I':
            d.interestPayees.push_back(
                {line.Text(2), line.Text(3), line.Yen(4), line.Yen(5), line.Yen(6)});
            return;
        case 'F':
            d.feePayees.push_back(
                {line.Text(2), line.Text(3), line.Yen(4), line.Yen(5), line.Yen(6)});
            return;
        case 'S':
            d.notes.push_back(line.Text(2));
            return;
        case 'L':
            if (marks.landInterest)
                line.Fail(1, "土地等の負債の利子の行は " + std::to_string(marks.landInterest) +
                                 " 行目にもあります");
            marks.landInterest = lineNo;
            d.landInterest = line.Yen(2);
            return;
        default:
            return;
    }
}

// Adds no doubling of inner quotes, so any text passed in must already have gone through
// WriteCheck::Text.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Pads the month to two digits, so 4 becomes "04" and 11 stays "11".
std::string Two(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// The writer refuses what its reader would refuse or read back differently.
class WriteCheck {
  public:
    explicit WriteCheck(std::string record) : record_(std::move(record)) {}

    // The message puts the file name, the record prefix from the constructor and the item name
    // before the reason.
    [[noreturn]] void Refuse(std::string_view item, const std::string& why) const {
        throw ConversionError(std::string(kDetailsFileName) + " に書けません: " + record_ +
                              std::string(item) + ": " + why);
    }
    // QuotedFault decides what a quoted field cannot carry. An empty reason means the text is
    // written unchanged.
    const std::string& Text(std::string_view item, const std::string& text) const {
        if (std::string why = QuotedFault(text); !why.empty())
            Refuse(item, Shown(text) + " " + why);
        return text;
    }
    std::string Yen(std::string_view item, DetailYen value) const {
        if (value < 0 || value > kDetailYenLimit)
            Refuse(item, std::to_string(value) + " は12桁までの円単位の金額ではありません");
        return std::to_string(value);
    }
    std::string Bounded(std::string_view item, int value, int low, int high) const {
        if (value < low || value > high)
            Refuse(item, std::to_string(value) + " は " + std::to_string(low) + "〜" +
                             std::to_string(high) + " ではありません");
        return std::to_string(value);
    }
    // The area rule is applied first, then the general quoting rule.
    const std::string& Area(std::string_view item, const std::string& text) const {
        if (const LetArea area = ReadLetArea(text); !area.fault.empty())
            Refuse(item, Shown(text) + " " + area.fault);
        return Text(item, text);
    }
    // Year 0 with month 0 is written as "", which reads back as the zero YearMonth. Year 0 with a
    // month would read back without the month, so it is refused. Any other value is formatted and
    // parsed again: for example, year 999 gives "999/04", which the parser refuses.
    std::string Month(std::string_view item, const YearMonth& ym) const {
        const std::string text = YearMonthText(ym);
        if (ym.year != 0 && !ParseYearMonthText(text))
            Refuse(item, text + " は年月ではありません");
        if (ym.year == 0 && ym.month != 0)
            Refuse(item, "年のない月 " + std::to_string(ym.month) + " は書けません");
        return text;
    }

  private:
    std::string record_;
};

// Each text is preceded by a comma and quoted, so {"a","b"} gives ,"a","b" to be appended after
// the record letter or the previous field.
std::string Texts(const WriteCheck& check,
                  std::initializer_list<std::pair<const char*, const std::string*>> texts) {
    std::string line;
    for (auto [item, text] : texts) line += "," + Quoted(check.Text(item, *text));
    return line;
}

}  // namespace

std::optional<YearMonth> ParseYearMonthText(std::string_view text) {
    if (text.empty())
        return YearMonth{};
    // Only the exact form YYYY/MM is accepted: "2016/4" is seven characters short of nothing but
    // fails on its length of 6, and "2016-04" fails on the slash.
    if (text.size() != 7 || text[4] != '/' || !AllDigits(text.substr(0, 4)) ||
        !AllDigits(text.substr(5)))
        return std::nullopt;
    const YearMonth ym{std::stoi(std::string(text.substr(0, 4))),
                       std::stoi(std::string(text.substr(5)))};
    // Years below 1000 are refused, which keeps year 0 reserved for the empty value.
    if (ym.year < 1000 || ym.month < 1 || ym.month > 12)
        return std::nullopt;
    return ym;
}

std::string YearMonthText(const YearMonth& ym) {
    if (ym.year == 0)
        return {};
    return std::to_string(ym.year) + "/" + Two(ym.month);
}

StatementDetails ParseDetailsFileBytes(const std::string& bytes, const std::string& path) {
    StatementDetails details;
    LineMarks marks;
    // Lines made only of what Trim removes are skipped, but they still count in the line numbers
    // shown in errors.
    ForEachCp932Line(bytes, path, [&](const std::string& line, int lineNo) {
        if (!Trim(line).empty())
            ReadLine(DetailLine(path, lineNo, line), lineNo, details, marks);
    });
    // Runs after the last line, so a tenant's property number is blamed at field 4 of the tenant's
    // own line only if no P line carries it anywhere in the file.
    for (auto [lineNo, property] : marks.tenantProperties)
        if (!details.Property(property))
            throw ConversionError(FieldPlace(path, lineNo, 4) + "物件番号 " +
                                  std::to_string(property) + " の物件 (P の行) がありません");
    return details;
}

StatementDetails ReadDetailsFile(const std::string& path) {
    return ParseDetailsFileBytes(ReadFileBytes(path), path);
}

std::string BuildDetailsFileBytes(const StatementDetails& d) {
    TextFileWriter writer;
    // An O line is left out only when all three owner values are at their empty state; a false
    // flag alone writes nothing.
    if (!d.ownerKana.empty() || !d.occupation.empty() || d.scaleDeclared) {
        const WriteCheck check("事業主の");
        writer.Line("O" + Texts(check, {{"フリガナ", &d.ownerKana}, {"職業", &d.occupation}}) +
                    "," + (d.scaleDeclared ? "1" : "0"));
    }
    if (d.accountant != TaxAccountant{}) {
        const WriteCheck check("依頼税理士等の");
        const TaxAccountant& a = d.accountant;
        writer.Line(
            "A" + Texts(check,
                        {{"事務所所在地", &a.address}, {"氏名", &a.name}, {"電話番号", &a.phone}}));
    }
    // Collects the property numbers written so far; the tenant loop checks its links against them.
    std::set<int> numbers;
    for (const RentalProperty& p : d.properties) {
        const WriteCheck check("物件 " + std::to_string(p.number) + " の");
        // The range is checked before the duplicate test, so a number of 0 is refused as out of
        // range rather than as repeated.
        const std::string number = check.Bounded("番号", p.number, 1, kPropertyNumberLimit);
        if (!numbers.insert(p.number).second)
            check.Refuse("番号", "2度あります");
        const std::string use = PropertyUseName(p.use);
        writer.Line("P," + number + Texts(check, {{"貸家貸地等の別", &p.kind}, {"用途", &use}}) +
                    Texts(check, {{"所在地", &p.location}, {"貸付面積", &p.area}}) + "," +
                    check.Bounded("棟数", p.buildings, 0, kPropertyCountLimit) + "," +
                    check.Bounded("室数", p.rooms, 0, kPropertyCountLimit));
    }
    std::set<std::string> names;
    for (const TenantDetail& t : d.tenants) {
        const WriteCheck check("賃借人 " + Shown(t.tenant) + " の");
        if (t.tenant.empty())
            check.Refuse("名前", "ありません");
        // Tenant names must be unique, just as the reader's Tenant lookup requires.
        if (!names.insert(t.tenant).second)
            check.Refuse("名前", "2度あります");
        if (t.property != 0 && !numbers.count(t.property))
            check.Refuse("物件番号", std::to_string(t.property) + " の物件がありません");
        // A tenant without a use is written as "" and read back by UseOrNone as none.
        const std::string use = t.use ? PropertyUseName(*t.use) : "";
        writer.Line("T" + Texts(check, {{"名前", &t.tenant}, {"住所", &t.address}}) + "," +
                    check.Bounded("物件番号", t.property, 0, kPropertyNumberLimit) + "," +
                    check.Month("契約期間の始め", t.from) + "," +
                    check.Month("契約期間の終わり", t.to) + "," +
                    check.Bounded("賃料の変わる前の月", t.changeMonth, 0, 11) + "," +
                    check.Yen("変更後の月額", t.rentAfter) + "," + Quoted(use) +
                    (t.area.empty() ? "" : "," + Quoted(check.Area("貸付面積", t.area))));
    }
    for (const RentPayee& r : d.rentPayees) {
        const WriteCheck check("地代家賃の支払先 " + Shown(r.name) + " の");
        writer.Line(
            "R" + Texts(check, {{"住所", &r.address}, {"氏名", &r.name}, {"賃借物件", &r.object}}) +
            "," + check.Yen("権利金", r.keyMoney) + "," + check.Yen("更新料", r.renewal) + "," +
            check.Yen("賃借料", r.rent) + "," + check.Yen("必要経費算入額", r.expensed));
    }
    for (const InterestPayee& i : d.interestPayees) {
        const WriteCheck check("借入金利子の支払先 " + Shown(i.name) + " の");
        writer.Line("I" + Texts(check, {{"住所", &i.address}, {"氏名", &i.name}}) + "," +
                    check.Yen("期末現在の借入金等の金額", i.balance) + "," +
                    check.Yen("本年中の借入金利子", i.interest) + "," +
                    check.Yen("必要経費算入額", i.expensed));
    }
    for (const FeePayee& f : d.feePayees) {
        const WriteCheck check("報酬の支払先 " + Shown(f.name) + " の");
        writer.Line("F" + Texts(check, {{"住所", &f.address}, {"氏名", &f.name}}) + "," +
                    check.Yen("本年中の報酬等の金額", f.fee) + "," +
                    check.Yen("必要経費算入額", f.expensed) + "," +
                    check.Yen("源泉徴収税額", f.withheld));
    }
    // A zero amount is left out, matching the header's layout, which writes L only when it is not
    // 0.
    if (d.landInterest != 0)
        writer.Line("L," +
                    WriteCheck("").Yen("土地等を取得するために要した負債の利子", d.landInterest));
    // Notes are written in order as separate S lines; the item is empty because the record prefix
    // already names the line.
    for (std::size_t k = 0; k < d.notes.size(); ++k) {
        const WriteCheck check("特殊事情の " + std::to_string(k + 1) + " 行目");
        writer.Line("S," + Quoted(check.Text("", d.notes[k])));
    }
    if (d.etax != EtaxRegistration{}) {
        const WriteCheck check("e-Tax の");
        // Applies the same fault check as the reader, so an E line is written only if it would
        // read back.
        if (const std::string why = EtaxRegistrationFault(d.etax); !why.empty())
            check.Refuse("", why);
        // The registration day only when given, so that a file without it reads
        // in a program that knows three fields.
        std::string line = "E" + Texts(check, {{"税務署番号", &d.etax.taxOffice},
                                               {"利用者識別番号", &d.etax.userId}});
        if (!d.etax.registered.empty())
            line += Texts(check, {{"登録日", &d.etax.registered}});
        writer.Line(line);
    }
    return writer.Bytes();
}

}  // namespace morvane
