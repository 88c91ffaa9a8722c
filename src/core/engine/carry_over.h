#pragma once
// 前年初期設定の引継ぎ: the open year starts from the previous year's books, with
// the same company data, settings, models, tenants and chart, the previous
// closing balances as its openings and the capital rolled forward; the asset
// register and the statement's details are carried too (the details without
// the year's amounts of the payees, a tenant's rent change folded into the
// tenant list's monthly rent).

#include <optional>
#include <string>

#include "core/books/books.h"
#include "core/books/messages.h"

namespace morvane {

enum class CarryOverResult {
    Done,
    NoPreviousYear,  // the previous year has no Control.txt: nothing changed
};

// What the user is told when there is nothing to carry over.
extern const char* const kNoPreviousYearText;

// Reads the year before TargetYear (its Control.txt and Siwake.txt) into books of
// its own and turns its chart into this year's openings; then reads this year's
// Siwake.txt when it exists and posts it into the new chart (an account the new
// chart lacks is told through messages and its rows stay unposted). Only when all
// of that was read and computed do the open books take the result, marked changed;
// journal changes not saved yet are thereby given up. An error (IoError,
// ConversionError) leaves the open books exactly as they were.
CarryOverResult CarryOverPreviousYear(Books& books, const std::string& dataRoot,
                                      Messages& messages);

// The books CarryOverPreviousYear would give, leaving the open books as they are;
// nothing when the previous year has no Control.txt.
std::optional<Books> CarriedYear(const Books& books, const std::string& dataRoot,
                                 Messages& messages);

}  // namespace morvane
