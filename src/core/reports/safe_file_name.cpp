/*
 * Turns free text into a file name by putting "_" in place of each ".." pair, each control
 * character, each path separator and each character in the refused set. Every other byte is copied
 * unchanged, so multi-byte UTF-8 text passes through whole.
 */
#include "core/reports/safe_file_name.h"

namespace morvane {

namespace {

bool Refused(unsigned char c) {
    if (c < 0x20 || c == 0x7F)
        return true;
    switch (c) {
        case '/':
        case '\\':
        case '<':
        case '>':
        case ':':
        case '"':
        case '|':
        case '?':
        case '*':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string SafeFileName(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A ".." pair gives a single "_", and i skips the second dot. For example "a..b" becomes
        // "a_b", and "..." becomes "_." because the third dot has no partner.
        if (name.compare(i, 2, "..") == 0) {
            out += '_';
            ++i;
        } else {
            out += Refused(static_cast<unsigned char>(name[i])) ? '_' : name[i];
        }
    }
    return out;
}

}  // namespace morvane
