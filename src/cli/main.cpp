// morvane-cli: list, check, rebuild, carry over and export the books without a display.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/usage_error.h"
#include "core/books/file_ops.h"

namespace {

// Printed by --help; the command names and their argument counts here match kCommands.
const char* kUsage =
    "使い方:\n"
    "  morvane-cli [--data-root DIR] years\n"
    "  morvane-cli [--data-root DIR] check YEAR\n"
    "  morvane-cli [--data-root DIR] rebuild YEAR\n"
    "  morvane-cli [--data-root DIR] carry-over YEAR\n"
    "  morvane-cli [--data-root DIR] export YEAR REPORT [--month M] [--account CODE] [--date "
    "TEXT]\n"
    "  morvane-cli [--data-root DIR] export YEAR statement [--rent-roll] [--date TEXT]\n"
    "  morvane-cli [--data-root DIR] export YEAR tax|tax-xtx [--set [2:]LINE=AMOUNT]... "
    "[--method simplified|2wari|3wari] [--date TEXT]\n"
    "  morvane-cli [--data-root DIR] arrears YEAR [--month M]\n"
    "  morvane-cli [--data-root DIR] import YEAR FILE --account CODE [--rules FILE] [--dry-run]\n"
    "  morvane-cli [--data-root DIR] backups YEAR\n"
    "  morvane-cli [--data-root DIR] restore YEAR STAMP\n"
    "  morvane-cli [--data-root DIR] history YEAR [--from MM/DD] [--to MM/DD] [--since-filed]\n"
    "  morvane-cli [--data-root DIR] search YEAR [--from MM/DD] [--to MM/DD] [--min N] [--max N] "
    "[--text T]\n"
    "  morvane-cli [--data-root DIR] demo\n"
    "  morvane-cli --help | --version\n"
    "REPORT: journal pl bs monthly trial ledger accounts income tax depreciation rent-roll\n"
    "        statement journal-pdf ledger-pdf (PDF: 決算書、仕訳帳、総勘定元帳)\n"
    "        statement-xtx tax-xtx (e-Tax の決算書・消費税申告データ)\n"
    "LINE: 3 5 6 10 15 16 21 (2: は税率が変わった年の改正後の期間)\n"
    "DIR の既定値: $HOME/ZEMTARw\n";

// These reports are always produced for the whole year; Export refuses --month for them.
bool IsPdfReport(const std::string& report) {
    return report == "statement" || report == "journal-pdf" || report == "ledger-pdf";
}

// When HOME is unset, DataRootIn receives an empty string.
std::string DefaultDataRoot() {
    const char* home = std::getenv("HOME");
    return morvane::DataRootIn(home ? home : "");
}

// The value after an option.
std::string TakeValue(const std::vector<std::string>& args, std::size_t& i) {
    // Advances i onto the value, so Parse's loop skips it. An option given as the last argument
    // throws with the option's name. The value is not checked for a leading "--": "--month --to"
    // takes "--to" as the month.
    if (i + 1 >= args.size())
        throw cli::UsageError(args[i] + " の値がありません");
    return args[++i];
}

int ParseMonth(const std::string& text) {
    // At most two digits are let through before stoi, so stoi cannot throw or overflow here; "00"
    // passes this test and then fails the range check, and "+5" or "013" are refused at once.
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        throw cli::UsageError("--month は 1 から 12 で指定してください: " + text);
    const int m = std::stoi(text);
    if (m < 1 || m > 12)
        throw cli::UsageError("--month は 1 から 12 で指定してください: " + text);
    return m;
}

// MM/DD with two digits each ("4/5" is 04/05); history also takes yyyy/mm/dd.
std::string ParseDay(const std::string& option, const std::string& text) {
    // Traced: for "4/5", first and slash are both 1, year is empty, month is "4" and day is "5",
    // giving "04/05". For "2024/4/5", first is 4 and slash is 6, giving "2024/04/05". For "45",
    // slash is npos and day is empty, so it throws. For "1/2/3", the year "1" is not four digits,
    // so it throws.
    const std::size_t slash = text.rfind('/');
    const std::size_t first = text.find('/');
    auto digits = [](const std::string& t) {
        return !t.empty() && t.size() <= 2 &&
               t.find_first_not_of("0123456789") == std::string::npos;
    };
    const std::string year = first == slash ? "" : text.substr(0, first);
    const std::string month =
        text.substr(year.empty() ? 0 : first + 1, slash - (year.empty() ? 0 : first + 1));
    const std::string day = slash == std::string::npos ? "" : text.substr(slash + 1);
    if (slash == std::string::npos || !digits(month) || !digits(day) ||
        (!year.empty() &&
         (year.size() != 4 || year.find_first_not_of("0123456789") != std::string::npos)))
        throw cli::UsageError(option + " は MM/DD で指定してください: " + text);
    auto two = [](const std::string& t) { return t.size() == 1 ? "0" + t : t; };
    return (year.empty() ? "" : year + "/") + two(month) + "/" + two(day);
}

long long ParseYen(const std::string& option, const std::string& text) {
    std::string plain;
    // Commas are dropped wherever they stand: "1,000" and "1,0,00" both read as 1000.
    for (char c : text)
        if (c != ',')
            plain += c;
    const std::size_t start = !plain.empty() && plain[0] == '-' ? 1 : 0;
    // An optional leading minus, then digits only, with at most 16 characters in all, so stoll
    // cannot overflow long long. A lone "-" is refused because the size does not exceed start.
    if (plain.size() <= start || plain.size() > 16 ||
        plain.find_first_not_of("0123456789", start) != std::string::npos)
        throw cli::UsageError(option + " は金額（円）で指定してください: " + text);
    return std::stoll(plain);
}

// Holds the options for every command at once; which options fit which command is decided
// afterwards by CheckOptions and the command's own runner.
struct CommandLine {
    // Computed when the struct is built, so a later --data-root replaces it.
    std::string dataRoot = DefaultDataRoot();
    std::vector<std::string> words;
    cli::ExportOptions options;
    std::string rules;
    bool dryRun = false;
    morvane::SwkFilter filter;  // search; history takes the dates
    std::string fromDay, toDay;
    bool sinceFiled = false;  // history
};

CommandLine Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    // The date defaults to today, and a --date anywhere on the line replaces it.
    cl.options.date = cli::TodayText();
    // Options may stand before or after the command words, which are kept in order. A repeated
    // option keeps its last value, except --set, which accumulates. Anything starting with "--"
    // that is not listed throws, while a single "-" or "-x" is kept as a word.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data-root")
            cl.dataRoot = TakeValue(args, i);
        else if (a == "--month")
            cl.options.month = ParseMonth(TakeValue(args, i));
        else if (a == "--account")
            cl.options.account = TakeValue(args, i);
        else if (a == "--set")
            cl.options.taxSets.push_back(TakeValue(args, i));
        else if (a == "--method")
            cl.options.taxMethod = TakeValue(args, i);
        else if (a == "--rules")
            cl.rules = TakeValue(args, i);
        else if (a == "--dry-run")
            cl.dryRun = true;
        else if (a == "--since-filed")
            cl.sinceFiled = true;
        else if (a == "--from")
            cl.fromDay = ParseDay(a, TakeValue(args, i));
        else if (a == "--to")
            cl.toDay = ParseDay(a, TakeValue(args, i));
        else if (a == "--min")
            cl.filter.minKin = ParseYen(a, TakeValue(args, i));
        else if (a == "--max")
            cl.filter.maxKin = ParseYen(a, TakeValue(args, i));
        else if (a == "--text")
            cl.filter.text = TakeValue(args, i);
        else if (a == "--rent-roll")
            cl.options.rentRoll = true;
        else if (a == "--date")
            cl.options.date = TakeValue(args, i);
        else if (a.rfind("--", 0) == 0)
            throw cli::UsageError("知らないオプションです: " + a);
        else
            cl.words.push_back(a);
    }
    return cl;
}

