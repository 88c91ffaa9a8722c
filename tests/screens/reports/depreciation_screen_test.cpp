// 減価償却 as a person uses it: the Enter walk with its checks, the four actions,
// the list with the year's figures, the print file and the transfer.

#include "screens/reports/depreciation_screen.h"

#include <algorithm>

#include "core/engine/depreciation.h"
#include "screens/reports/report_fixture.h"

namespace screens::testing {
namespace {

using M = morvane::DepreciationMethod;

// Adds the accounts that the assets' codes use (770 for the debit, 200 and 210 for the credit),
// sorts the chart by code before it is set, and shows the screen.
class DepreciationScreenTest : public ReportTest {
  protected:
    DepreciationScreenTest() {
        chart.push_back(Account("200", "建　物"));
        chart.push_back(Account("210", "建物付属設備"));
        chart.push_back(Account("770", "減価償却費"));
        std::sort(chart.begin(), chart.end(),
                  [](const auto& a, const auto& b) { return a.Code < b.Code; });
        morvane::testing::SetChart(state.books, chart);
        screen.Show();
    }

    // The assert makes each call also check that the Enter walk had already moved focus to this
    // field; the field is cleared so that the typed text replaces what was filled in.
    void Enter(ui::TextEntry& field, const std::string& text) {
        ASSERT_EQ(screen.Focused(), &field) << field.Name();
        field.SetText("");
        Type(field, text);
        PressEnter(field);
    }
    // 新規 with the fields up to the cost typed and Enter after each.
    void BeginNew(const std::string& name, const std::string& quantity, const std::string& acquired,
                  const std::string& cost) {
        Click(screen.newAction);
        Enter(screen.assetName, name);
        Enter(screen.quantity, quantity);
        Enter(screen.acquired, acquired);
        Enter(screen.cost, cost);
    }
    // 新規 with every field typed and Enter after each, up to the action button.
    void TypeHouse() {
        BeginNew("木造アパート", "120㎡", "2016/4", "12345678");
        PressEnter(screen.method);
        Enter(screen.life, "22");
        Enter(screen.elapsed, "");
        Enter(screen.rate, "0.046");
        Enter(screen.months, "9");
        Enter(screen.business, "100");
        Enter(screen.openingBook, "12,345,678");
        Enter(screen.debitCode, "770");
        Enter(screen.creditCode, "200");
        Enter(screen.memo, "新築");
    }
    std::vector<std::string> ListRow(int row) const { return RowCells(screen.assetList, row); }

