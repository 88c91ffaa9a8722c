#pragma once
// Shared helpers of the core tests: a temporary data root, a recording
// Messages, and CP932 file helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"

namespace morvane::testing {

// A fresh folder removed at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Records every message. Confirm answers from a queue and fails the test
// when no answer was queued.
class RecordingMessages : public Messages {
  public:
    void Info(const std::string& text) override { infos.push_back(text); }
    bool Confirm(const std::string& text) override;

    std::vector<std::string> infos;
    std::vector<std::string> questions;
    std::vector<bool> answers;  // consumed front to back
};

// Raw bytes of a file / written as they are.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// UTF-8 lines written as CP932 with CR LF (each line gets "\r\n").
void WriteCp932Lines(const std::string& path, const std::vector<std::string>& lines);

// A Books with the year's paths set under root (TargetYear, FebLastDay, files).
Books MakeYearBooks(const std::string& root, const std::string& year = "2016");

// Account with a stored code and name; KisyuZanF by the code's prefix.
TCtrlArray Account(const std::string& code, const std::string& name = "");

// Sets CtrlArray (and CtrlCount) from accounts and recomputes levels and parents.
void SetChart(Books& books, std::vector<TCtrlArray> accounts);

// Journal row (amounts as "#,0" texts).
TSwkArray Row(const std::string& monDay, const std::string& kariCode, const std::string& kariKin,
              const std::string& kasiCode, const std::string& kasiKin,
              const std::string& comnt = "");

// A tenant of the tenant list; kikan "MM/DD--MM/DD" or empty.
TTenantSyuArray Tenant(const std::string& name, const std::string& kikan, const std::string& rent,
                       const std::string& deposit = "");

// Appends rows to SwkArray, numbering SerNo, and sets SwkCount.
void SetJournal(Books& books, std::vector<TSwkArray> rows);

}  // namespace morvane::testing
