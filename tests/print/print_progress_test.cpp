// A document's progress as it is drawn: the pages counted up to the last one,
// and a stop asked for at any page leaves the print folder as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "print/journal_pdf.h"
#include "print/ledger_pdf.h"
#include "print/pdf_file.h"
#include "print/pdf_text.h"
#include "print/print_fixture.h"
#include "print/statement_pdf.h"

namespace morvane::testing {
namespace {

namespace fs = std::filesystem;

// Keeps every count it hears; answers with `goOn`.
class RecordingProgress : public Progress {
  public:
    explicit RecordingProgress(std::function<bool(int done, int total)> goOn = nullptr)
        : goOn_(std::move(goOn)) {}
    bool Advance(int done, int total) override {
        counts.push_back(done);
        totals.push_back(total);
        return !goOn_ || goOn_(done, total);
    }
    std::vector<int> counts, totals;

  private:
    std::function<bool(int, int)> goOn_;
};

using Writer = std::optional<std::string> (*)(const Books&, Messages&, const std::string& folder,
                                              std::string_view date, Progress*);

struct DocumentCase {
    const char* name;
    Writer write;
    bool pageByPage;  // the statement is told only before and after its four pages
};

const DocumentCase kDocuments[] = {
    {"journal",
     [](const Books& b, Messages&, const std::string& folder, std::string_view date, Progress* p) {
         return print::WriteJournalPdf(b, folder, date, p);
     },
     true},
    {"ledger",
     [](const Books& b, Messages& m, const std::string& folder, std::string_view date,
        Progress* p) { return print::WriteLedgerPdf(b, m, folder, date, p); },
     true},
    {"statement",
     [](const Books& b, Messages& m, const std::string& folder, std::string_view date,
        Progress* p) { return print::WriteStatementPdf(b, m, folder, date, p); },
     false},
};

class PrintProgressTest : public DemoYearTest {};

TEST_F(PrintProgressTest, EveryPageIsCountedUpToTheDocumentsLastPage) {
    for (const DocumentCase& c : kDocuments) {
        SCOPED_TRACE(c.name);
        RecordingProgress progress;
        const auto pdf = c.write(books, messages, Folder(), kPrintDate, &progress);
        ASSERT_TRUE(pdf);
        const int pages = PdfPages(*pdf);
        ASSERT_FALSE(progress.counts.empty());
        EXPECT_EQ(progress.counts.front(), 0);
        for (std::size_t i = 1; i < progress.counts.size(); ++i)
            EXPECT_GT(progress.counts[i], progress.counts[i - 1]) << "call " << i;
        if (c.pageByPage) {
            EXPECT_EQ(progress.counts.size(), static_cast<std::size_t>(pages) + 1);
        }
        EXPECT_EQ(progress.counts.back(), pages);
        for (int total : progress.totals) EXPECT_EQ(total, pages);
    }
}

// Where the user stops: before the first page, half-way, after the last page.
struct StopCase {
    const char* name;
    bool (*goOn)(int done, int total);
};

const StopCase kStops[] = {
    {"at once", [](int, int) { return false; }},
    {"half-way", [](int done, int total) { return done < total / 2; }},
    {"after the last page", [](int done, int total) { return done < total; }},
};

TEST_F(PrintProgressTest, AStoppedDocumentWritesNothingAndLeavesTheOldFileAsItWas) {
    for (const DocumentCase& c : kDocuments) {
        const std::string old = c.write(books, messages, Folder(), kPrintDate, nullptr).value();
        const std::string oldBytes = ReadBytes(old);
        for (const StopCase& stop : kStops) {
            SCOPED_TRACE(std::string(c.name) + ", " + stop.name);
            RecordingProgress progress(stop.goOn);
            // Another print date: a file written now would differ from the old one.
            EXPECT_FALSE(c.write(books, messages, Folder(), "2017/02/20", &progress));
            EXPECT_FALSE(progress.counts.empty());
            EXPECT_EQ(ReadBytes(old), oldBytes);
        }
    }
    // Nothing beside the three old files: no temporary was left.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{std::string(print::kJournalPdfName),
                                               std::string(print::kLedgerPdfName),
                                               std::string(print::kStatementPdfName)}));
}

TEST_F(PrintProgressTest, ADocumentStoppedBeforeAnyFileWasWrittenLeavesNoFile) {
    RecordingProgress progress([](int done, int) { return done < 2; });
    EXPECT_FALSE(print::WriteJournalPdf(books, Folder(), kPrintDate, &progress));
    EXPECT_EQ(progress.counts, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(fs::exists(fs::path(Folder()) / std::string(print::kJournalPdfName)));
}

}  // namespace
}  // namespace morvane::testing