void Expect(const CommandLine& cl, std::size_t words) {
    // The count includes the command's own name.
    if (cl.words.size() != words)
        throw cli::UsageError("引数の数が違います (morvane-cli --help を参照)");
}

// The options a command takes besides --data-root.
enum class Takes { Nothing, ExportOptions, ImportOptions, HistoryOptions, SearchOptions, Month };

void CheckOptions(const CommandLine& cl, Takes takes) {
    // For import, only export's month and tax options are refused here, and the function returns
    // before the checks that follow.
    if (takes == Takes::ImportOptions) {
        if (cl.options.month || !cl.options.taxSets.empty() || !cl.options.taxMethod.empty())
            throw cli::UsageError("import のオプションは --account --rules --dry-run です");
        return;
    }
    if (!cl.rules.empty() || cl.dryRun)
        throw cli::UsageError("--rules と --dry-run は import だけのオプションです");
    const bool searchOptions = cl.filter.minKin || cl.filter.maxKin || !cl.filter.text.empty();
    const bool dayOptions = !cl.fromDay.empty() || !cl.toDay.empty();
    // The checks run in this order, so when several options are misplaced, the first matching
    // message is the one reported.
    if (takes == Takes::HistoryOptions && searchOptions)
        throw cli::UsageError("history のオプションは --from --to --since-filed です");
    if (takes != Takes::HistoryOptions && cl.sinceFiled)
        throw cli::UsageError("--since-filed は history だけのオプションです");
    // The day and search options are accepted only by history and search; history has already
    // refused the search-only options above.
    if (takes != Takes::HistoryOptions && takes != Takes::SearchOptions &&
        (searchOptions || dayOptions))
        throw cli::UsageError(
            "--from --to --min --max --text は history と search のオプションです");
    const bool reportOptions = !cl.options.account.empty() || !cl.options.taxSets.empty() ||
                               !cl.options.taxMethod.empty() || cl.options.rentRoll;
    // Arrears returns before the export check, so --month is allowed for it while every report
    // option is refused.
    if (takes == Takes::Month && reportOptions)
        throw cli::UsageError("arrears のオプションは --month だけです");
    if (takes == Takes::Month)
        return;
    const bool exportOptions = cl.options.month || reportOptions;
    // Nothing, history and search all reach this point and refuse --month and the report options.
    if (takes != Takes::ExportOptions && exportOptions)
        throw cli::UsageError("--month と --account は export だけのオプションです");
}

