/*
 * Keeps one column map per bank account code in a text file, and turns lines into maps and back.
 * Slots fixes the order of the seven ColumnMap fields, so parsing and writing share one layout.
 * Reading fails the whole file on its first bad line. RememberColumnChoice reads every entry, sets
 * one, and writes all of them back in a single WriteFileAtomic call, so entries come out in
 * ascending code order and blank lines are dropped.
 */
#include "core/bank/column_choices.h"

#include <array>
#include <filesystem>

#include "core/books/errors.h"
#include "core/books/safe_write.h"
#include "core/books/text_fields.h"
#include "core/books/text_file.h"

namespace morvane {

namespace {

// This order is the order of the seven numbers after the code on each line; changing it changes
// the file format for reading and writing alike.
std::array<int*, 7> Slots(ColumnMap& m) {
    return {&m.headerLine, &m.date, &m.text, &m.out, &m.in, &m.amount, &m.balance};
}

bool ParseChoice(const std::string& line, std::string& code, ColumnMap& map) {
    const std::vector<std::string> f = SplitCsvFields(line);
    // A line needs the code plus exactly seven numbers, and the code may not be blank.
    if (f.size() != 8 || Trim(f[0]).empty())
        return false;
    code = Trim(f[0]);
    auto slots = Slots(map);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Each number must be one to three digits, so 0 to 999: "12" is taken, while "" or "1234"
        // fails the whole line.
        if (CheckDigitText(Trim(f[i + 1])) == DigitText::NotDigits || Trim(f[i + 1]).empty() ||
            Trim(f[i + 1]).size() > 3)
            return false;
        *slots[i] = ParseInt(Trim(f[i + 1]));
    }
    return true;
}

}  // namespace

std::string BankColumnsPath(const std::string& dataRoot) {
    return (std::filesystem::path(dataRoot) / kBankColumnsFile).string();
}

std::map<std::string, ColumnMap> ReadColumnChoices(const std::string& path) {
    std::map<std::string, ColumnMap> choices;
    if (!std::filesystem::exists(path))
        return choices;
    ForEachTextLine(path, [&](const std::string& line, int number) {
        if (Trim(line).empty())
            return;
        std::string code;
        ColumnMap map;
        if (!ParseChoice(line, code, map))
            throw IoError(path + " の " + std::to_string(number) + " 行目を読めません");
        // A later line for the same code replaces the earlier one.
        choices[code] = map;
    });
    return choices;
}

std::optional<ColumnMap> ColumnChoiceOf(const std::string& path, const std::string& code) {
    const auto choices = ReadColumnChoices(path);
    const auto it = choices.find(Trim(code));
    if (it == choices.end())
        return std::nullopt;
    return it->second;
}

void RememberColumnChoice(const std::string& path, const std::string& code, const ColumnMap& map) {
    auto choices = ReadColumnChoices(path);
    choices[Trim(code)] = map;
    TextFileWriter out;
    for (auto& [c, m] : choices) {
        std::string line = c;
        for (int* slot : Slots(m)) line += "," + std::to_string(*slot);
        out.Line(line);
    }
    WriteFileAtomic(path, out.Bytes());
}

}  // namespace morvane
