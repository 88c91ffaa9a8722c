#pragma once
// The journal's entry fields by their field number, for the account help.

#include "screens/journal/account_help_screen.h"
#include "screens/journal/journal_screen.h"

namespace screens {

class JournalHelpFields : public AccountHelpTarget {
  public:
    JournalHelpFields(JournalScreen& journal, const AppState& app) : journal_(journal), app_(app) {}
    ui::Edit* HelpField(int fieldNo) override;
    int HelpFieldNo() const override { return app_.SwkFieldNo; }

  private:
    JournalScreen& journal_;
    const AppState& app_;
};

}  // namespace screens
