#include "core/engine/recount.h"

#include <algorithm>
#include <string>

#include "core/books/file_ops.h"
#include "core/books/text_fields.h"
#include "core/engine/code_index.h"
#include "core/engine/posting.h"

namespace morvane {

namespace {

void ClearYearTotals(Books& books) {
    for (TCtrlArray& a : books.CtrlArray) {
        a.CnoUseSu = 0;
        a.TotKin[0] = {0, 0, 0};
    }
}

std::string UnknownCodeText(const std::string& code) {
    return "科目ｺｰﾄﾞ：" + code + " がありません。\n無視します。\n\n" +
           "メモしておきあとで「初期設定」で追加\n登録してください。\n" +
           "親ｺｰﾄﾞもあれば忘れずに登録します。";
}

// The first code of the row that is not in the chart, or empty.
std::string MissingCode(const CodeIndex& index, const std::string& d, const std::string& c) {
    if (!d.empty() && index.Find(d) < 0)
        return d;
    if (!c.empty() && index.Find(c) < 0)
        return c;
    return "";
}

void RepostJournal(Books& books, Messages& messages) {
    const CodeIndex index(books);
    const int rows = std::min(books.SwkCount, static_cast<int>(books.SwkArray.size()));
    for (int i = 0; i < rows; ++i) {
        const std::string d = Trim(books.SwkArray[i].KariCode);
        const std::string c = Trim(books.SwkArray[i].KasiCode);
        if (d.empty() && c.empty())
            continue;
        if (const std::string missing = MissingCode(index, d, c); !missing.empty()) {
            messages.Info(UnknownCodeText(missing));
            continue;
        }
        PostSwkRow(books, messages, Sign::Plus, Area::Period(0), Count::Y, i, index);
    }
}

}  // namespace

void RecountTotals(Books& books, Messages& messages, RecountMode mode) {
    ClearYearTotals(books);
    if (FileExists(books.SwkFile))
        RepostJournal(books, messages);
    books.CtrlChanged = 1;
    if (mode == RecountMode::Sai)
        messages.Info(
            "制御ﾌｧｲﾙの再構築が終りました\n初期設定で期首残高を確認して\nください\n"
            "ﾌﾟﾛｸﾞﾗﾑ終了時に変更ﾌｧｲﾙの保\n存をしてください");
}

}  // namespace morvane
