#pragma once
// What the data files can carry and give back unchanged. The readers refuse
// anything else, and the writers refuse to write it, so that a file the
// program writes always reads back to the same books.

#include <string>
#include <string_view>

#include "core/books/records.h"

namespace morvane {

// Whole yen of at most 15 digits (leading zeros do not count), with an optional
// sign and blanks around it: "120000", "-5", "+5", " 5 ".
bool IsFileAmount(std::string_view text);

// A model amount left open: a text that begins with "--" ("----" in a model
// whose amount is typed in the journal). Kept as it is, not read as a number.
bool IsModelAmountPlaceholder(std::string_view text);

// A value the writers can put down as "#0" and read back equal.
bool IsWholeYen(Extended value);

// Three or four characters: two half-width digits, then digits or ASCII letters.
bool IsAccountCode(std::string_view code);

// Why an account (stored code, with the blank of a three-character code) cannot
// follow the one before it in the chart, which must be in code order as the
// code searches compare; empty when it can (prevStored empty: the first).
std::string CodeOrderFault(const std::string& stored, const std::string& prevStored);

// What keeps a text from reading back the same from a field. Written without
// quotes a field holds no comma and no quote. Written between quotes it may hold
// quotes in pairs: the reader takes a quote inside as the end of a quoted
// stretch, so a comma between an odd quote and its partner would end the field.
enum class TextFault { None, LineBreak, Comma, Quote, UnpairedQuote, CommaBetweenQuotes };
TextFault FindUnquotedFault(std::string_view text);
TextFault FindQuotedFault(std::string_view text);

// The same as the end of a sentence that begins with the text shown
// ("にカンマがあります"); empty when the text can be written.
std::string UnquotedFault(std::string_view text);
std::string QuotedFault(std::string_view text);

// A text as an error message shows it: in double quotes, cut when long.
std::string Shown(std::string_view text);

// The first thing of a journal row, as held in memory, that its file could not
// carry: a field's text, a date, a code, a missing amount. febLastDay empty
// (the year unknown) lets February run to the 29th.
struct SwkRowFault {
    enum class Item {
        None,
        Fusen,
        SerNo,
        DenNo,
        MonDay,
        KariCode,
        KariName,
        KariKin,
        KasiCode,
        KasiName,
        KasiKin,
        Comnt
    };
    Item item = Item::None;
    std::string why;  // a whole sentence
    explicit operator bool() const { return item != Item::None; }
};
SwkRowFault FindSwkRowFault(const TSwkArray& row, std::string_view febLastDay);

}  // namespace morvane
