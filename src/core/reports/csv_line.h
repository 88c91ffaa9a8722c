#pragma once
// One line of a print file: fields separated by ",", the last one followed by
// "," as well, no blanks added. Quoted fields keep any double quote inside as it
// is (a spreadsheet reads them that way; the files are never read back).

#include <string>
#include <string_view>

namespace morvane {

class CsvLine {
  public:
    CsvLine& Bare(std::string_view text);
    CsvLine& Quoted(std::string_view text);
    // An amount copied from a grid cell: "#,0" separators and blanks removed.
    CsvLine& Amount(std::string_view shown);
    CsvLine& Empty(int count = 1);

    const std::string& Text() const { return text_; }
    operator std::string() const { return text_; }

  private:
    std::string text_;
};

}  // namespace morvane
