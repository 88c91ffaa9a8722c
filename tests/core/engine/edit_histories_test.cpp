/*
 * Checks that the edit histories bring earlier states back. A random run of chart actions is
 * mirrored by ExpectedHistory, a plain list of whole states, and after every undo, redo or action
 * the chart must equal its current state. Each edit is recorded after it is made by passing the
 * state from before and the books from after to a Record function. Undo and Redo take a callback
 * that applies the stored edit to the books. Further tests cover a chart changed outside the
 * history, the size of a recorded chart edit, tenant and model list edits with their counts, and
 * slice diffs of random int lists both ways.
 */
#include "core/engine/edit_histories.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "core/books/mdl_list.h"
#include "core/engine/account_actions.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

// Every Confirm answers yes and Info text is dropped, so the actions run without stopping.
class YesMessages : public Messages {
  public:
    void Info(const std::string&) override {}
    bool Confirm(const std::string&) override { return true; }
};

// What an editor's history must give: the states in order, the current one,
// and at most kMaxSteps steps back.
template <class State>
class ExpectedHistory {
  public:
    explicit ExpectedHistory(State first) { states_.push_back(std::move(first)); }
    // An unchanged state records nothing. Otherwise, states past the current one are dropped as
    // redo steps. When more than kMaxSteps steps back would remain, the oldest state goes.
    void Made(State now) {
        if (now == states_[at_])
            return;
        states_.resize(at_ + 1);
        states_.push_back(std::move(now));
        if (++at_ > UndoStack<int>::kMaxSteps) {
            states_.pop_front();
            --at_;
        }
    }
    // Returns whether a move was possible, the same as has_value() on the real stack.
    bool Undo() { return at_ > 0 ? (--at_, true) : false; }
    bool Redo() { return at_ + 1 < states_.size() ? (++at_, true) : false; }
    const State& Now() const { return states_[at_]; }

  private:
    std::deque<State> states_;
    std::size_t at_ = 0;
};

TEST(EditHistories, RandomAccountActionsUndoneAndRedoneGiveEveryChartBack) {
    Books books;
    SetStandardChart(books, {"1111", "1112", "112", "7401"});
    // Mixes existing codes with absent ones and shorter parent-like codes, so actions both add and
    // change accounts.
    const std::vector<std::string> codes = {"1111", "1112", "1113", "111A", "112",  "1121",
                                            "1122", "7401", "7402", "740",  "111",  "11A",
                                            "11A1", "11A2", "1114", "100",  "7403", "112A"};
    UndoStack<ChartEdit> history;
    ExpectedHistory<std::vector<TCtrlArray>> expected(books.CtrlArray);
    YesMessages yes;
    // A fixed seed makes a failure repeat at the same step.
    std::mt19937 random(20161231);
    for (int step = 0; step < 400; ++step) {
        // 0 to 1 undoes, 2 to 3 redoes, 4 to 5 deletes, and 6 to 9 corrects.
        const int pick = static_cast<int>(random() % 10);
        const auto carryOut = [&](const ChartEdit& e) { return ApplyChartEdit(books, e); };
        if (pick < 2) {
            EXPECT_EQ(history.Undo(carryOut).has_value(), expected.Undo()) << step;
        } else if (pick < 4) {
            EXPECT_EQ(history.Redo(carryOut).has_value(), expected.Redo()) << step;
        } else {
            // The chart must be captured before the action, since RecordChartChange diffs it
            // against the books after.
            const std::vector<TCtrlArray> before = books.CtrlArray;
            const std::string& code = codes[random() % codes.size()];
            const std::string opening = std::to_string(random() % 5 * 100000);
            ApplyCtrlAction(books, pick < 6 ? CtrlMode::Delete : CtrlMode::Correct,
                            {code, "科目" + code, opening, "memo"}, yes);
            RecordChartChange(history, before, books);
            expected.Made(books.CtrlArray);
        }
        ASSERT_TRUE(books.CtrlArray == expected.Now()) << "step " << step;
        // The count must follow the array after every applied edit, including undo and redo.
        ASSERT_EQ(books.CtrlCount, static_cast<int>(books.CtrlArray.size()));
    }
}

