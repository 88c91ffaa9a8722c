#pragma once
// The journal screen with its model screens, account help and examples, on
// the small chart of the journal tests and a list of eight models.

#include <memory>
#include <string>
#include <vector>

#include "screens/journal/journal_fixture.h"
#include "screens/models/mdl_grid.h"
#include "screens/models/model_registration_screen.h"
#include "screens/models/model_screens.h"

namespace screens::testing {

class ModelTest : public JournalTest {
  protected:
    // n models: debit 100 現　金 1,000, credit 700 賃貸料 1,000, described "m1" .. "mN".
    void SetModels(int n) {
        morvane::Books& b = books();
        b.SwkMdlArray.clear();
        for (int i = 1; i <= n; ++i) {
            morvane::TSwkMdlArray m{
                "100", "現　金", "1,000", "700", "賃貸料", "1,000", "m" + std::to_string(i)};
            b.SwkMdlArray.push_back(m);
        }
        b.SwkMdlCount = n;
        models.Display().FillGrid();
    }
    std::vector<std::string> Descriptions() const {
        std::vector<std::string> out;
        for (const auto& m : state.books.SwkMdlArray) out.push_back(m.Comnt);
        return out;
    }

    // The registration screen opened over the journal's input row.
    ModelRegistrationScreen& OpenRegistration() {
        registration = std::make_unique<ModelRegistrationScreen>(app, state, models.Help(),
                                                                 JournalInputModel(screen));
        registration->Show();
        return *registration;
    }
    // Column 0 of the registration grid, rows 1 .. n, "." for an empty mark.
    std::string Marks(const ui::StringGrid& grid, int n) const {
        std::string out;
        for (int r = 1; r <= n; ++r) {
            const std::string& m = grid.Cell(mdl_grid::kMark, r);
            out += m.empty() ? "." : m;
        }
        return out;
    }

    ModelScreens models{app, state, screen};
    std::unique_ptr<ModelRegistrationScreen> registration;
};

}  // namespace screens::testing