int Export(const CommandLine& cl) {
    cli::ExportOptions options = cl.options;
    // words[0] is "export", words[1] is YEAR and words[2] is REPORT; Expect has already made sure
    // there are exactly three words.
    options.report = cl.words[2];
    if (options.report != "ledger" && !options.account.empty())
        throw cli::UsageError("--account は ledger だけのオプションです");
    if (options.rentRoll && options.report != "statement")
        throw cli::UsageError("--rent-roll は statement だけのオプションです");
    if (options.month && IsPdfReport(options.report))
        throw cli::UsageError("--month は PDF の帳票には使えません (年分を印刷します)");
    if (options.month && options.report == "statement-xtx")
        throw cli::UsageError("--month は e-Tax の決算書には使えません (年分を作ります)");
    const bool taxReport = options.report == "tax" || options.report == "tax-xtx";
    if (!taxReport && !options.taxSets.empty())
        throw cli::UsageError("--set は tax と tax-xtx だけのオプションです");
    if (!taxReport && !options.taxMethod.empty())
        throw cli::UsageError("--method は tax と tax-xtx だけのオプションです");
    if (options.month && options.report == "tax-xtx")
        throw cli::UsageError("--month は e-Tax の申告データには使えません (年分を作ります)");
    return cli::ExportReport(cl.dataRoot, cl.words[1], options, std::cout, std::cerr);
}

int Import(const CommandLine& cl) {
    // words[2] is FILE; the options are passed in the order file, account, rules, dry run.
    const cli::ImportOptions options{cl.words[2], cl.options.account, cl.rules, cl.dryRun};
    return cli::ImportStatement(cl.dataRoot, cl.words[1], options, std::cout, std::cerr);
}

int History(const CommandLine& cl) {
    // History gets the days exactly as ParseDay gave them, so a yyyy/mm/dd form reaches
    // ShowHistory.
    return cli::ShowHistory(cl.dataRoot, cl.words[1], {cl.fromDay, cl.toDay, cl.sinceFiled},
                            std::cout);
}

