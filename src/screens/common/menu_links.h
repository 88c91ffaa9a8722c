#pragma once
// The menu's ways into the other screens, filled by the screens that own them.

#include <functional>

namespace screens {

// What the menu reaches beyond the shell. A button whose action is empty stays
// disabled.
struct MenuLinks {
    std::function<void()> settings, journal, ledger, profitLoss, balanceSheet, consumptionTax,
        trialBalance, monthlyList, incomeBreakdown, rentRoll, carryOver, depreciation;
    // 決算書PDF: the blue-return statement of the year as a PDF.
    std::function<void()> statementPdf;
    // e-Tax: the same statement as an e-Tax file (.xtx).
    std::function<void()> statementEtax;
    // Fills the screens that live for the whole run after a year is read.
    std::function<void()> yearOpened;
    // Refills the settings screen after its chart or company data changed.
    std::function<void()> refillSettings;
    // The compound check marked journal rows: the journal list shows them again.
    std::function<void()> journalMarksChanged;
    // Frees the screens before the program ends.
    std::function<void()> freeScreens;
};

}  // namespace screens
