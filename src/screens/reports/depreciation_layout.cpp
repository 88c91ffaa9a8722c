// Controls of the depreciation screen.

#include <algorithm>

#include "core/engine/depreciation.h"
#include "core/engine/statutory_lives.h"
#include "screens/common/header_grid.h"
#include "screens/common/place.h"
#include "screens/reports/depreciation_screen.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(226, 250, 230);
constexpr ui::Color kHeaderColor = ui::Rgb(254, 235, 190);
constexpr int kHeaderHeight = 36;
constexpr int kListRowHeight = 18;
// The number of list rows shown at once, handed to PlaceListGrid together with the header and row
// heights.
constexpr int kListRowsInView = 12;
constexpr int kLeft = 10;

// No, 名称等, 数量, 取得年月, 取得価額, 方法, 耐用年数, 経過年数, 償却率, 月数, 事業割合,
// 期首残高, 借方, 貸方, 摘要
const std::vector<int> kInputWidths = {28, 150, 80, 62, 90, 80, 40, 40,
                                       50, 36,  40, 90, 40, 40, 120};

}  // namespace

void DepreciationScreen::LayoutActions() {
    SetColor(kFormColor);
    SetBorderStyle(ui::BorderStyle::Single);
    // The four action buttons go in one row inside actionGroup, starting from the left margin.
    PlaceRowActions(actionGroup, {newAction, correctAction, deleteAction, insertAction}, kLeft);
    Place(actionButton, "ｱｸｼｮﾝ", 350, 18, 100, 34);
    actionButton.SetEnabled(false);
    Place(clearButton, "入力欄クリアー", 460, 18, 120, 34);
    Place(closeButton, "メニューへ", 590, 18, 100, 34);
    // The key help names the two moves that InputKeyPress and InputKeyDown handle.
    Place(keyHelp, " 入力欄移動\n  右へ：Enter\n  左へ：CTRL+← ", 710, 4, 110, 60);
}

void DepreciationScreen::LayoutInput() {
    Place(inputLabel, "入力欄：", kLeft, 72, 80, 18);
    const std::vector<std::string> headers = {
        "No",          "名称等",           "面積又\nは数量", "取得年月", "取得価額",
        "償却方法",    "耐用\n年数",       "中古\n経過",     "償却率",   "月数",
        "事業\n割合%", "期首\n未償却残高", "借方",           "貸方",     "摘要"};
    // Uses kInputWidths, the same widths as the fields below, so each field sits under its
    // caption.
    PlaceCaptionGrid(inputHeader, headers, kInputWidths, kLeft, 94, kHeaderHeight, kHeaderColor);
    const int line = inputHeader.GridLineWidth();

    const int top = inputHeader.Top() + inputHeader.Height() + 2;
    // Each field is its column's width plus one grid line wide, starting inside the grid frame.
    // The first field spans from kLeft + frame to that point plus 28 + line.
    int x = kLeft + ui::kGridFrame;
    const std::vector<ui::TextEntry*> fields = InputFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        ui::TextEntry& e = *fields[i];
        e.SetBounds(x, top, kInputWidths[i] + line, 22);
        // Tag i + 1 is what FieldIndex reads back, so the order of InputFields() decides it.
        e.SetTag(static_cast<int>(i) + 1);
        e.SetColor(ui::colors::Window);
        // Every field first gets the IME turned off; the three free-text fields below then switch
        // to hiragana.
        e.SetImeMode(ui::ImeMode::Off);
        x += kInputWidths[i] + line;
    }
    for (ui::Edit* e : {&assetName, &quantity, &memo}) e->SetImeMode(ui::ImeMode::Hiragana);
    for (ui::Edit* e : {&cost, &openingBook, &life, &elapsed, &rate, &months, &business})
        e->SetAlignment(ui::Alignment::Right);
    // A drop-down list allows only the four names added here, so DepreciationMethodFromName sees
    // one of them or nothing.
    method.SetStyle(ui::ComboStyle::DropDownList);
    std::vector<std::string> names;
    for (auto m :
         {morvane::DepreciationMethod::StraightLine, morvane::DepreciationMethod::OldStraightLine,
          morvane::DepreciationMethod::Pool3Years, morvane::DepreciationMethod::SmallExpensed})
        names.emplace_back(morvane::DepreciationMethodName(m));
    method.SetItems(names);
}