    // An earlier asset used as number 1 in the tests that set it; it is credited to 210, which
    // differs from the house's 200.
    morvane::FixedAsset boiler{"給湯器", "2台", 2005, 6,  1000000, M::OldStraightLine,
                               10,       100,   12,   80, 40000,   "770",
                               "210",    ""};
    DepreciationScreen screen{app, state};
};

// Walks the form of a new asset with Enter and checks each value the screen fills in itself, then
// the list row and the totals after 新規.
TEST_F(DepreciationScreenTest, TheEnterWalkFillsWhatTheLawDecidesAndNewRegistersTheAsset) {
    EXPECT_EQ(screen.Caption(), "減価償却：2016年(平成28年)");
    Click(screen.newAction);
    EXPECT_FALSE(screen.number.Visible());
    EXPECT_EQ(screen.actionButton.Caption(), "新 規");
    Enter(screen.assetName, "木造アパート");
    Enter(screen.quantity, "120㎡");
    Enter(screen.acquired, "2016/4");
    EXPECT_EQ(screen.acquired.Text(), "2016/04");
    EXPECT_EQ(screen.method.Text(), "定額法");  // acquired after 2007-03
    // April to December is 12 − 4 + 1 = 9 months.
    EXPECT_EQ(screen.months.Text(), "9");       // April counts whole
    Enter(screen.cost, "12345678");
    EXPECT_EQ(screen.cost.Text(), "12,345,678");
    EXPECT_EQ(screen.openingBook.Text(), "12,345,678");  // acquired in the year
    PressEnter(screen.method);
    Enter(screen.life, "22");
    EXPECT_EQ(screen.rate.Text(), "0.046");
    EXPECT_EQ(screen.Focused(), &screen.elapsed);
    PressEnter(screen.elapsed);
    PressEnter(screen.rate);
    PressEnter(screen.months);
    PressEnter(screen.business);
    EXPECT_EQ(screen.business.Text(), "100");
    PressEnter(screen.openingBook);
    EXPECT_EQ(screen.debitCode.Text(), "770");
    PressEnter(screen.debitCode);
    Enter(screen.creditCode, "200");
    Enter(screen.memo, "新築");
    EXPECT_EQ(screen.Focused(), &screen.actionButton);
    // CTRL+← walks back.
    ASSERT_TRUE(Focus(screen.memo));
    PressKey(screen.memo, ui::Key::Left, ui::Ctrl);
    EXPECT_EQ(screen.Focused(), &screen.creditCode);
    Click(screen.actionButton);

    ASSERT_EQ(state.books.Assets.assets.size(), 1u);
    EXPECT_TRUE(state.books.Assets.changed);
    // 12,345,678 × 0.046 × 9/12 = 425,925.89 is shown as 425,925, and the closing balance is
    // 12,345,678 − 425,925 = 11,919,753.
    EXPECT_EQ(ListRow(1),
              (std::vector<std::string>{"*", "1", "木造アパート", "120㎡", "2016/04", "12,345,678",
                                        "12,345,678", "定額法", "22", "0.046", "9/12", "425,925",
                                        "", "425,925", "100%", "425,925", "11,919,753", "新築"}));
    EXPECT_EQ(screen.totalLabel.Caption(),
              "本年分の合計　普通償却費 425,925円　必要経費算入額 425,925円\n期末未償却残高 "
              "11,919,753円　（1件）");
    // After 新規 the form is cleared and starts again at the name, ready for the next asset.
    EXPECT_EQ(screen.Focused(), &screen.assetName);
    EXPECT_EQ(screen.assetName.Text(), "");
}

// Each case types one wrong value into a form that is otherwise valid, so the message can come
// only from that field. Focus must stay on the field, and the good value is put back for the cases
// after it.
TEST_F(DepreciationScreenTest, EachFieldRefusesWhatIsWrongAndStays) {
    const std::string itemError =
        "のあやまり\n 1 入力されてない\n 2 数字でない\n 3 指定の形式でない\n 4 範囲を越えている";
    Click(screen.newAction);
    const struct {
        ui::TextEntry* field;
        std::string typed;
        std::string message;
    } cases[] = {
        {&screen.assetName, "", "空白です。入力してください"},
        {&screen.assetName, "\"家\"", "「\"」は使えません"},
        {&screen.assetName, "全角二十文字を越える名前です" + std::string(21, 'x'),
         "半角相当の40桁を越えています"},
        {&screen.acquired, "2016/13", "取得年月(YYYY/MM)" + itemError},
        {&screen.acquired, "16/04", "取得年月(YYYY/MM)" + itemError},
        {&screen.acquired, "2017/01", "取得年 2017 は対象年 2016 より後です"},
        {&screen.acquired, "1899/01", "取得年月(YYYY/MM)" + itemError},
        {&screen.cost, "12345678901", "金額が10桁を越えています"},
        {&screen.cost, "1千万", "取得価額" + itemError},
        {&screen.cost, "0", "取得価額" + itemError},
        {&screen.life, "60", "耐用年数(2～50)" + itemError},
        {&screen.rate, "0.05",
         "定額法の償却率は耐用年数で決まります（22年は 0.046、耐用年数省令 別表第八）"},
        {&screen.months, "10",
         "月数 10 が取得年月 2016/04 からの月数 9 を越えています（所得税法施行令132条）"},
        {&screen.months, "13", "月数(0～12)" + itemError},
        {&screen.business, "0", "事業専用割合(1～100)" + itemError},
        {&screen.openingBook, "99999999",
         "期首未償却残高 99,999,999円 が取得価額 12,000,000円 を越えています"},
        {&screen.creditCode, "999", "ｺｰﾄﾞが見つかりません\n確認してください"},
        {&screen.creditCode, "",
         "貸方のｺｰﾄﾞが空です\n資産の科目ｺｰﾄﾞ（建物は 200 など）を入れてください"},
    };
    // A good row to start from, then each field given a wrong text.
    screen.assetName.SetText("家屋");
    // The cost of 12,000,000 set here is the figure the opening-book case is checked against.
    screen.acquired.SetText("2016/04");
    screen.cost.SetText("12,000,000");
    screen.method.SetText("定額法");
    screen.life.SetText("22");
    screen.rate.SetText("0.046");
    screen.months.SetText("9");
    screen.business.SetText("100");
    screen.openingBook.SetText("12,000,000");
    screen.creditCode.SetText("200");
    // The months case counts from the acquisition 2016/04, which gives 9, so 10 is too many.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field->Name() + " " + c.typed);
        const std::string before = c.field->Text();
        ASSERT_TRUE(Focus(*c.field));
        c.field->SetText("");
        Type(*c.field, c.typed);
        app.Dialogs().ExpectInfo(c.message);
        PressEnter(*c.field);
        EXPECT_EQ(screen.Focused(), c.field);
        c.field->SetText(before);
    }
    // The method must be the one the law gives the acquisition; pools and small assets are small.
    screen.acquired.SetText("2005/06");
    ASSERT_TRUE(Focus(screen.method));
    app.Dialogs().ExpectInfo("2007年3月以前の取得は旧定額法です");
    PressEnter(screen.method);
    screen.acquired.SetText("2016/04");
    SelectItem(screen.method, 2);
    app.Dialogs().ExpectInfo("一括償却は20万円未満の資産です（所得税法施行令139条）");
    PressEnter(screen.method);
    SelectItem(screen.method, 3);
    app.Dialogs().ExpectInfo(
        "少額の償却は30万円未満の資産です（2026年3月以前の取得、租税特別措置法28条の2）");
    PressEnter(screen.method);
    // Nothing is registered by the refused fields: the action checks them all again.
    screen.cost.SetText("1,000,000,000,000");
    app.Dialogs().ExpectInfo("金額が10桁を越えています");
    Click(screen.actionButton);
    EXPECT_EQ(screen.Focused(), &screen.cost);
    EXPECT_TRUE(state.books.Assets.assets.empty());
    EXPECT_FALSE(state.books.Assets.changed);
}

// A second-hand asset shortens the life from its elapsed years, and a pooled asset skips the life,
// rate and months fields.
TEST_F(DepreciationScreenTest, SecondHandLifeAndPooledAssets) {
    BeginNew("中古アパート", "", "2016/1", "8000000");
    PressEnter(screen.method);
    Enter(screen.life, "22");
    Enter(screen.elapsed, "10");  // (22 − 10) + 10 × 20 % = 14
    EXPECT_EQ(screen.life.Text(), "14");
    EXPECT_EQ(screen.rate.Text(), "0.072");
    EXPECT_EQ(screen.elapsed.Text(), "10");
    EXPECT_EQ(screen.Focused(), &screen.rate);
    // The elapsed time stays: Enter on it again starts from the statutory 22 years,
    // another time replaces it, and none gives the statutory life back.
    const struct {
        const char* elapsed;
        const char* life;
    } again[] = {{"10", "14"}, {"5", "18"}, {"", "22"}};
    // Each Enter on the elapsed time starts again from the statutory 22 years: 10 gives 14, 5
    // gives (22 − 5) + 5 × 0.2 = 18, and an empty entry gives 22.
    for (const auto& a : again) {
        SCOPED_TRACE(a.elapsed);
        ASSERT_TRUE(Focus(screen.elapsed));
        Enter(screen.elapsed, a.elapsed);
        EXPECT_EQ(screen.elapsed.Text(), a.elapsed);
        EXPECT_EQ(screen.life.Text(), a.life);
    }

    // A pool skips life, rate and months.
    Click(screen.clearButton);
    Enter(screen.assetName, "エアコン");
    Enter(screen.quantity, "3台");
    Enter(screen.acquired, "2016/8");
    Enter(screen.cost, "180000");
    // Item 2 of the method list is the pool (一括償却), as the refusal message for the same item
    // shows.
    SelectItem(screen.method, 2);
    PressEnter(screen.method);
    EXPECT_EQ(screen.Focused(), &screen.business);
    EXPECT_EQ(screen.months.Text(), "12");
    PressEnter(screen.business);
    PressEnter(screen.openingBook);
    PressEnter(screen.debitCode);
    Enter(screen.creditCode, "210");
    PressEnter(screen.memo);
    Click(screen.actionButton);
    ASSERT_EQ(state.books.Assets.assets.size(), 1u);
    // Column 11 is the year's amount, 180,000 × 1/3 = 60,000; column 9, the rate column, shows the
    // fraction 1/3.
    EXPECT_EQ(ListRow(1)[11], "60,000");
    EXPECT_EQ(ListRow(1)[9], "1/3");
}

// Picking an item from the life list fills both the life and the rate; the elapsed time then takes
// years and months.
TEST_F(DepreciationScreenTest, ThePickListFillsLifeAndRateAndTheElapsedTimeTakesMonths) {
    BeginNew("中古事務所", "", "2016/1", "8000000");
    PressEnter(screen.method);
    const std::vector<std::string>& items = screen.lifeChoice.Items();
    const auto office =
        std::find(items.begin(), items.end(), "建物（事務所用） 木造・合成樹脂造 24年 0.042");
    ASSERT_NE(office, items.end());
    SelectItem(screen.lifeChoice, static_cast<int>(office - items.begin()));
    EXPECT_EQ(screen.life.Text(), "24");
    EXPECT_EQ(screen.rate.Text(), "0.042");
    ASSERT_TRUE(Focus(screen.elapsed));
    // 10 years 3 months of 24: (288 − 123) + 24.6 = 189.6 months = 15.8 → 15 years.
    app.Dialogs().ExpectInfo(
        "経過年数(年 か 年/月)のあやまり\n 1 入力されてない\n 2 数字でない\n 3 指定の形式でない\n "
        "4 範囲を越えている");
    // The month part 12 is refused; the Enter that follows with 10/3 is then accepted.
    Enter(screen.elapsed, "10/12");
    Enter(screen.elapsed, "10/3");
    EXPECT_EQ(screen.life.Text(), "15");
    EXPECT_EQ(screen.rate.Text(), "0.067");
    EXPECT_EQ(screen.Focused(), &screen.rate);
    Click(screen.clearButton);
    // Clear also drops the pick-list choice.
    EXPECT_EQ(screen.lifeChoice.ItemIndex(), -1);
}

// Computes the unamortized balance of a home that was lived in before it was let: the cost less
// the private-use loss becomes the opening book value.
TEST_F(DepreciationScreenTest, APrivateHomeLetLaterOpensAtItsValueWhenLet) {
    Click(screen.newAction);
    // With the form empty, the button only asks for the cost and the life.
    app.Dialogs().ExpectInfo("取得価額と法定の耐用年数を入力欄に入れてください");
    Click(screen.privateButton);
    // A wooden house bought in 2005 and lived in for 10 years 9 months (11 years):
    // 20,000,000 × 0.9 × 0.031 (33 years, old method) × 11 = 6,138,000.
    screen.acquired.SetText("2005/04");
    screen.cost.SetText("20,000,000");
    screen.life.SetText("22");
    screen.privatePeriod.SetText("10/9");
    Click(screen.privateButton);
    EXPECT_EQ(screen.privateRate.Text(), "0.031");
    // 20,000,000 − 6,138,000 = 13,862,000.
    EXPECT_EQ(screen.openingBook.Text(), "13,862,000");
    EXPECT_EQ(screen.privateResult.Caption(),
              "自己使用 10年9か月（11年）× 33年の旧定額法 0.031：減価の額 6,138,000円\n"
              "貸付開始時の未償却残高 13,862,000円（期首未償却残高へ）");
    // A pooled asset has no life to start from: told why, nothing computed.
    screen.openingBook.SetText("");
    // With the pooled method chosen, the computation is refused and the opening book value stays
    // empty.
    SelectItem(screen.method, 2);
    app.Dialogs().ExpectInfo(
        "償却方法が一括償却の資産は耐用年数で償却しないので、この計算はしません\n"
        "定額法・旧定額法の資産に使ってください");
    Click(screen.privateButton);
    EXPECT_EQ(screen.openingBook.Text(), "");
    SelectItem(screen.method, 0);
    // A life whose old rate is not in the table: the user gives it.
    screen.life.SetText("15");
    screen.privateRate.SetText("");
    app.Dialogs().ExpectInfo("22年の旧定額法の償却率を入れてください");
    Click(screen.privateButton);
    EXPECT_EQ(screen.Focused(), &screen.privateRate);
    screen.privateRate.SetText("0.046");
    Click(screen.privateButton);
    // 20,000,000 × 0.9 × 0.046 × 11 = 9,108,000.
    EXPECT_EQ(screen.openingBook.Text(), "10,892,000");
}

// Twelve air conditioners of 250,000 yen fill the year's 3,000,000 yen.
TEST_F(DepreciationScreenTest, ASmallAssetOverTheYearsCapIsRefused) {
    // Twelve registered small assets of 250,000 yen each make 3,000,000 yen, so a thirteenth
    // brings the total to 3,250,000.
    morvane::FixedAsset small{"エアコン", "1台",  2016,  7,     250000, M::SmallExpensed, 0, 0, 12,
                              100,        250000, "770", "210", ""};
    state.books.Assets.assets.assign(12, small);
    BeginNew("エアコン", "1台", "2016/8", "250000");
    SelectItem(screen.method, 3);
    app.Dialogs().ExpectInfo(
        "本年の少額の取得価額の合計が 3,250,000円 になり、限度 3,000,000円 を越えています"
        "（租税特別措置法28条の2）");
    PressEnter(screen.method);
    EXPECT_EQ(screen.Focused(), &screen.method);
    // Corrected in place, one of the twelve stays within the cap.
    Click(screen.correctAction);
    // Correcting asset 12, which is already one of the twelve, gives 3,000,000, not 3,250,000;
    // that is why the same method is then accepted and focus moves on to the business share.
    Enter(screen.number, "12");
    ASSERT_TRUE(Focus(screen.method));
    PressEnter(screen.method);
    EXPECT_EQ(screen.Focused(), &screen.business);
}

// Starts with the boiler and the typed house, so the list has three rows.
TEST_F(DepreciationScreenTest, CorrectDeleteAndInsertByNumberOrByTheList) {
    state.books.Assets.assets = {boiler};
    TypeHouse();
    Click(screen.actionButton);
    ASSERT_EQ(screen.assetList.RowCount(), 3);

    // 訂正: the number shows the asset; the business share changes.
    Click(screen.correctAction);
    EXPECT_EQ(screen.Focused(), &screen.number);
    app.Dialogs().ExpectInfo("連番が登録数を越えています\n再入力してください");
    // Number 3 is more than the two assets registered and is refused; number 1 then loads the
    // boiler.
    Enter(screen.number, "3");
    Enter(screen.number, "1");
    EXPECT_EQ(screen.assetName.Text(), "給湯器");
    EXPECT_EQ(screen.rate.Text(), "0.100");
    screen.business.SetText("50");
    app.Dialogs().ExpectConfirm("本当に訂正していいのですか", ui::Answer::Yes);
    Click(screen.actionButton);
    EXPECT_EQ(state.books.Assets.assets[0].businessPercent, 50);
    EXPECT_EQ(ListRow(1)[15], "4,999");  // 9,999 × 50 %

    // 削除 from the list's number column, refused once, then done.
    Click(screen.deleteAction);
    // A right click on the number column, column 1, of row 2 loads asset 2 and moves focus
    // straight to the action button.
    ClickCell(screen.assetList, 1, 2, ui::MouseButton::Right);
    EXPECT_EQ(screen.number.Text(), "2");
    EXPECT_EQ(screen.assetName.Text(), "木造アパート");
    EXPECT_EQ(screen.Focused(), &screen.actionButton);
    // Answered No, the delete is not done and both assets remain.
    app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::No);
    Click(screen.actionButton);
    EXPECT_EQ(state.books.Assets.assets.size(), 2u);
    app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
    Click(screen.actionButton);
    ASSERT_EQ(state.books.Assets.assets.size(), 1u);
    EXPECT_EQ(state.books.Assets.assets[0].name, "給湯器");