TEST(EditHistories, AChartThatChangedElsewhereEndsTheHistoryUntouched) {
    Books books;
    SetStandardChart(books, {"1111"});
    UndoStack<ChartEdit> history;
    YesMessages yes;
    const auto before = books.CtrlArray;
    ApplyCtrlAction(books, CtrlMode::Correct, {"1112", "普通預金B", "250000", ""}, yes);
    RecordChartChange(history, before, books);
    ASSERT_TRUE(history.CanUndo());
    ApplyCtrlAction(books, CtrlMode::Delete, {"1112", "", "", ""}, yes);  // not recorded
    const auto now = books.CtrlArray;
    // The recorded edit no longer fits the current chart, so Undo fails, leaves the chart as it is
    // and empties both directions.
    EXPECT_FALSE(history.Undo([&](const ChartEdit& e) { return ApplyChartEdit(books, e); }));
    EXPECT_TRUE(books.CtrlArray == now);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST(EditHistories, AnAccountEditKeepsTheChangeNotTheChart) {
    Books books;
    SetStandardChart(books, {"1111", "1112"});
    // Four hundred extra accounts make a whole-chart copy large, so the recorded edit's size is
    // checked.
    for (int i = 0; i < 400; ++i) books.CtrlArray.push_back(Account("9" + std::to_string(100 + i)));
    SetChart(books, books.CtrlArray);
    YesMessages yes;
    const auto before = books.CtrlArray;
    ApplyCtrlAction(books, CtrlMode::Correct, {"1113", "預金C", "100", ""}, yes);
    const auto edit = DiffCharts(before, books.CtrlArray);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->shape, ChartEdit::Shape::Added);
    // The new account and the parents whose opening sums moved, nothing more.
    EXPECT_LE(edit->patches.size(), 4u);
}

TEST(EditHistories, TenantAndModelEditsFollowTheirCounts) {
    Books books;
    for (const char* name : {"山田", "佐藤", "鈴木"}) {
        books.TenantSyuArray.push_back({});
        books.TenantSyuArray.back().TSName = name;
    }
    books.TenantCount = 3;
    UndoStack<TenantEdit> tenants;
    auto before = books.TenantSyuArray;
    books.TenantSyuArray.erase(books.TenantSyuArray.begin() + 1);
    books.TenantCount = 2;
    // Removing the tenant at index 1 and undoing must restore both the list and a count of 3.
    RecordTenantChange(tenants, before, books);
    const auto undo = tenants.Undo([&](const TenantEdit& e) { return ApplyTenantEdit(books, e); });
    ASSERT_TRUE(undo.has_value());
    EXPECT_EQ(books.TenantCount, 3);
    EXPECT_TRUE(books.TenantSyuArray == before);

    for (int i = 0; i < 6; ++i)
        AppendMdlRow(books, {"111", "現金", std::to_string(i), "", "", "", ""});
    UndoStack<MdlEdit> models;
    const auto mdlBefore = books.SwkMdlArray;
    MoveMdlRange(books, {2, 3}, 6);
    RecordMdlChange(models, mdlBefore, books);
    const auto moved = books.SwkMdlArray;
    const auto carryOut = [&](const MdlEdit& e) { return ApplyMdlEdit(books, e); };
    ASSERT_TRUE(models.Undo(carryOut).has_value());
    EXPECT_TRUE(books.SwkMdlArray == mdlBefore);
    ASSERT_TRUE(models.Redo(carryOut).has_value());
    EXPECT_TRUE(books.SwkMdlArray == moved);
    // The count stays 6 through undo and redo.
    EXPECT_EQ(books.SwkMdlCount, 6);
}

TEST(EditHistories, SliceEditsOfRandomListsGoBothWays) {
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        // a has 0 to 7 values from 0 to 3. b is a with one run removed and 0 to 2 values inserted
        // at random places.
        std::vector<int> a(random() % 8), b;
        for (int& x : a) x = static_cast<int>(random() % 4);
        b = a;
        const int cut = b.empty() ? 0 : static_cast<int>(random() % b.size());
        b.erase(b.begin() + cut,
                b.begin() + cut + static_cast<int>(random() % (b.size() - cut + 1)));
        for (int k = static_cast<int>(random() % 3); k > 0; --k)
            b.insert(b.begin() + static_cast<int>(random() % (b.size() + 1)),
                     static_cast<int>(random() % 4));
        const SliceEdit<int> edit = DiffSlices(a, b);
        std::vector<int> list = a;
        // Applying the edit to a must give b, and its Reversed form must take b back to a.
        ASSERT_TRUE(ApplySlice(list, edit));
        ASSERT_EQ(list, b);
        ASSERT_TRUE(ApplySlice(list, Reversed(edit)));
        ASSERT_EQ(list, a);
    }
}

}  // namespace
}  // namespace morvane::testing
