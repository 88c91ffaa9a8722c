/*
 * Writes account ledgers as print files. ExportMotoCsv asks first, then checks the 個別/すべて choice
 * and calls WriteMotoFile for each chosen entry. WriteMotoFile rebuilds the ledger with BuildMoto
 * and writes the lines of MotoPrintFile.
 */
#include "core/reports/ledger_file.h"

#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "core/reports/csv_line.h"
#include "core/reports/ledger.h"
#include "core/reports/safe_file_name.h"

namespace morvane {

namespace {

std::string MotoLine(const TMotoArray& m) {
    return CsvLine()
        .Bare(m.SerNo)
        .Bare(m.DenNo)
        .Bare(m.MonDay)
        .Quoted(m.AiteName)
        .Quoted(m.Comnt)
        .Bare(m.KariMoney)
        .Bare(m.KasiMoney)
        .Bare(m.ZanMoney);
}

const TCnoNameArray& ChosenEntry(const std::vector<TCnoNameArray>& entries, std::string_view code) {
    for (const TCnoNameArray& e : entries)
        if (e.cno == code)
            return e;
    // Falls back to the first entry. The only caller has already refused an empty list.
    return entries.front();
}

}  // namespace

std::string MotoFileName(const TCnoNameArray& entry) {
    // "@" in the pattern is replaced by the code and name.
    return PrintFileName("009 @.txt", SafeFileName(StoredCode(entry.cno) + entry.name));
}

std::string WriteMotoFile(const Books& books, Messages& messages, const PrintTarget& target,
                          const TCnoNameArray& entry) {
    const auto moto = BuildMoto(books, messages, entry.cno);
    // BuildMoto has already told the user; the empty path tells the caller.
    if (!moto)
        return {};
    return WritePrintFile(target.folder, MotoPrintFile(books, entry, *moto), target.date);
}

PrintFile MotoPrintFile(const Books& books, const TCnoNameArray& entry,
                        const std::vector<TMotoArray>& moto) {
    PrintFile file;
    file.name = MotoFileName(entry);
    file.title = TitleText("勘定元帳：" + MotoFullName(books, entry.cno), books.TargetYear);
    file.after = AfterExport::KeepButton;
    file.lines.push_back("連番,伝票,月日,相手科目,摘　要,借方金額,貸方金額,残高(累計),");
    for (const TMotoArray& m : moto) file.lines.push_back(MotoLine(m));
    return file;
}

ExportResult ExportMotoCsv(const Books& books, Messages& messages, const PrintTarget& target,
                           const std::vector<TCnoNameArray>& entries, MotoCsvChoice choice,
                           std::string_view codeText) {
    // The question comes before the choice is checked, so No ends the export even with no choice
    // made.
    if (!messages.Confirm(std::string(kCsvAsk)))
        return {};
    if (choice == MotoCsvChoice::None) {
        messages.Info("「個別」か「すべて」かを指定してください");
        return {};
    }
    if (choice == MotoCsvChoice::Kobetsu) {
        const std::string code = Trim(codeText);
        // Both a blank code and an empty list get the same message.
        if (code.empty() || entries.empty()) {
            messages.Info("印刷する科目が選択されていません");
            return {};
        }
        const std::string path = WriteMotoFile(books, messages, target, ChosenEntry(entries, code));
        if (path.empty())
            return {};
        return Exported(messages, AfterExport::KeepButton, path);
    }
    // すべて stops at the first entry that fails; files already written stay. An empty list writes
    // nothing but still reports the folder.
    for (const TCnoNameArray& e : entries)
        if (WriteMotoFile(books, messages, target, e).empty())
            return {};
    return Exported(messages, AfterExport::KeepButton, target.folder);
}

}  // namespace morvane