int Search(const CommandLine& cl) {
    // A day longer than five characters carries a year, which only history accepts.
    if (cl.fromDay.size() > 5 || cl.toDay.size() > 5)
        throw cli::UsageError("search の --from と --to は MM/DD です");
    morvane::SwkFilter filter = cl.filter;
    filter.fromMonDay = cl.fromDay;
    filter.toMonDay = cl.toDay;
    return cli::SearchJournal(cl.dataRoot, cl.words[1], filter, std::cout);
}

struct Command {
    std::string_view name;
    // Compared by Expect with the number of positional words, so "export YEAR REPORT" counts as 3.
    std::size_t words;  // the command's name included
    Takes takes;
    int (*run)(const CommandLine&);
};

// Searched linearly by name in Run. Each entry's takes value decides which options CheckOptions
// lets through for that command.
const Command kCommands[] = {
    {"years", 1, Takes::Nothing,
     [](const CommandLine& cl) { return cli::ListYears(cl.dataRoot, std::cout); }},
    {"check", 2, Takes::Nothing,
     [](const CommandLine& cl) { return cli::CheckYear(cl.dataRoot, cl.words[1], std::cout); }},
    {"rebuild", 2, Takes::Nothing,
     [](const CommandLine& cl) { return cli::RebuildYear(cl.dataRoot, cl.words[1], std::cout); }},
    {"carry-over", 2, Takes::Nothing,
     [](const CommandLine& cl) {
         return cli::CarryOverYear(cl.dataRoot, cl.words[1], std::cout, std::cerr);
     }},
    {"backups", 2, Takes::Nothing,
     [](const CommandLine& cl) { return cli::ListBackups(cl.dataRoot, cl.words[1], std::cout); }},
    {"restore", 3, Takes::Nothing,
     [](const CommandLine& cl) {
         return cli::RestoreBackup(cl.dataRoot, cl.words[1], cl.words[2], std::cout);
     }},
    {"demo", 1, Takes::Nothing,
     [](const CommandLine& cl) { return cli::MakeDemo(cl.dataRoot, std::cout); }},
    {"arrears", 2, Takes::Month,
     [](const CommandLine& cl) {
         return cli::ListArrears(cl.dataRoot, cl.words[1], cl.options.month, std::cout);
     }},
    {"export", 3, Takes::ExportOptions, Export},
    {"import", 3, Takes::ImportOptions, Import},
    {"history", 2, Takes::HistoryOptions, History},
    {"search", 2, Takes::SearchOptions, Search},
};

int Run(const std::vector<std::string>& args) {
    // --help and --version are recognized only as the sole argument; alongside anything else, they
    // reach Parse and throw as unknown options.
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        // MORVANE_VERSION must be a string literal, because it is joined to the adjacent literals
        // at compile time.
        std::cout << "morvane-cli " MORVANE_VERSION "\n";
        return 0;
    }
    const CommandLine cl = Parse(args);
    if (cl.words.empty())
        throw cli::UsageError("コマンドがありません (morvane-cli --help を参照)");
    const std::string& name = cl.words[0];
    const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [&](const Command& c) { return c.name == name; });
    const bool known = command != std::end(kCommands);
    // Misplaced options are told before an unknown command or a wrong count.
    CheckOptions(cl, known ? command->takes : Takes::Nothing);
    if (!known)
        throw cli::UsageError("知らないコマンドです: " + name);
    Expect(cl, command->words);
    return command->run(cl);
}

// One line on stderr, whatever the message holds.
std::string OneLine(std::string text) {
    // Carriage returns and line feeds become spaces, so a multi-line message, such as the
    // conversion error raised when a year's log is damaged, still prints on one line.
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name is left out of args.
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return Run(args);
    } catch (const std::exception& e) {
        // Flushing stdout first keeps any partial output ahead of the error line when both streams
        // go to the same terminal.
        std::cout.flush();
        std::cerr << "morvane-cli: " << OneLine(e.what()) << '\n';
        // Every exception, UsageError or not, exits with 2; the commands themselves return only
        // their own codes.
        return 2;
    }
}
