#pragma once
// The journal's entry fields by their field number, for the account help.

#include "screens/journal/account_help_screen.h"
#include "screens/journal/journal_screen.h"

namespace screens {

class JournalHelpFields : public AccountHelpTarget {
  public:
    explicit JournalHelpFields(JournalScreen& journal) : journal_(journal) {}
    ui::Edit* HelpField(int fieldNo) override;

  private:
    JournalScreen& journal_;
};

}  // namespace screens
