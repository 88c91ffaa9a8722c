/*
 * Converts caret positions between code points and UTF-16 units by walking the text from its
 * start.
 */
#include "qt/text_positions.h"

namespace qt {

int CodePointsToUtf16(const QString& text, int code_points) {
    int i = 0;
    for (int n = 0; n < code_points && i < text.size(); ++n)
        i += (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    return i;
}

int Utf16ToCodePoints(const QString& text, int utf16) {
    int n = 0;
    for (int i = 0; i < utf16 && i < text.size(); ++n)
        i += (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    return n;
}

}  // namespace qt
