#pragma once
// 雑記帳.txt: one notebook for all years. CP932 unless the file starts with a
// UTF-8 or UTF-16 byte-order mark, in which case it is read and written back in it.

#include <string>

namespace morvane {

enum class NotebookEncoding { Cp932, Utf8Bom, Utf16LeBom, Utf16BeBom };

struct Notebook {
    std::string Text;  // lines separated by "\n"
    NotebookEncoding Encoding = NotebookEncoding::Cp932;
    bool Modified = false;
};

// Replaces the notebook's text by the file's. Throws IoError.
void ReadNotebookFile(Notebook& notebook, const std::string& path);

// The file's bytes in the notebook's encoding, lines ended by CR LF.
std::string BuildNotebookBytes(const Notebook& notebook);

void WriteNotebookFile(const Notebook& notebook, const std::string& path);

}  // namespace morvane
