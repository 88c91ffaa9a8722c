/*
 * Applies between 1 and 6 random edits to the text, stopping early if it becomes empty. Each edit,
 * at a random position, replaces one byte with a byte from kBytes, deletes up to five bytes, or
 * inserts one byte.
 */
#include "damage.h"

namespace morvane::testing {

std::string Damage(std::string text, std::mt19937& rng) {
    static const std::string kBytes = ",\",0123456789/-. x\r\nE";
    const int changes = 1 + static_cast<int>(rng() % 6);
    for (int k = 0; k < changes && !text.empty(); ++k) {
        const std::size_t at = rng() % text.size();
        const char byte = kBytes[rng() % kBytes.size()];
        switch (rng() % 3) {
            case 0:
                text[at] = byte;
                break;
            case 1:
                // A deletion running past the end is cut short by std::string::erase.
                text.erase(at, 1 + rng() % 5);
                break;
            default:
                text.insert(at, 1, byte);
                break;
        }
    }
    return text;
}

}  // namespace morvane::testing
