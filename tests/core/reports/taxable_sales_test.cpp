// Taxable sales by the use of what is let: the rent of housing and what comes
// with it is exempt, a shop's rent, parking and revenue of nobody are taxable.

#include "core/reports/taxable_sales.h"

#include "core/reports/tax_return.h"
#include "reports_fixture.h"

namespace morvane::testing {
namespace {

class TaxableSalesTest : public ReportTest {
  protected:
    void SetUp() override {
        Tenants({Tenant("佐藤", "01/01--12/31", "100000", ""),
                 Tenant("田中商店", "01/01--12/31", "200000", ""),
                 Tenant("鈴木", "01/01--12/31", "90000", "")});
        Open({}, {Row("01/05", "100", "100,000", "700", "100,000", "佐藤 1月分家賃"),
                  Row("01/05", "100", "5,000", "720", "5,000", "佐藤 共益費"),
                  Row("01/05", "100", "8,000", "720", "8,000", "佐藤 駐車場代"),
                  Row("01/06", "100", "50,000", "710", "50,000", "佐藤 礼金"),
                  Row("01/07", "100", "200,000", "700", "200,000", "田中商店 1月分家賃"),
                  Row("01/08", "100", "90,000", "700", "90,000", "鈴木 1月分家賃"),
                  Row("01/09", "100", "3,000", "720", "3,000", "自販機手数料"),
                  Row("10/01", "100", "100,000", "700", "100,000", "佐藤 10月分家賃")});
    }
};

TEST_F(TaxableSalesTest, WithoutPropertyDataEveryRevenueIsTaxableAsBefore) {
    const SalesBreakdown s = TaxableSalesBreakdown(books, 1, 13);
    EXPECT_EQ(s.revenue, 556000);
    EXPECT_EQ(s.exempt, 0);
    EXPECT_EQ(s.taxable, 556000);
}

TEST_F(TaxableSalesTest, HousingIsExemptByTheTenantsPropertyOrItsOwnUse) {
    // 鈴木 lives above the shop: the property is let as a shop, the room as housing.
    books.Details.properties = {{1, "アパート", PropertyUse::Housing, "", "", 1, 6},
                                {2, "店舗付住宅", PropertyUse::NonHousing, "", "", 1, 2}};
    books.Details.tenants = {{"佐藤", 1, "", {}, {}, 0, 0, std::nullopt},
                             {"田中商店", 2, "", {}, {}, 0, 0, std::nullopt},
                             {"鈴木", 2, "", {}, {}, 0, 0, PropertyUse::Housing}};
    const SalesBreakdown s = TaxableSalesBreakdown(books, 1, 13);
    EXPECT_EQ(s.revenue, 556000);
    EXPECT_EQ(s.exempt, 100000 + 5000 + 50000 + 90000 + 100000);
    EXPECT_EQ(s.taxable, 8000 + 200000 + 3000);  // parking, the shop, nobody's
    // months of a rate period only
    EXPECT_EQ(TaxableSalesBreakdown(books, 10, 13).exempt, 100000);
    const std::vector<std::string> lines = SalesBreakdownLines(s);
    EXPECT_EQ(lines.front(), "佐藤　賃貸料　200,000　非課税（住宅の貸付け）");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "佐藤　その他の収入　8,000　課税"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "（賃借人なし）　その他の収入　3,000　課税"),
              lines.end());
    EXPECT_EQ(lines.back(), "課税売上高（税込）　211,000（収入 556,000 − 非課税 345,000）");
    TaxRateRow rate;
    rate.firstMonth = 1;
    rate.lastMonth = 13;
    EXPECT_EQ(TaxableSales(books, rate), 211000);
}

}  // namespace
}  // namespace morvane::testing
