// 決算書の明細 from the settings screen: the owner's reading and occupation, the
// declared scale, the tax accountant, the notes and the three payee tables
// entered and kept in the books; a text or an amount its file could not keep
// refused with the reason.

#include "screens/settings/details_screen.h"

#include <gtest/gtest.h>

#include "settings_fixture.h"

namespace screens::testing {
namespace {

// Shown for any text that has an odd number of " characters, in plain fields, note lines and payee
// fields alike.
constexpr const char* kUnpairedQuote =
    "引用符（\"）は2つ一組で入力してください\n（閉じていない引用符があります）";

class DetailsScreenTest : public SettingsTest {
  protected:
    // The fixture's books hold the details that the screen reads when it opens and writes as
    // fields are confirmed.
    morvane::StatementDetails& Details() { return state.books.Details; }
    // The details screen opened with the settings screen's button; script acts on it.
    void OpenDetails(std::function<void(DetailsScreen&)> script) {
        Open();
        // Registered before the click that opens the screen; after the script runs, 閉じる is
        // clicked, and the settings screen must still be showing.
        app.ExpectModal("statementDetails", [script](ui::Form& f) {
            auto& d = dynamic_cast<DetailsScreen&>(f);
            script(d);
            Click(d.closeButton);
        });
        Click(screen.detailsButton);
        EXPECT_TRUE(screen.Visible());
    }
    void EnterIn(ui::TextEntry& field, const std::string& text) {
        // Select all first, so the typed text replaces the field's text instead of adding to it.
        Focus(field);
        field.SelectAll();
        Type(field, text);
        PressEnter(field);
    }
};

TEST_F(DetailsScreenTest, EverythingEnteredIsKeptInTheBooks) {
    // Set before the screen opens, to show that it loads what the books already hold.
    Details().ownerKana = "ヤマダ";
    Details().interestPayees = {{"東京都港区", "山田　太郎", 3000000, 0, 0}};
    OpenDetails([this](DetailsScreen& d) {
        EXPECT_EQ(d.Caption(), "決算書の明細：2016年（平成28年）");
        EXPECT_EQ(d.ownerKana.Text(), "ヤマダ");
        EXPECT_TRUE(d.ownerKana.Focused());
        EXPECT_EQ(d.interestPayees.list.Cell(3, 1), "山田　太郎");
        EXPECT_EQ(d.interestPayees.list.Cell(4, 1), "3,000,000");
        // Opening alone leaves the books unchanged.
        EXPECT_FALSE(Details().changed);

        // Enter walks the fields; each is kept as it is confirmed.
        d.ownerKana.SelectAll();
        Type(d.ownerKana, "ヤマダ　ハナコ");
        PressEnter(d.ownerKana);
        // Written to the books on Enter, not only when the screen closes.
        EXPECT_EQ(Details().ownerKana, "ヤマダ　ハナコ");
        EXPECT_TRUE(Details().changed);
        Type(d.occupation, "不動産賃貸業");
        PressEnter(d.occupation);
        Type(d.accountantAddress, "横浜市中区本町１－１");
        PressEnter(d.accountantAddress);
        Type(d.accountantName, "川口　誠");
        PressEnter(d.accountantName);
        Type(d.accountantPhone, "045-111-2222");
        PressEnter(d.accountantPhone);
        EXPECT_TRUE(d.notes.Focused());
        Type(d.notes, "7月に佐藤様の賃料を改定");
        // The e-Tax registration: an office number no office has is refused.
        app.Dialogs().ExpectInfo("税務署番号 01200 の税務署はありません");
        // An unknown office number is refused, and the focus stays for another try.
        EnterIn(d.taxOffice, "01200");
        EXPECT_TRUE(d.taxOffice.Focused());
        EnterIn(d.taxOffice, "01201");
        // A known number shows the office's name beside the field.
        EXPECT_EQ(d.taxOfficeName.Caption(), "横浜中税務署");
        app.Dialogs().ExpectInfo("利用者識別番号は16桁の数字です: 12345");
        EnterIn(d.etaxUser, "12345");
        EnterIn(d.etaxUser, "1234567890123456");
        // A valid user number moves the focus on to the registration date.
        EXPECT_TRUE(d.registered.Focused());
        // The invoice registration day: a date from 2023/10/01 on.
        app.Dialogs().ExpectInfo("登録日は 2023/10/01 以降の年月日 (YYYY/MM/DD) です: 2023/09/30");
        EnterIn(d.registered, "2023/09/30");
        EnterIn(d.registered, "2023/10/01");
        EXPECT_TRUE(d.closeButton.Focused());
        EXPECT_EQ(Details().etax,
                  (morvane::EtaxRegistration{"01201", "1234567890123456", "2023/10/01"}));
        Click(d.scaleDeclared);
        EXPECT_TRUE(Details().scaleDeclared);
        EXPECT_EQ(Details().notes, (std::vector<std::string>{"7月に佐藤様の賃料を改定"}));

        // A payee of each table, one corrected, one removed.
        RecordTable& rent = d.rentPayees;
        // Each Enter moves the focus on to the next field of the table.
        EnterIn(*rent.fields[0], "横浜市港北区日吉１");
        EXPECT_TRUE(rent.fields[1]->Focused());
        EnterIn(*rent.fields[1], "日吉地所");
        EnterIn(*rent.fields[2], "駐車場 2台");
        // The empty amount is saved as 0 and shown as 0 in the list.
        EnterIn(*rent.fields[3], "");
        EnterIn(*rent.fields[4], "20000");
        // Amounts get thousands commas when confirmed, whether they were typed with commas or
        // without.
        EXPECT_EQ(rent.fields[4]->Text(), "20,000");
        EnterIn(*rent.fields[5], "240,000");
        EnterIn(*rent.fields[6], "240000");
        EXPECT_TRUE(rent.addButton.Focused());
        Click(rent.addButton);
        EXPECT_EQ(rent.list.Cell(7, 1), "240,000");
        EXPECT_EQ(rent.list.Cell(5, 1), "0");

        RecordTable& interest = d.interestPayees;
        // Clicking a row copies it into the fields, ready to be corrected.
        ClickCell(interest.list, 2, 1);
        EXPECT_EQ(interest.fields[2]->Text(), "3,000,000");
        interest.fields[3]->SetText("45,000");
        interest.fields[4]->SetText("45000");
        Click(interest.correctButton);

        RecordTable& fees = d.feePayees;
        // Two payees are added; deleting list row 2, the second one, leaves the first.
        for (const char* name : {"川口　誠", "佐藤法律事務所"}) {
            fees.fields[1]->SetText(name);
            fees.fields[2]->SetText("120000");
            Click(fees.addButton);
        }
        ClickCell(fees.list, 2, 2);
        app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
        Click(fees.deleteButton);
        // Row 0 is the heading, so 2 rows means one payee is left.
        EXPECT_EQ(fees.list.RowCount(), 2);
    });

    const morvane::StatementDetails& d = Details();
    EXPECT_EQ(d.occupation, "不動産賃貸業");
    EXPECT_EQ(d.accountant,
              (morvane::TaxAccountant{"横浜市中区本町１－１", "川口　誠", "045-111-2222"}));
    EXPECT_EQ(d.rentPayees,
              (std::vector<morvane::RentPayee>{
                  {"横浜市港北区日吉１", "日吉地所", "駐車場 2台", 0, 20000, 240000, 240000}}));
    EXPECT_EQ(
        d.interestPayees,
        (std::vector<morvane::InterestPayee>{{"東京都港区", "山田　太郎", 3000000, 45000, 45000}}));
    // The fee payee's address is never entered, so it is kept empty, and the unset amounts are 0.
    EXPECT_EQ(d.feePayees, (std::vector<morvane::FeePayee>{{"", "川口　誠", 120000, 0, 0}}));
    EXPECT_TRUE(d.changed);
}

TEST_F(DetailsScreenTest, ATextOrAnAmountItsFileCouldNotKeepIsRefused) {
    OpenDetails([this](DetailsScreen& d) {
        // A field with an odd quote: told with Enter, with leaving it and with 閉じる.
        Type(d.ownerKana, "ヤマダ\"");
        app.Dialogs().ExpectInfo(kUnpairedQuote);
        PressEnter(d.ownerKana);
        EXPECT_TRUE(d.ownerKana.Focused());
        app.Dialogs().ExpectInfo(kUnpairedQuote);
        Focus(d.occupation);
        EXPECT_TRUE(d.ownerKana.Focused());
        app.Dialogs().ExpectInfo(kUnpairedQuote);
        Click(d.closeButton);
        EXPECT_TRUE(d.ownerKana.Focused());
        EXPECT_EQ(Details().ownerKana, "");

        // Too long for its place on the statement.
        d.ownerKana.SetText("");
        Focus(d.accountantPhone);
        // 045-111-2222 内線 12345 measures more than 20 in half-width terms, the phone field's
        // limit.
        Type(d.accountantPhone, "045-111-2222 内線 12345");
        app.Dialogs().ExpectInfo("半角相当の20桁を越えています");
        PressEnter(d.accountantPhone);
        d.accountantPhone.SetText("");

        // A note line with an odd quote.
        Focus(d.notes);
        Type(d.notes, "修繕\"A棟分");
        app.Dialogs().ExpectInfo(kUnpairedQuote);
        Focus(d.ownerKana);
        EXPECT_TRUE(d.notes.Focused());
        // More than the statement's box holds: 16 lines.
        std::string sixteen;
        for (int i = 0; i < 16; ++i) sixteen += "行\n";
        d.notes.SetText(sixteen + "終");
        app.Dialogs().ExpectInfo(
            "本年中における特殊事情は、決算書の欄に入る 15 行・750 文字（改行を含む）までです。"
            "いまは 17 行・33 文字あります");
        Focus(d.ownerKana);
        EXPECT_TRUE(d.notes.Focused());
        // A refused note is not saved, even in part.
        EXPECT_EQ(Details().notes, std::vector<std::string>{});
        d.notes.SetText("");

        // Amounts and the payee's name.
        RecordTable& rent = d.rentPayees;
        app.Dialogs().ExpectInfo("本年中の賃借料は12桁までの金額（数字）で入力してください");
        // 24万 holds a kanji, so it is not a number of up to 12 digits.
        EnterIn(*rent.fields[5], "24万");
        EXPECT_TRUE(rent.fields[5]->Focused());
        rent.fields[5]->SetText("");
        rent.fields[2]->SetText("駐車場");
        // A payee needs an address or a name; a remark alone is not enough.
        app.Dialogs().ExpectInfo("支払先の住所か氏名を入力してください");
        Click(rent.addButton);
        rent.fields[0]->SetText("横浜\"市");
        app.Dialogs().ExpectInfo(kUnpairedQuote);
        Click(rent.addButton);
        EXPECT_TRUE(rent.fields[0]->Focused());
        rent.fields[0]->SetText("");
        // Correcting and deleting both need a row clicked in the list first.
        app.Dialogs().ExpectInfo("訂正する行を一覧でクリックしてください");
        Click(rent.correctButton);
        app.Dialogs().ExpectInfo("削除する行を一覧でクリックしてください");
        Click(rent.deleteButton);
        EXPECT_TRUE(Details().rentPayees.empty());
    });
    // Every entry was refused, so the books still hold the default details and are not marked
    // changed.
    EXPECT_FALSE(Details().changed);
    EXPECT_EQ(Details(), morvane::StatementDetails{});
}

}  // namespace
}  // namespace screens::testing
