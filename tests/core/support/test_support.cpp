/*
 * Helpers that let tests build books and files by hand: a temporary folder removed on destruction,
 * a message sink that answers queued questions, and byte and CP932 file writers. The rest build
 * accounts, journal rows and tenants in the stored form the core reads.
 */
#include "test_support.h"

#include <fstream>
#include <random>
#include <sstream>

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/encoding.h"
#include "core/books/save_year.h"
#include "core/books/text_fields.h"

namespace morvane::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    // Two random_device draws keep the folder names of runs in parallel apart.
    path_ =
        fs::temp_directory_path() / ("morvane-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing if removal fails.
    fs::remove_all(path_, ec);
}

bool RecordingMessages::Confirm(const std::string& text) {
    questions.push_back(text);
    // Answers are consumed from the front, one for each question. A question with none left fails
    // the test and is answered no.
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        return false;
    }
    bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void WriteCp932Lines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    // Each line, the last one too, ends with CRLF after conversion.
    for (const auto& line : lines) bytes += Utf8ToCp932(line) + "\r\n";
    WriteBytes(path, bytes);
}

Books MakeYearBooks(const std::string& root, const std::string& year) {
    Books books;
    SetYearPaths(books, root, year);
    return books;
}

TCtrlArray Account(const std::string& code, const std::string& name) {
    TCtrlArray a;
    a.Code = StoredCode(code);
    a.Name = name;
    // Codes in KisyuZanCodes start with an opening balance of 0; every other code gets -1, the
    // mark of a balance never entered.
    a.KisyuZanF = CodeInSet(code, KisyuZanCodes) ? 0 : -1;
    return a;
}

void SetChart(Books& books, std::vector<TCtrlArray> accounts) {
    books.CtrlArray = std::move(accounts);
    books.CtrlCount = static_cast<int>(books.CtrlArray.size());
    // CtrlCount is kept equal to the vector's size before RecomputeLevels runs over the new chart.
    RecomputeLevels(books);
}

TSwkArray Row(const std::string& monDay, const std::string& kariCode, const std::string& kariKin,
              const std::string& kasiCode, const std::string& kasiKin, const std::string& comnt) {
    TSwkArray r;
    r.MonDay = monDay;
    r.KariCode = kariCode;
    r.KariKin = kariKin;
    r.KasiCode = kasiCode;
    r.KasiKin = kasiKin;
    r.Comnt = comnt;
    return r;
}

void SetJournal(Books& books, std::vector<TSwkArray> rows) {
    for (auto& r : rows) {
        // Serial numbers continue from the rows already there, starting at 1, so repeated calls
        // keep numbering on.
        r.SerNo = std::to_string(books.SwkArray.size() + 1);
        books.SwkArray.push_back(std::move(r));
    }
    books.SwkCount = static_cast<int>(books.SwkArray.size());
}

TTenantSyuArray Tenant(const std::string& name, const std::string& kikan, const std::string& rent,
                       const std::string& deposit) {
    TTenantSyuArray t;
    t.TSName = name;
    t.TSNameLng = Utf16Length(name);
    t.TSKikan = kikan;
    // The start month is read from the first two characters: "01/01--12/31" gives 1, and an empty
    // period gives -1.
    t.TSBgnTuki = kikan.empty() ? -1 : std::stoi(kikan.substr(0, 2));
    t.TSYachin = rent;
    t.TSSikikin = deposit;
    return t;
}

}  // namespace morvane::testing
