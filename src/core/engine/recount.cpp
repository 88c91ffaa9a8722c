/*
 * Rebuilds period 0 and the use counts from scratch: every account is zeroed, then each journal
 * row is posted again whole, and a row naming a code outside the chart is skipped with a notice.
 */
#include "core/engine/recount.h"

#include <algorithm>
#include <string>

#include "core/books/file_ops.h"
#include "core/engine/code_index.h"
#include "core/engine/posting.h"

namespace morvane {

namespace {

// Only period 0 of TotKin is cleared; the other periods keep their values.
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

void RepostJournal(Books& books, Messages& messages) {
    const CodeIndex index(books);
    // Bounded by both the count and the stored rows, so a count larger than the vector never reads
    // past its end.
    const int rows = std::min(books.SwkCount, static_cast<int>(books.SwkArray.size()));
    for (int i = 0; i < rows; ++i) {
        const std::string missing =
            PostWholeSwkRow(books, Sign::Plus, Area::Period(0), Count::UseCounts, i, index);
        if (!missing.empty())
            messages.Info(UnknownCodeText(missing));
    }
}

}  // namespace

void RecountTotals(Books& books, Messages& messages, RecountMode mode) {
    // Clearing comes first so that reposting does not add on top of the old totals.
    ClearYearTotals(books);
    if (DataFilePresent(books.SwkFile))
        RepostJournal(books, messages);
    books.CtrlChanged = 1;
    if (mode == RecountMode::Rebuild)
        messages.Info(
            "制御ﾌｧｲﾙの再構築が終りました\n初期設定で期首残高を確認して\nください\n"
            "ﾌﾟﾛｸﾞﾗﾑ終了時に変更ﾌｧｲﾙの保\n存をしてください");
}

}  // namespace morvane
