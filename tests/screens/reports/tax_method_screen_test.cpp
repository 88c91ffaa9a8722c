// 消費税申告書: the method refused by line (16), the 3割特例 of 2027 and 2028,
// and the taxable period that begins at the invoice registration day.

#include "core/reports/etax_tax_return.h"
#include "core/reports/tax_method.h"
#include "core/reports/tax_return.h"
#include "screens/reports/tax_amount_prompt.h"
#include "screens/reports/tax_return_screen.h"

#include "screens/reports/report_fixture.h"

namespace screens::testing {
namespace {

class TaxMethodScreenTest : public ReportTest {
  protected:
    TaxMethodScreenTest() {
        // 5,500,000 in January and in December, with tax at 10 %.
        SetRows({Row("01/31", "100", "5,500,000", "700", "5,500,000", "家賃"),
                 Row("12/31", "100", "5,500,000", "700", "5,500,000", "家賃")});
    }

    void Prompt(const std::string& typed) {
        app.ExpectModal("taxAmountPrompt", [typed](ui::Form& f) {
            auto& p = dynamic_cast<TaxAmountPrompt&>(f);
            if (!typed.empty())
                Type(p.amountEdit, typed);
            PressEnter(p.amountEdit);
            if (p.ModalResult() == ui::ModalResult::None)
                Click(p.backButton);
        });
    }
    // (3), (5), (6), (10) empty, (16) as given, then (21) when the method holds.
    void Prompts(const std::string& base, bool refused) {
        for (int i = 0; i < 4; ++i) Prompt("");
        Prompt(base);
        if (!refused)
            Prompt("");
    }
};

// Line (16) over the method's limit: the reason, and no figures and no output.
TEST_F(TaxMethodScreenTest, TheBasePeriodsSalesRefuseTheMethod) {
    const struct {
        const char* year;
        ui::RadioButton& (*choice)(TaxReturnScreen&);
        const char* base;
        morvane::TaxMethod method;
    } cases[] = {
        {"2024", [](TaxReturnScreen& s) -> ui::RadioButton& { return s.twoTenthsChoice; },
         "12,000,000", morvane::TaxMethod::TwoTenths},
        {"2024", [](TaxReturnScreen& s) -> ui::RadioButton& { return s.simplifiedChoice; },
         "60,000,000", morvane::TaxMethod::Simplified},
        {"2027", [](TaxReturnScreen& s) -> ui::RadioButton& { return s.threeTenthsChoice; },
         "10,000,001", morvane::TaxMethod::ThreeTenths},
    };
    for (const auto& c : cases) {
        state.books.TargetYear = c.year;
        TaxReturnScreen screen{app, state};
        screen.Show();
        Click(c.choice(screen));
        app.Dialogs().ExpectConfirm(morvane::TaxSalesQuestion("11,000,000"), ui::Answer::Yes);
        Prompts(c.base, true);
        const morvane::TaxYen base = morvane::ReadTaxPromptText(c.base, 0).value;
        app.Dialogs().ExpectInfo(*morvane::MethodBaseRefusal(c.method, base));
        Click(screen.firstCalcButton);
        EXPECT_EQ(screen.nationalGrid.Cell(3, 9), "") << c.year;
        EXPECT_EQ(screen.localGrid.Cell(3, 10), "") << c.year;
        EXPECT_FALSE(screen.csvButton.Enabled()) << c.year;
        EXPECT_FALSE(screen.etaxButton.Enabled()) << c.year;
        screen.Close();
    }
}

// 2027: the 3割特例 beside the simplified method, which costs less said, its
// figures computed and its e-Tax data refused until its forms are known.
TEST_F(TaxMethodScreenTest, TheThreeTenthsRuleIn2027) {
    state.books.TargetYear = "2027";
    state.books.Details.etax = {"01101", "1234567890123456", ""};
    TaxReturnScreen screen{app, state};
    screen.Show();
    // (1) 10,000,000, (2) 780,000: 40 % or 70 % deducted; (9) and (20) cut to 100 yen.
    const morvane::TaxYen simplified = 468000 + 468000 * 22 / 78 / 100 * 100;
    const morvane::TaxYen threeTenths = 234000 + 234000 * 22 / 78 / 100 * 100;
    EXPECT_EQ(screen.cheaperLabel.Caption(),
              morvane::CheaperMethodLine(simplified, threeTenths, morvane::TaxMethod::ThreeTenths));
    EXPECT_TRUE(screen.cheaperLabel.Caption().starts_with("3割特例の方が 300,000円 少なく"));
    app.Dialogs().ExpectInfo(std::string(morvane::kTwoTenthsRefused));
    Click(screen.twoTenthsChoice);
    EXPECT_TRUE(screen.simplifiedChoice.Checked());
    Click(screen.threeTenthsChoice);
    EXPECT_EQ(screen.nationalGrid.Cell(2, 0), " *** 消費税の税額の計算（3割特例） ***");
    app.Dialogs().ExpectConfirm(morvane::TaxSalesQuestion("11,000,000"), ui::Answer::Yes);
    Prompts("", false);
    Click(screen.firstCalcButton);
    EXPECT_EQ(screen.nationalGrid.Cell(3, 4), "546,000");
    EXPECT_EQ(screen.localGrid.Cell(3, 4), "66,000");
    EXPECT_EQ(screen.localGrid.Cell(3, 10), "300,000");
    EXPECT_EQ(screen.Shown()[26], threeTenths);
    app.Dialogs().ExpectInfo(std::string(morvane::kEtaxTaxThreeTenthsUnknown));
    Click(screen.etaxButton);
}

// Registered on 2023/10/01: the simplified method takes October to December,
// and says so.
TEST_F(TaxMethodScreenTest, TheRegistrationDayStartsThePeriodOnTheScreen) {
    state.books.TargetYear = "2023";
    state.books.Details.etax = {"01101", "1234567890123456", "2023/10/01"};
    TaxReturnScreen screen{app, state};
    screen.Show();
    EXPECT_NE(screen.rateLabel.Caption().find("課税期間 2023年10月1日～2023年12月31日"),
              std::string::npos)
        << screen.rateLabel.Caption();
    app.Dialogs().ExpectConfirm(morvane::TaxSalesQuestion("5,500,000"), ui::Answer::Yes);
    Prompts("", false);
    Click(screen.firstCalcButton);
    EXPECT_EQ(screen.nationalGrid.Cell(3, 15), "5,000,000");
}

}  // namespace
}  // namespace screens::testing
