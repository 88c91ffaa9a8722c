#pragma once
// The model counts caret positions in code points, Qt in UTF-16 units; they
// differ only for characters outside the BMP.

#include <QString>
#include <string>

namespace qt {

int CodePointsToUtf16(const QString& text, int code_points);
int Utf16ToCodePoints(const QString& text, int utf16);

inline QString ToQString(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace qt
