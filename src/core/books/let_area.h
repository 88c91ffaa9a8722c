#pragma once
// 貸付面積: square metres as an exact decimal. The details keep it as the text
// "1200㎡" (older files: as the user wrote it), which this reads as a number or
// tells why it is none.

#include <string>
#include <string_view>

namespace morvane {

struct LetArea {
    std::string metres;  // "1200", "150.555": digits, a fraction without trailing 0; empty: none
    std::string fault;   // why the text is no number of ㎡; empty when it is one or empty
};

// Reads "1,200㎡", "150.555", "52.3 m2", full-width digits too; the number is
// kept exact. "8台", "約150㎡", "52.3㎡×6" give a fault; so does a number the
// statement's box cannot hold (more than 7 digits before the point).
LetArea ReadLetArea(std::string_view text);

// The text the details keep for what the user entered: "1200㎡", "" for
// nothing; the fault when it is no number of ㎡.
struct LetAreaEntry {
    std::string text;
    std::string fault;
};
LetAreaEntry EnterLetArea(std::string_view text);

// metres rounded half up to at most `decimals` decimals, trailing zeros dropped
// ("150.555", 2 -> "150.56").
std::string RoundedMetres(const std::string& metres, int decimals);

}  // namespace morvane
