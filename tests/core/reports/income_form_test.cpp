// Page 2 of the statement and the checks between the statement's pages:
// attribution by tenant, the contract data, and each disagreement told.

#include "core/reports/income_form.h"

#include "core/reports/statement_checks.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

class IncomeFormTest : public ReportTest {
  protected:
    // Expects a form and returns an empty one when none is built, so the test still runs its own
    // checks.
    IncomeForm Build() {
        const std::optional<IncomeForm> form = BuildIncomeForm(books, messages);
        EXPECT_TRUE(form);
        return form.value_or(IncomeForm{});
    }
    std::vector<std::string> Mismatches() { return StatementMismatches(books); }
};

TEST_F(IncomeFormTest, NamesAreComparedInOneFormAndTheFirstTenantInTheListWins) {
    Tenants({Tenant("田中　商店", "01/01--12/31", "120000", ""),
             Tenant("ﾔﾏﾀﾞ", "01/01--12/31", "80000", ""), Tenant("ヤマダ太郎", "", "", "")});
    Open({}, {Row("01/05", "100", "120,000", "700", "120,000", "田中商店 1月分家賃"),
              Row("01/06", "100", "80,000", "700", "80,000", "ヤマダ太郎 1月分"),
              Row("01/07", "100", "50,000", "700", "50,000", "1月分家賃 田中商店")});
    const IncomeForm form = Build();
    ASSERT_EQ(form.rows.size(), 3u);
    EXPECT_EQ(form.rows[0].annualRent, 120000);  // full-width space and none are one name
    EXPECT_EQ(form.rows[1].annualRent, 80000);  // ﾔﾏﾀﾞ comes first and takes ヤマダ太郎's row
    EXPECT_EQ(form.rows[2].annualRent, 0);
    // Only attributed rent counts, 120,000 + 80,000. The third row's description begins with
    // 1月分家賃, not with a tenant's name.
    EXPECT_EQ(form.rentTotal, 200000);
    ASSERT_EQ(form.unattributed.size(), 1u);
    // Unattributed rows are told by their 1-based journal position, here the third.
    EXPECT_EQ(form.unattributed[0].row, 3);
    EXPECT_EQ(form.unattributed[0].amount, 50000);
}

TEST_F(IncomeFormTest, KeyMoneyIsSplitByItsWordAndTheContractComesFromTheDetails) {
    Tenants({Tenant("山田", "01/01--12/31", "80000", "160000")});
    // The property and the tenant's details share the number 3. The kind and the location match
    // the property, while the address, the start and the 85,000 later rent match the tenant's
    // details.
    books.Details.properties = {{3, "アパート", PropertyUse::Housing, "横浜市", "40㎡", 1, 6}};
    books.Details.tenants = {
        {"山田", 3, "横浜市101", {2024, 4}, {2028, 3}, 6, 85000, PropertyUse::NonHousing}};
    Open({}, {Row("02/01", "100", "80,000", "710", "80,000", "山田 礼金"),
              Row("02/02", "100", "160,000", "710", "160,000", "山田 権利金"),
              Row("02/03", "100", "40,000", "710", "40,000", "山田 更新料"),
              Row("02/04", "100", "160,000", "420", "160,000", "山田 敷金")});
    const IncomeForm form = Build();
    ASSERT_EQ(form.rows.size(), 1u);
    const IncomeFormRow& r = form.rows[0];
    EXPECT_EQ(r.reikin, 80000);
    EXPECT_EQ(r.kenrikin, 160000);
    EXPECT_EQ(r.renewal, 40000);
    // Key money is the three together, 80,000 + 160,000 + 40,000 = 280,000; the 420 deposit row
    // stays apart.
    EXPECT_EQ(form.keyMoneyTotal, 280000);
    EXPECT_EQ(r.deposit, 160000);
    EXPECT_EQ(r.kind, "アパート");
    EXPECT_EQ(r.use, "住宅用以外");  // the tenant's own use over the property's
    EXPECT_EQ(r.location, "横浜市");
    EXPECT_EQ(r.tenantAddress, "横浜市101");
    EXPECT_EQ(r.from, (YearMonth{2024, 4}));
    // The monthly rent is the tenant setting's 80,000, not the 85,000 in the details.
    EXPECT_EQ(r.monthly, 80000);
    EXPECT_EQ(r.monthlyUntil, 6);
    EXPECT_EQ(r.monthlyAfter, 85000);
}

