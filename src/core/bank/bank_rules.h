#pragma once
// The rules that turn a bank text into a journal row: a CP932 file in the data
// root, one rule a line, "text,in|out|both,code,template[,tenant]". Lines that
// are empty or start with # are notes. The first rule that matches wins.

#include <string>
#include <vector>

namespace morvane {

enum class MoneyWay { In, Out, Both };

struct BankRule {
    std::string text;  // found in the bank text, compared by MatchKey
    MoneyWay way = MoneyWay::Both;
    std::string code;     // the counter account
    std::string pattern;  // the description: {月} month, {摘要} bank text, {借主} tenant
    std::string tenant;   // the name {借主} stands for
    bool operator==(const BankRule&) const = default;
};

inline constexpr const char* kBankRulesFile = "BankRules.txt";

// The rules file of the data root.
std::string BankRulesPath(const std::string& dataRoot);

// A rule from one line of the file; false when it is not a rule.
bool ParseBankRule(const std::string& line, BankRule& rule);
std::string BankRuleLine(const BankRule& rule);

// Reads the file; a missing file has no rules. Throws IoError naming the file
// and the line that is not a rule.
std::vector<BankRule> ReadBankRules(const std::string& path);

// Adds one rule at the end of the file (read again, so nothing is lost).
void AppendBankRule(const std::string& path, const BankRule& rule);

// The rules with their texts folded once, for matching many lines.
class RuleMatcher {
  public:
    explicit RuleMatcher(std::vector<BankRule> rules);

    // Index of the first rule whose text is in bankText and whose way fits the
    // money, or -1.
    int Match(const std::string& bankText, bool moneyIn) const;
    const BankRule& Rule(int i) const { return rules_[i]; }
    int Count() const { return static_cast<int>(rules_.size()); }

  private:
    std::vector<BankRule> rules_;
    std::vector<std::string> keys_;
};

}  // namespace morvane
