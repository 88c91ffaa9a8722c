// The tenant screen's 決算書の明細: a tenant's details entered and stored, each
// field refused as its file could not keep it, a renamed tenant keeping its
// details (undo included), and the property list on its own screen.

#include <gtest/gtest.h>

#include "core/books/encoding.h"
#include "core/books/tenant_rules.h"
#include "core/support/test_support.h"
#include "screens/settings/property_screen.h"
#include "screens/settings/tenant_screen.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens::testing {
namespace {

using namespace ui::testing;

// The same message is expected for an odd number of quotes in the detail address and in the
// property fields.
constexpr const char* kUnpairedQuote =
    "引用符（\"）は2つ一組で入力してください\n（閉じていない引用符があります）";

// Each test gets year books in a temporary directory, two tenants and two properties; TearDown
// then fails the test if any expected dialog or modal screen never appeared.
class TenantDetailsTest : public ::testing::Test {
  protected:
    TenantDetailsTest() {
        state.books = morvane::testing::MakeYearBooks(root.File("ZEMTARw"), "2016");
        state.books.YearTitle = "2016年（平成28年）";
        // Widths are measured in CP932 bytes, so a full-width character counts as two toward a
        // field's limit.
        app.SetTextWidth([](std::string_view s) { return morvane::Cp932Length(s); });
        // The second name holds a full-width space, which has to survive into the tenant list and
        // the details.
        for (const char* n : {"山田", "佐藤　一郎"}) {
            morvane::TenantFields f{n, "01/01--12/31", "50000", "100000", {}};
            state.books.TenantSyuArray.push_back(morvane::TenantRecord(f));
        }
        state.books.TenantCount = 2;
        // Each property is given as number, name, use, address, area and two counts; the last
        // count is what the property screen's 室数 field fills in.
        state.books.Details.properties = {
            {1, "アパート", morvane::PropertyUse::Housing, "横浜市港北区日吉本町１－２－３", "52㎡",
             1, 6},
            {2, "店舗", morvane::PropertyUse::NonHousing, "横浜市港北区日吉２－５", "80㎡", 1, 1}};
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }
    morvane::StatementDetails& Details() { return state.books.Details; }
    // Unlike the other fixture's helper, this one takes the focus first; selecting everything
    // makes the typed text replace the old value, and Enter runs the field's own check.
    void EnterText(ui::Edit& field, const std::string& text) {
        Focus(field);
        field.SelectAll();
        Type(field, text);
        PressEnter(field);
    }