    // 前に挿入 before asset 1.
    Click(screen.insertAction);
    // For an insert, the number only places the new asset, so the fields stay empty.
    Enter(screen.number, "1");
    EXPECT_EQ(screen.assetName.Text(), "");
    Enter(screen.assetName, "物置");
    Enter(screen.quantity, "1基");
    Enter(screen.acquired, "2015/7");
    // An acquisition before the year counts all 12 months.
    EXPECT_EQ(screen.months.Text(), "12");
    Enter(screen.cost, "500000");
    EXPECT_EQ(screen.openingBook.Text(), "");  // an older asset: its opening is typed
    PressEnter(screen.method);
    Enter(screen.life, "10");
    PressEnter(screen.elapsed);
    PressEnter(screen.rate);
    PressEnter(screen.months);
    PressEnter(screen.business);
    Enter(screen.openingBook, "475000");
    PressEnter(screen.debitCode);
    Enter(screen.creditCode, "210");
    PressEnter(screen.memo);
    Click(screen.actionButton);
    ASSERT_EQ(state.books.Assets.assets.size(), 2u);
    EXPECT_EQ(state.books.Assets.assets[0].name, "物置");
    // After the insert, the asset that was number 1 is now number 2, and both the number and the
    // mark follow it.
    EXPECT_EQ(screen.number.Text(), "2");
    EXPECT_EQ(screen.MarkRow(), 2);
}

