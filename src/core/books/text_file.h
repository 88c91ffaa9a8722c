#pragma once
// CP932 text files read line by line and written whole through a temporary file.

#include <functional>
#include <string>
#include <vector>

namespace morvane {

// The whole file as it is on disk. Throws IoError.
std::string ReadFileBytes(const std::string& path);

// Reads every line of a CP932 file (CR LF, LF or CR alone). Throws IoError when the file
// cannot be read or a line does not decode (naming the file and the line).
std::vector<std::string> ReadTextLines(const std::string& path);

// Calls onLine(text, lineNumber) for each line; the file is closed when it throws.
void ForEachTextLine(const std::string& path,
                     const std::function<void(const std::string&, int)>& onLine);

// The same over bytes already read from path (named in errors).
void ForEachCp932Line(const std::string& bytes, const std::string& path,
                      const std::function<void(const std::string&, int)>& onLine);

// Collects lines and writes them as CP932 with CR LF.
class TextFileWriter {
  public:
    void Line(std::string_view utf8);
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

}  // namespace morvane
