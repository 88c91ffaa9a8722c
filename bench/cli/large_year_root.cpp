// Writes the demo years into a data root and grows 2016 to 9,999 rows: the
// largest year, for comparing the print files of two builds
// (bench/print_files_md5.sh).

#include <iostream>

#include "bench/large_demo_year.h"
#include "cli/demo_year.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: morvane_large_year DATA_ROOT\n";
        return 2;
    }
    morvane::Books y2015 = cli::WriteDemoYear(argv[1], "2015", nullptr);
    morvane::Books y2016 = cli::WriteDemoYear(argv[1], "2016", &y2015);
    bench::GrowTo9999(y2016);
    return 0;
}
