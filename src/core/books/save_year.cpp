#include "core/books/save_year.h"

#include <cstdio>
#include <filesystem>

#include "core/books/ctrl_file.h"
#include "core/books/file_ops.h"
#include "core/books/safe_write.h"
#include "core/books/swk_file.h"
#include "core/books/text_fields.h"
#include "core/books/text_file.h"

namespace morvane {

namespace {

// New content first, backup second: a failed write leaves both files as they were.
// False when the backup step refused and the old file stays.
bool SaveWithBackup(const std::string& path, const std::string& bakPath, const std::string& bytes,
                    const std::string& name, Messages& messages) {
    ForceFileDir(path);
    const std::string temp = WriteTempFile(path, bytes);
    switch (RenameToBak(path, bakPath)) {
        case 0:
            MoveIntoPlace(temp, path);
            return true;
        case 1:
            messages.Info(name + ".BAKが削除できません");
            break;
        default:
            messages.Info(name + ".txtをBAKに変更できません");
            break;
    }
    std::remove(temp.c_str());
    return false;
}

}  // namespace

bool SaveYearFiles(Books& books, Notebook& notebook, const std::string& memoFile,
                   Messages& messages) {
    bool journalWritten = false;
    if (books.SwkChanged)
        journalWritten = SaveWithBackup(books.SwkFile, books.SwkBakFile, BuildSwkFileBytes(books),
                                        "Siwake", messages);
    // The control file names the layout of the journal on disk: a journal kept in
    // the old layout because its backup failed must still be read in that layout.
    const std::string journalLayout =
        journalWritten || !FileExists(books.SwkFile) ? "2" : books.SwkFileVer;
    bool controlWritten = true;
    if (books.CtrlChanged || books.TenantChanged)
        controlWritten =
            SaveWithBackup(books.CtrlFile, books.CtrlBakFile,
                           BuildCtrlFileBytes(books, journalLayout), "Control", messages);
    if (notebook.Modified) {
        ForceFileDir(memoFile);
        WriteNotebookFile(notebook, memoFile);
    }
    messages.Info("変更ﾌｧｲﾙの保存がおわりました");
    return (journalWritten || !books.SwkChanged) && controlWritten;
}

void SetTargetYear(Books& books, const std::string& text) {
    const int year = ParseInt(text);
    books.TargetYear = text;
    books.HeiseiYear = std::to_string(year - 1988);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    books.FebLastDay = leap ? "29" : "28";
}

void SetYearPaths(Books& books, const std::string& dataRoot, const std::string& targetYear) {
    namespace fs = std::filesystem;
    SetTargetYear(books, targetYear);
    books.YearTitle = targetYear + "年(平成" + books.HeiseiYear + "年)";
    books.YearDir = "Y" + targetYear;
    const fs::path dir = fs::path(dataRoot) / books.YearDir;
    books.SwkFile = (dir / "Siwake.txt").string();
    books.SwkBakFile = (dir / "Siwake.BAK").string();
    books.CtrlFile = (dir / "Control.txt").string();
    books.CtrlBakFile = (dir / "Control.BAK").string();
    books.MemoFile = (fs::path(dataRoot) / "雑記帳.txt").string();
}

}  // namespace morvane