void DepreciationScreen::LayoutWorkings() {
    // The workings row sits 6 pixels under the input fields.
    const int top = assetName.Top() + assetName.Height() + 6;
    Place(lifeChoiceLabel, "耐用年数の一覧：", kLeft, top + 3, 100, 18);
    Place(lifeChoice, "", kLeft + 100, top, 520, 22);
    lifeChoice.SetStyle(ui::ComboStyle::DropDownList);
    lifeChoice.SetDropDownCount(16);
    std::vector<std::string> lives;
    // One entry for each statutory life, in the order StatutoryLives returns them.
    for (const morvane::StatutoryLife& l : morvane::StatutoryLives())
        lives.push_back(morvane::StatutoryLifeText(l));
    lifeChoice.SetItems(lives);
    Place(secondHandHelp,
          "中古：耐用年数に続けて経過（年 か 年/月）で簡便法の耐用年数（耐用年数省令3条）",
          kLeft + 630, top + 3, 500, 18);

    Place(privateUseBox, " 自己の居住用だった資産を貸し付けたとき（所得税法施行令85条・135条） ",
          kLeft, top + 28, 1120, 56);
    Place(privatePeriodLabel, "自己使用の期間（年/月）：", 10, 25, 150, 18);
    Place(privatePeriod, "", 160, 22, 60, 22);
    Place(privateRateLabel, "耐用年数×1.5の旧定額法の償却率：", 232, 25, 200, 18);
    Place(privateRate, "", 432, 22, 60, 22);
    // Both fields take numbers only, so they are right-aligned with the IME off.
    for (ui::Edit* e : {&privatePeriod, &privateRate}) {
        e->SetAlignment(ui::Alignment::Right);
        e->SetImeMode(ui::ImeMode::Off);
    }
    Place(privateButton, "貸付開始時の未償却残高", 504, 19, 170, 28);
    Place(privateResult, "", 686, 16, 428, 36);
}

void DepreciationScreen::LayoutList() {
    // Placed under the private-use box, with 8 pixels between them.
    const int top = privateUseBox.Top() + privateUseBox.Height() + 8;
    Place(listLabel, "資産一覧（減価償却費の計算）：", kLeft, top, 260, 18);
    // *, No, then the columns of the form without ⑥ and ⑦.
    const std::vector<int> widths = {14, 28, 150, 80, 62, 90, 90, 62, 36,
                                     52, 44, 90,  0,  0,  40, 90, 90, 120};
    // There is one header for each width; columns 12 and 13 (⑥ and ⑦) are 0 wide and so hidden.
    std::vector<std::string> headers = {"*",
                                        "No",
                                        "名称等",
                                        "面積又\nは数量",
                                        "取得年月",
                                        "①取得価額",
                                        "②償却の基\n礎になる金額",
                                        "償却方法",
                                        "耐用\n年数",
                                        "③償却率",
                                        "④期間",
                                        "⑤普通償却費",
                                        "⑥",
                                        "⑦",
                                        "⑧事業\n割合",
                                        "⑨必要経費\n算入額",
                                        "⑩未償却残高\n(期末残高)",
                                        "摘要"};
    PlaceListGrid(assetList, headers, widths, kLeft, top + 22,
                  {kHeaderHeight, kListRowHeight, kListRowsInView});
    // The header row gets the header colour. No and the amount, life, rate and period columns (1,
    // 5–6, 8–16) align right, the * column is centred, and the text columns stay left.
    assetList.OnDrawCell = [](ui::StringGrid&, int col, int row, const ui::CellState&) {
        if (row == 0)
            return HeaderCellStyle(kHeaderColor);
        ui::CellStyle style;
        if (col == 1 || (col >= 5 && col <= 6) || (col >= 8 && col <= 16))
            style.align = ui::Alignment::Right;
        if (col == 0)
            style.align = ui::Alignment::Center;
        return style;
    };
    // The totals, transfer and print controls share one line under the list.
    const int below = assetList.Top() + assetList.Height() + 8;
    Place(totalLabel, "", kLeft, below + 6, 560, 40);
    totalLabel.SetBold(true);
    Place(transferBox, " 仕訳日記帳へ転送（借方／貸方） ", 590, below, 380, 56);
    Place(transferAllButton, "本年分の合計", 10, 18, 170, 30);
    Place(transferOneButton, "No の資産", 190, 18, 170, 30);
    Place(printBox, " 印刷用 ", 990, below, 140, 56);
    Place(csvButton, "ＣＳＶ出力", 10, 18, 120, 30);
    // The form is as wide as the rightmost of the list, the input header and the print box, plus
    // the margin.
    SetWidth(
        std::max({assetList.Left() + assetList.Width(), inputHeader.Left() + inputHeader.Width(),
                  printBox.Left() + printBox.Width()}) +
        kLeft);
    // Tall enough for the print box plus 12 pixels.
    SetHeight(printBox.Top() + printBox.Height() + 12);
}

}  // namespace screens
