#pragma once
// The fields of the statement's details (決算書明細) as the screens take them:
// each check tells why it refuses and gives nothing, so that the year's save
// never meets a value 決算書明細.txt cannot keep.

#include <cstddef>
#include <optional>
#include <string>

#include "core/books/statement_details.h"
#include "ui/ui.h"

namespace screens {

// A text of the details: the quote rule of a quoted field and at most limit
// Shift-JIS bytes. Trimmed.
std::optional<std::string> DetailText(ui::Dialogs& dialogs, const std::string& text,
                                      std::size_t limit);

// Whole yen of at most 12 digits, "," allowed, empty for 0.
std::optional<morvane::DetailYen> DetailYenOf(ui::Dialogs& dialogs, const std::string& item,
                                              const std::string& text);

// A whole number from 0 to high, empty for 0.
std::optional<int> DetailCountOf(ui::Dialogs& dialogs, const std::string& item,
                                 const std::string& text, int high);

// A year and month "2016/04" ("2016/4" taken too), empty for none.
std::optional<morvane::YearMonth> DetailMonthOf(ui::Dialogs& dialogs, const std::string& item,
                                                const std::string& text);

// An amount as the fields and lists show it: "#,0", 0 as "0".
std::string DetailYenText(morvane::DetailYen yen);

}  // namespace screens
