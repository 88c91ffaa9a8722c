/*
 * Tests tenant periods typed as text against February's last day, the conversion between the typed
 * fields and a tenant record, and row insertion and deletion that keep TenantCount equal to the
 * vector's size.
 */
#include "core/books/tenant_rules.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// The second argument is February's last day. A period needs one "--" between two real month/day
// dates. Each date is padded to MM/DD and the outer blanks are trimmed, while an empty period
// stays empty and std::nullopt means refused. "2/29" is accepted only when the argument is "29".
TEST(TenantRules, PeriodsAreNormalisedOrRefused) {
    const struct {
        const char* typed;
        std::optional<std::string> stored;
    } cases[] = {
        {"4/1--3/31", "04/01--03/31"},    {"04/01--03/31", "04/01--03/31"},
        {" 1/5--12/31 ", "01/05--12/31"}, {"", ""},
        {"2/29--3/1", std::nullopt},  // not a leap year
        {"4/1-3/31", std::nullopt},       {"4/31--5/1", std::nullopt},
        {"--5/1", std::nullopt},          {"4/1--", std::nullopt},
        {"4/1--5/1--6/1", std::nullopt},  {"a/1--5/1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseTenantPeriod(c.typed, "28"), c.stored) << c.typed;
    EXPECT_EQ(NormaliseTenantPeriod("2/29--3/1", "29"), "02/29--03/01");
}

// TSNameLng is 5 for "山田 太郎", four kanji and a space, so it counts characters, not bytes. The rent
// is stored without its comma (120000), and TenantFieldsOf shows it with one again. The start
// month is 4, taken from the period, and it becomes -1 when the period is empty.
TEST(TenantRules, RecordFromTheFields) {
    TenantFields f{" 山田 太郎 ", "04/01--03/31", " 120,000 ", "0", {}};
    f.marks[0] = "--";
    f.marks[12] = "済";
    const TTenantSyuArray t = TenantRecord(f);
    EXPECT_EQ(t.TSName, "山田 太郎");
    EXPECT_EQ(t.TSNameLng, 5);
    EXPECT_EQ(t.TSKikan, "04/01--03/31");
    EXPECT_EQ(t.TSBgnTuki, 4);
    EXPECT_EQ(t.TSYachin, "120000");
    EXPECT_EQ(t.TSSikikin, "0");
    EXPECT_EQ(t.TSKeika[0], "--");
    EXPECT_EQ(t.TSKeika[12], "済");
    f.period = "";
    EXPECT_EQ(TenantRecord(f).TSBgnTuki, -1);
    const TenantFields shown = TenantFieldsOf(t);
    EXPECT_EQ(shown.rent, "120,000");
    EXPECT_EQ(shown.deposit, "0");
    EXPECT_EQ(shown.name, "山田 太郎");
}

// Inserting at 1 puts an empty row before B. Deleting at 0 twice removes A and then that empty
// row, leaving B first and the count at 2.
TEST(TenantRules, InsertAndDeleteKeepTheCount) {
    Books books;
    for (const char* name : {"A", "B", "C"}) {
        TTenantSyuArray t;
        t.TSName = name;
        books.TenantSyuArray.push_back(t);
    }
    books.TenantCount = 3;
    InsertTenantRow(books, 1);
    ASSERT_EQ(books.TenantCount, 4);
    ASSERT_EQ(books.TenantSyuArray.size(), 4u);
    EXPECT_EQ(books.TenantSyuArray[1].TSName, "");
    EXPECT_EQ(books.TenantSyuArray[2].TSName, "B");
    DeleteTenantRow(books, 0);
    DeleteTenantRow(books, 0);
    EXPECT_EQ(books.TenantCount, 2);
    EXPECT_EQ(books.TenantSyuArray[0].TSName, "B");
}

}  // namespace
}  // namespace morvane