    morvane::testing::TempDir root;
    TestApplication app;
    ProgramState state;
    // Declared last, the screen is built after the app and the state it is bound to, and it is
    // destroyed before them.
    TenantScreen screen{app, state};
};

TEST_F(TenantDetailsTest, ATenantsDetailsAreEnteredAndStoredUnderItsName) {
    screen.Show();
    // Each tenant is listed as its one-based number and name, and the first one is chosen on
    // showing.
    EXPECT_EQ(screen.detailTenant.Items(), (std::vector<std::string>{"1 山田", "2 佐藤　一郎"}));
    EXPECT_EQ(screen.detailTenant.ItemIndex(), 0);
    EXPECT_EQ(screen.detailState.Caption(), "（明細なし）");
    // The leading empty item stands for no property; the others read number, name and address.
    EXPECT_EQ(screen.detailProperty.Items(),
              (std::vector<std::string>{"", "1 アパート 横浜市港北区日吉本町１－２－３",
                                        "2 店舗 横浜市港北区日吉２－５"}));

    Focus(screen.detailTenant);
    SelectItem(screen.detailTenant, 1);
    Focus(screen.detailProperty);
    SelectItem(screen.detailProperty, 1);
    // The spaces around the address are trimmed before it is stored, and Enter moves the focus on
    // to the start of the contract.
    EnterText(screen.detailAddress, " 横浜市港北区日吉本町１－２－３－１０１ ");
    EXPECT_TRUE(screen.contractFrom.Focused());
    // "2014/4" is stored as {2014, 4} and shown again as "2014/04".
    EnterText(screen.contractFrom, "2014/4");
    EnterText(screen.contractTo, "2018/03");
    EnterText(screen.changeMonth, "6");
    EnterText(screen.rentAfter, "55000");
    // The rent is shown with a thousands comma but stored as the plain number 55000.
    EXPECT_EQ(screen.rentAfter.Text(), "55,000");
    EXPECT_TRUE(screen.detailArea.Focused());
    app.Dialogs().ExpectInfo("貸付面積は㎡の数だけを入れます（例 52.3㎡、1,200㎡）");
    // The expectation is registered first because the refusal shows during the Enter.
    EnterText(screen.detailArea, "約30㎡");
    EXPECT_TRUE(screen.detailArea.Focused()) << "what is no number of ㎡ is refused";
    // A bare number is accepted and the ㎡ sign is appended, after which the focus moves to the
    // button.
    EnterText(screen.detailArea, "30.25");
    EXPECT_EQ(screen.detailArea.Text(), "30.25㎡");
    EXPECT_TRUE(screen.detailButton.Focused());
    Focus(screen.detailUse);
    // Item 1 of this list is stored as Housing and shown as 住宅用.
    SelectItem(screen.detailUse, 1);
    Click(screen.detailButton);

    // The entry is stored under the tenant's name, not its position in the list.
    ASSERT_EQ(Details().tenants.size(), 1u);
    EXPECT_EQ(Details().tenants[0], (morvane::TenantDetail{"佐藤　一郎",
                                                           1,
                                                           "横浜市港北区日吉本町１－２－３－１０１",
                                                           {2014, 4},
                                                           {2018, 3},
                                                           6,
                                                           55000,
                                                           morvane::PropertyUse::Housing,
                                                           "30.25㎡"}));
    EXPECT_TRUE(Details().changed);
    EXPECT_EQ(screen.detailState.Caption(), "（明細あり）");
    EXPECT_EQ(screen.contractFrom.Text(), "2014/04");

    // The other tenant shows none; back on 佐藤 the details are shown again.
    SelectItem(screen.detailTenant, 0);
    // Choosing the other tenant empties the fields and resets the property to the empty item.
    EXPECT_EQ(screen.detailAddress.Text(), "");
    EXPECT_EQ(screen.detailProperty.ItemIndex(), 0);
    SelectItem(screen.detailTenant, 1);
    EXPECT_EQ(screen.detailProperty.ItemIndex(), 1);
    EXPECT_EQ(screen.detailUse.Text(), "住宅用");
    EXPECT_EQ(screen.changeMonth.Text(), "6");

    // A tenant chosen with the list's actions shows its details too.
    Click(screen.correctAction);
    // Confirming number 1 under the correct action chooses the first tenant in the details list; a
    // click in column 0 of row 2 chooses the second.
    EnterText(screen.number, "1");
    EXPECT_EQ(screen.detailTenant.ItemIndex(), 0);
    ClickCell(screen.tenantList, 0, 2);
    EXPECT_EQ(screen.detailTenant.ItemIndex(), 1);
    EXPECT_EQ(screen.detailAddress.Text(), "横浜市港北区日吉本町１－２－３－１０１");

    // Emptied, the details go.
    Focus(screen.detailProperty);
    // With every field emptied, the button removes the tenant's entry instead of storing an empty
    // one.
    SelectItem(screen.detailProperty, 0);
    Focus(screen.detailUse);
    SelectItem(screen.detailUse, 0);
    for (ui::Edit* e : {&screen.detailAddress, &screen.contractFrom, &screen.contractTo,
                        &screen.changeMonth, &screen.rentAfter, &screen.detailArea})
        e->SetText("");
    Click(screen.detailButton);
    EXPECT_TRUE(Details().tenants.empty());
    EXPECT_EQ(screen.detailState.Caption(), "（明細なし）");
}

// Each refusal is checked twice, at the field's Enter and at the button, and nothing may be stored
// in either case.
TEST_F(TenantDetailsTest, AFieldTheFileCouldNotKeepIsRefusedAndNothingIsStored) {
    screen.Show();
    const struct {
        ui::Edit* field;
        const char* text;
        const char* message;
    } cases[] = {
        {&screen.detailAddress, "横浜\"市", kUnpairedQuote},
        {&screen.contractFrom, "2016/13", "契約期間は 年/月（2016/04）で入力してください"},
        {&screen.contractTo, "平成28年", "契約期間は 年/月（2016/04）で入力してください"},
        {&screen.changeMonth, "12", "賃料の変わる前の月は0から11までの数字で入力してください"},
        {&screen.rentAfter, "5万", "変更後の月額は12桁までの金額（数字）で入力してください"},
        {&screen.rentAfter, "1234567890123",
         "変更後の月額は12桁までの金額（数字）で入力してください"},
    };
    for (const auto& c : cases) {
        // The offending text labels any failure, so it is clear which case broke.
        SCOPED_TRACE(c.text);
        // Refused with Enter, the focus stays.
        app.Dialogs().ExpectInfo(c.message);
        EnterText(*c.field, c.text);
        EXPECT_TRUE(c.field->Focused());
        // Refused with the button, the focus goes to the field.
        app.Dialogs().ExpectInfo(c.message);
        // The button checks every field again and puts the focus on the one that failed.
        Click(screen.detailButton);
        EXPECT_TRUE(c.field->Focused());
        // Each field is emptied afterwards so the next case's button click is not refused by this
        // one.
        c.field->SetText("");
    }
    // A contract ending before it begins, a change without its rent and a rent
    // without its month.
    screen.contractFrom.SetText("2016/04");
    screen.contractTo.SetText("2015/03");
    app.Dialogs().ExpectInfo("契約期間の終わりが始めより前です");
    Click(screen.detailButton);
    EXPECT_TRUE(screen.contractTo.Focused());
    screen.contractTo.SetText("");
    screen.changeMonth.SetText("6");
    app.Dialogs().ExpectInfo("変更後の月額を入力してください");
    Click(screen.detailButton);
    EXPECT_TRUE(screen.rentAfter.Focused());
    screen.changeMonth.SetText("");
    screen.rentAfter.SetText("60,000");
    app.Dialogs().ExpectInfo("賃料の変わる前の最後の月（1～11）を入力してください");
    Click(screen.detailButton);
    EXPECT_TRUE(screen.changeMonth.Focused());
    // After every refusal the details are still empty and changed has stayed false.
    EXPECT_TRUE(Details().tenants.empty());
    EXPECT_FALSE(Details().changed);
}

// An entry is keyed by the tenant's name, so a tenant with an empty name is refused one.
TEST_F(TenantDetailsTest, ATenantWithoutANameHasNoDetails) {
    state.books.TenantSyuArray[0].TSName = "";
    screen.Show();
    screen.detailAddress.SetText("横浜市");
    app.Dialogs().ExpectInfo("名前のない賃借人には明細を登録できません");
    Click(screen.detailButton);
    EXPECT_TRUE(Details().tenants.empty());
}

TEST_F(TenantDetailsTest, ARenamedTenantKeepsItsDetailsThroughUndoAndRedo) {
    // The fields read tenant, property, address, contract start and end, month, rent and use; the
    // area is left out.
    Details().tenants = {{"山田", 2, "横浜市", {2016, 1}, {}, 0, 0, {}}};
    screen.Show();
    EXPECT_EQ(screen.detailState.Caption(), "（明細あり）");
    Click(screen.correctAction);
    EnterText(screen.number, "1");
    EnterText(screen.tenantName, "山田商店");
    app.Dialogs().ExpectConfirm("本当に訂正していいのですか", ui::Answer::Yes);
    Click(screen.actionButton);
    ASSERT_EQ(Details().tenants.size(), 1u);
    // Renaming the tenant renames its entry, so the property and the address stay with it.
    EXPECT_EQ(Details().tenants[0].tenant, "山田商店");
    EXPECT_EQ(Details().tenants[0].property, 2);
    EXPECT_TRUE(Details().changed);
    EXPECT_EQ(screen.detailTenant.Items()[0], "1 山田商店");
    EXPECT_EQ(screen.detailAddress.Text(), "横浜市");

    // Undo and redo of the rename carry the entry's name back and forth along with the tenant
    // record.
    Click(screen.undoButton);
    EXPECT_EQ(state.books.TenantSyuArray[0].TSName, "山田");
    EXPECT_EQ(Details().tenants[0].tenant, "山田");
    Click(screen.redoButton);
    EXPECT_EQ(Details().tenants[0].tenant, "山田商店");
}

TEST_F(TenantDetailsTest, ThePropertyListIsKeptOnItsOwnScreen) {
    Details().tenants = {{"山田", 2, "", {}, {}, 0, 0, {}}};
    screen.Show();
    // The handler runs when the "properties" modal is shown by the click at the end of the test,
    // so it has to be registered before that click.
    app.ExpectModal("properties", [this](ui::Form& f) {
        // The reference form of dynamic_cast throws std::bad_cast if the shown form is not a
        // PropertyScreen.
        auto& p = dynamic_cast<PropertyScreen&>(f);
        RecordTable& table = p.properties;
        EXPECT_EQ(p.Caption(), "物件の一覧：2016年（平成28年）");
        // Three rows are the header and the two properties from the fixture.
        ASSERT_EQ(table.list.RowCount(), 3);
        EXPECT_EQ(table.list.Cell(2, 2), "2");
        EXPECT_EQ(table.list.Cell(4, 2), "住宅用以外");
        ui::TextEntry& number = *table.fields[0];
        EXPECT_TRUE(number.Focused());

        // A new property without a number takes the next one.
        PressEnter(number);
        Type(*table.fields[1], "駐車場");
        PressEnter(*table.fields[1]);
        // Here item 1 stores NonHousing, unlike item 1 of the details screen's use list.
        SelectItem(static_cast<ui::ComboBox&>(*table.fields[2]), 1);
        Focus(*table.fields[3]);
        Type(*table.fields[3], "横浜市港北区箕輪町");
        PressEnter(*table.fields[3]);
        // "12台" passes the field's Enter but is refused by the add button, so the area is checked
        // only on adding.
        Type(*table.fields[4], "12台");
        PressEnter(*table.fields[4]);
        // The field passed with an empty Enter is stored as 0.
        PressEnter(*table.fields[5]);
        Type(*table.fields[6], "12");
        PressEnter(*table.fields[6]);
        EXPECT_TRUE(table.addButton.Focused());
        // The area is a number of ㎡: the count of lots goes to 室数.
        app.Dialogs().ExpectInfo(
            "貸付面積は㎡の数で入れます（台数・室数は「室数（区画）」に入れます）");
        Click(table.addButton);
        EXPECT_EQ(Details().properties.size(), 2u);
        // The comma is dropped, so "1,200㎡" is stored as "1200㎡".
        table.fields[4]->SetText("1,200㎡");
        Click(table.addButton);
        ASSERT_EQ(Details().properties.size(), 3u);
        EXPECT_EQ(Details().properties[2],
                  (morvane::RentalProperty{3, "駐車場", morvane::PropertyUse::NonHousing,
                                           "横浜市港北区箕輪町", "1200㎡", 0, 12}));
        EXPECT_TRUE(Details().changed);
        EXPECT_EQ(table.list.Cell(5, 3), "横浜市港北区箕輪町");

        // Renumbered, its tenants follow; a number is never taken twice.
        ClickCell(table.list, 2, 2);
        EXPECT_EQ(table.fields[3]->Text(), "横浜市港北区日吉２－５");
        table.fields[0]->SetText("3");
        // Number 3 now belongs to the property just added, so renumbering to it is refused.
        app.Dialogs().ExpectInfo("物件番号 3 はすでにあります");
        Click(table.correctButton);
        table.fields[0]->SetText("7");
        Click(table.correctButton);
        EXPECT_EQ(Details().properties[1].number, 7);
        // The tenant that used property 2 now refers to 7.
        EXPECT_EQ(Details().tenants[0].property, 7);

        // A property of a tenant stays; another goes.
        ClickCell(table.list, 2, 2);
        app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
        app.Dialogs().ExpectInfo(
            "物件 7 は賃借人「山田」の物件です\n先に賃借人の物件を変えてください");
        Click(table.deleteButton);
        // Property 1 has no tenant, so it goes, and 7 moves to the front while the list keeps its
        // order.
        ClickCell(table.list, 2, 1);
        app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
        Click(table.deleteButton);
        ASSERT_EQ(Details().properties.size(), 2u);
        EXPECT_EQ(Details().properties[0].number, 7);

        // Refusals: a count that is no number, a use not listed, a text with an odd quote.
        ui::TextEntry& rooms = *table.fields[6];
        // A non-digit count is refused at Enter and the focus stays.
        Focus(rooms);
        rooms.SetText("六");
        app.Dialogs().ExpectInfo("室数(区画)は0から9999までの数字で入力してください");
        PressEnter(rooms);
        EXPECT_TRUE(rooms.Focused());
        rooms.SetText("");
        // With no use chosen, the add button sends the focus to the use list.
        app.Dialogs().ExpectInfo("用途は一覧から選んでください");
        Click(table.addButton);
        EXPECT_TRUE(table.fields[2]->Focused());
        SelectItem(static_cast<ui::ComboBox&>(*table.fields[2]), 0);
        table.fields[3]->SetText("\"");
        app.Dialogs().ExpectInfo(kUnpairedQuote);
        Click(table.addButton);
        EXPECT_TRUE(table.fields[3]->Focused());
        EXPECT_EQ(Details().properties.size(), 2u);
        // Closing ends the modal, and control returns to the click below.
        Click(p.closeButton);
    });
    Click(screen.propertiesButton);
    // The tenant's property, renumbered there, is chosen under its new number.
    EXPECT_EQ(screen.detailProperty.Items(),
              (std::vector<std::string>{"", "7 店舗 横浜市港北区日吉２－５",
                                        "3 駐車場 横浜市港北区箕輪町"}));
    EXPECT_EQ(screen.detailProperty.ItemIndex(), 1);
}

}  // namespace
}  // namespace screens::testing