TEST_F(IncomeFormTest, BooksThatAgreeGiveNoMismatch) {
    Tenants({Tenant("山田", "01/01--12/31", "80000", "")});
    Open({}, {Row("01/05", "100", "80,000", "700", "80,000", "山田 1月分家賃")});
    EXPECT_TRUE(Mismatches().empty());
}

TEST_F(IncomeFormTest, EachDisagreementBetweenThePagesIsTold) {
    Tenants({Tenant("山田", "01/01--12/31", "80000", "100000")});
    // Only the first row names the tenant. The other rows are booked without a name, so page 2
    // misses them while the other pages count them.
    Open({}, {Row("01/05", "100", "80,000", "700", "80,000", "山田 1月分家賃"),
              Row("12/31", "150", "80,000", "700", "80,000", "12月分 未収家賃"),
              Row("12/31", "100", "50,000", "710", "50,000", "更新料"),
              Row("12/31", "100", "120,000", "420", "120,000", "敷金"),
              Row("13/31", "770", "30,000", "240", "30,000", "減価償却")});
    // Account 240 gets an opening of 90,000 so that it holds value while the register has no asset
    // for it.
    Acc(books, "240").KisyuZanF = 90000;
    const std::vector<std::string> m = Mismatches();
    // The messages come in this order: rent 80,000 against 160,000, key money 0 against 50,000,
    // the list of unattributed rows, the deposit, depreciation, and account 240 with no register
    // asset.
    ASSERT_EQ(m.size(), 6u) << ::testing::PrintToString(m);
    EXPECT_EQ(m[0],
              "収入の内訳の賃貸料の計 80,000円 が損益計算書の賃貸料 160,000円 と一致しません。");
    EXPECT_NE(m[1].find("0円 が損益計算書の 50,000円"), std::string::npos) << m[1];
    EXPECT_NE(m[2].find("2行 12/31 12月分 未収家賃 80,000円、3行 12/31 更新料 50,000円"),
              std::string::npos)
        << m[2];
    // the agreed 100,000 is what page 2 holds, the balance sheet the 120,000 booked
    EXPECT_NE(m[3].find("保証金・敷金の計 100,000円 が貸借対照表の保証金・敷金（期末） 120,000円"),
              std::string::npos)
        << m[3];
    EXPECT_NE(m[4].find("必要経費算入額の計 0円 が損益計算書の減価償却費"), std::string::npos)
        << m[4];
    EXPECT_NE(m[5].find("240"), std::string::npos) << m[5];
    EXPECT_NE(m[5].find("固定資産台帳の資産がありません"), std::string::npos) << m[5];

    // a register line of the account settles the last two
    FixedAsset asset;
    asset.name = "エアコン";
    asset.acquiredYear = 2014;
    asset.cost = 150000;
    asset.life = 6;
    asset.rate = 167;
    asset.openingBook = 90000;
    asset.creditCode = "240";
    books.Assets.assets = {asset};
    // The asset's 150,000 × 0.167 = 25,050 still differs from the 30,000 booked, so only the
    // register message goes.
    const std::vector<std::string> after = Mismatches();
    EXPECT_EQ(after.size(), 5u) << ::testing::PrintToString(after);  // 25,050 against 30,000
    EXPECT_EQ(after.back().find("固定資産台帳の資産がありません"), std::string::npos);
}

}  // namespace
}  // namespace morvane::testing
