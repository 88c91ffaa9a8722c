#pragma once
// A print port for the screens' tests: records what it was asked to write and
// draws `pages` pages, telling the progress after each, as the print layer does.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "screens/common/print_port.h"

namespace screens::testing {

struct RecordedPort {
    std::vector<PrintDocument> written;
    std::vector<std::string> folders, dates, opened;
    std::vector<int> told;  // the pages told to the progress, in order
    std::optional<std::string> path = "/print/file.pdf";
    bool viewer = true;
    int pages = 3;

    PrintPort Port() {
        PrintPort port;
        port.write = [this](PrintDocument document, const morvane::Books& books, morvane::Messages&,
                            const std::string& folder, const std::string& date,
                            morvane::Progress& progress) {
            EXPECT_EQ(books.TargetYear, "2016");
            written.push_back(document);
            folders.push_back(folder);
            dates.push_back(date);
            for (int page = 0; page <= pages; ++page) {
                told.push_back(page);
                if (!progress.Advance(page, pages))
                    return std::optional<std::string>();
            }
            return path;
        };
        port.open = [this](const std::string& file) {
            opened.push_back(file);
            return viewer;
        };
        return port;
    }
};

}  // namespace screens::testing
