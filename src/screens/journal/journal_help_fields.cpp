/*
 * Maps a field number from the account help to the journal screen's edit for that field, so the
 * help can work on it. The number is shifted by ten into a JournalField value, and each listed
 * value returns its edit.
 */
#include "screens/journal/journal_help_fields.h"

namespace screens {

ui::Edit* JournalHelpFields::HelpField(int fieldNo) {
    JournalScreen& j = journal_;
    // The help numbers each field ten below its JournalField value.
    switch (static_cast<JournalField>(fieldNo + 10)) {
        case JournalField::VoucherNumber:
            return &j.voucherNumber;
        case JournalField::MonthDay:
            return &j.monthDay;
        case JournalField::DebitCode:
            return &j.debitCode;
        case JournalField::DebitName:
            return &j.debitName;
        case JournalField::CreditCode:
            return &j.creditCode;
        case JournalField::CreditName:
            return &j.creditName;
        case JournalField::CreditAmount:
            return &j.creditAmount;
        case JournalField::Description:
            return &j.description;
        case JournalField::SerialNumber:
            return &j.serialNumber;
        case JournalField::DebitAmount:
            return &j.debitAmount;
        case JournalField::OldCode:
            return &j.oldCode;
        case JournalField::NewCode:
            return &j.newCode;
        case JournalField::None:
            break;
    }
    // Reached for None and for any number that lands on no listed value, so the help gets no
    // field.
    return nullptr;
}

}  // namespace screens
