/*
 * Reads, writes and matches bank rules, one comma-separated line per rule holding the text, the
 * way (in, out or both), the account code, a pattern and an optional tenant. ReadBankRules parses
 * a file line by line with ParseBankRule, skipping blank and # lines, and throws on the first line
 * it cannot read. BankRuleLine writes a rule back, and AppendBankRule rewrites the whole file with
 * the new rule last. RuleMatcher computes each rule's match key once and returns the first rule,
 * in file order, whose way fits and whose key lies inside the statement text's key.
 */
#include "core/bank/bank_rules.h"

#include <filesystem>

#include "core/bank/statement_reader.h"
#include "core/books/errors.h"
#include "core/books/match_text.h"
#include "core/books/safe_write.h"
#include "core/books/text_fields.h"
#include "core/books/text_file.h"

namespace morvane {

namespace {

bool WayOf(const std::string& word, MoneyWay& way) {
    // On an unknown word, way is left as it was and false is returned.
    if (word == "in")
        way = MoneyWay::In;
    else if (word == "out")
        way = MoneyWay::Out;
    else if (word == "both")
        way = MoneyWay::Both;
    else
        return false;
    return true;
}

const char* WordOf(MoneyWay way) {
    switch (way) {
        case MoneyWay::In:
            return "in";
        case MoneyWay::Out:
            return "out";
        // Both, and any other value, are written as "both".
        default:
            return "both";
    }
}

// A field written back so that the file reads it again the same.
std::string Quoted(const std::string& field) {
    // A field holding a comma or a quote, or starting with #, is quoted, and inner quotes are
    // doubled: a"b becomes "a""b". Without the # case, a rule whose text begins with # would read
    // back as a note.
    if (field.find_first_of(",\"") == std::string::npos && !field.starts_with("#"))
        return field;
    std::string out = "\"";
    for (char c : field) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

bool IsNote(const std::string& line) {
    const std::string t = Trim(line);
    return t.empty() || t.starts_with("#");
}

}  // namespace

std::string BankRulesPath(const std::string& dataRoot) {
    return (std::filesystem::path(dataRoot) / kBankRulesFile).string();
}

bool ParseBankRule(const std::string& line, BankRule& rule) {
    const std::vector<std::string> f = StatementFields(line);
    // A text with an empty MatchKey is refused, because an empty key is found in every statement
    // text. The code must not be blank, and only four or five fields are accepted.
    if (f.size() < 4 || f.size() > 5 || MatchKey(f[0]).empty() || Trim(f[2]).empty())
        return false;
    // The rule is built in r and moved out only on success, so the caller's rule is untouched when
    // false is returned. The code is trimmed; the text and the pattern are kept as written.
    BankRule r;
    if (!WayOf(Trim(f[1]), r.way))
        return false;
    r.text = f[0];
    r.code = Trim(f[2]);
    r.pattern = f[3];
    if (f.size() == 5)
        r.tenant = f[4];
    rule = std::move(r);
    return true;
}

std::string BankRuleLine(const BankRule& rule) {
    std::string line = Quoted(rule.text) + "," + WordOf(rule.way) + "," + Quoted(rule.code) + "," +
                       Quoted(rule.pattern);
    if (!rule.tenant.empty())
        line += "," + Quoted(rule.tenant);
    return line;
}

std::vector<BankRule> ReadBankRules(const std::string& path) {
    std::vector<BankRule> rules;
    // A missing file means no rules, not an error.
    if (!std::filesystem::exists(path))
        return rules;
    ForEachTextLine(path, [&](const std::string& line, int number) {
        if (IsNote(line))
            return;
        BankRule rule;
        if (!ParseBankRule(line, rule))
            throw IoError(path + " の " + std::to_string(number) + " 行目は規則として読めません");
        rules.push_back(std::move(rule));
    });
    return rules;
}

void AppendBankRule(const std::string& path, const BankRule& rule) {
    TextFileWriter out;
    // Existing lines, notes included, are copied unchanged, and the whole file is then replaced in
    // one atomic write.
    if (std::filesystem::exists(path))
        for (const std::string& line : ReadTextLines(path)) out.Line(line);
    out.Line(BankRuleLine(rule));
    WriteFileAtomic(path, out.Bytes());
}

RuleMatcher::RuleMatcher(std::vector<BankRule> rules) : rules_(std::move(rules)) {
    keys_.reserve(rules_.size());
    for (const BankRule& r : rules_) keys_.push_back(MatchKey(r.text));
}

int RuleMatcher::Match(const std::string& bankText, bool moneyIn) const {
    const std::string key = MatchKey(bankText);
    const MoneyWay way = moneyIn ? MoneyWay::In : MoneyWay::Out;
    // Returns the index of the first fitting rule, or -1 when none fits. A Both rule fits either
    // direction. A rule whose key is "abc" matches a bank text whose key is "xxabcyy".
    for (int i = 0; i < Count(); ++i) {
        if (rules_[i].way != MoneyWay::Both && rules_[i].way != way)
            continue;
        if (key.find(keys_[i]) != std::string::npos)
            return i;
    }
    return -1;
}

}  // namespace morvane