// With no action chosen, Enter in a field and a click on the action button (enabled here by hand)
// are each refused with the same message.
TEST_F(DepreciationScreenTest, NoActionNoEntry) {
    ASSERT_TRUE(Focus(screen.assetName));
    app.Dialogs().ExpectInfo("アクションの指定がありません");
    PressEnter(screen.assetName);
    app.Dialogs().ExpectInfo("アクションの指定がありません");
    screen.actionButton.SetEnabled(true);
    Click(screen.actionButton);
}

// Writes the print file of two assets, then tries both transfers and checks the journal row handed
// to OnLeave.
TEST_F(DepreciationScreenTest, PrintFileAndTransfers) {
    state.books.Assets.assets = {boiler};
    TypeHouse();
    Click(screen.actionButton);
    ExpectExport();
    Click(screen.csvButton);
    const std::vector<std::string> lines = FileLines("007 減価償却費の計算.txt");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "減価償却費の計算：2016年,2016/12/31,");
    // The total row starts with the quoted "合計" and a comma.
    EXPECT_EQ(lines[4].rfind("\"合計\",", 0), 0u) << lines[4];
    EXPECT_TRUE(screen.csvButton.Enabled());

    // The year's total goes in one row only when the assets share their codes.
    app.Dialogs().ExpectInfo("借方か貸方のｺｰﾄﾞが違う資産があります\n資産ごとに転送してください");
    // The boiler is credited to 210 and the house to 200, so a single combined row is refused and
    // the screen stays open.
    Click(screen.transferAllButton);
    EXPECT_TRUE(screen.Visible());
    // One asset: its number first.
    Click(screen.correctAction);
    // The number field is empty at this point, so the one-asset transfer is refused first.
    app.Dialogs().ExpectInfo("連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない");
    Click(screen.transferOneButton);
    screen.number.SetText("2");
    std::optional<morvane::TSwkArray> sent;
    DepreciationScreen::Leaving where{};
    // OnLeave is replaced so that the test can capture where the screen goes and the row it sends.
    screen.OnLeave = [&](DepreciationScreen::Leaving w, std::optional<morvane::TSwkArray> row) {
        where = w;
        sent = row;
    };
    Click(screen.transferOneButton);
    EXPECT_EQ(where, DepreciationScreen::Leaving::ToJournal);
    ASSERT_TRUE(sent);
    // Both sides carry the house's year amount of 425,925; the credit is its own code 200, and the
    // description joins the account name with the asset name.
    EXPECT_EQ(
        (std::vector<std::string>{sent->KariCode, sent->KariName, sent->KariKin, sent->KasiCode,
                                  sent->KasiName, sent->KasiKin, sent->Comnt}),
        (std::vector<std::string>{"770", "減価償却費", "425,925", "200", "建　物", "425,925",
                                  "減価償却費 木造アパート"}));
}

}  // namespace
}  // namespace screens::testing
