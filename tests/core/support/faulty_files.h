#pragma once
// The system's files with one operation made to fail, or the process to stop
// there as if killed: for the tests of saving under failures and crashes.

#include <string>
#include <vector>

#include "core/books/file_system.h"

namespace morvane::testing {

enum class Fault {
    None,
    Error,  // the operation fails with EIO
    Crash,  // the process ends at once (a write is cut off half-way first)
};

class FaultyFiles : public FileSystem {
  public:
    // The 1-based operation `at` gets the fault; 0 never.
    FaultyFiles(Fault fault, int at) : fault_(fault), at_(at) {}
    int Operations() const { return count_; }
    // The names of the operations made, in order ("Rename", "Write", ...).
    const std::vector<std::string>& Log() const { return log_; }

    int CreateTemp(std::string& pathTemplate) override;
    void Write(int fd, std::string_view bytes, const std::string& path) override;
    void SetMode(int fd, unsigned mode, const std::string& path) override;
    void Sync(int fd, const std::string& path) override;
    void Close(int fd, const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    bool Link(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void SyncFolder(const std::string& folder) override;
    FileLook Look(const std::string& path) override;
    std::string ReadAll(const std::string& path) override;
    std::vector<std::string> ListFolder(const std::string& folder) override;
    std::string ResolveLinks(const std::string& path) override;
    EntryLook LookAtEntry(const std::string& path) override;
    void MakeFolder(const std::string& folder, unsigned mode) override;
    void RemoveFolder(const std::string& folder) override;

  private:
    // Counts an operation; the faulty one throws or ends the process.
    void Step(const char* name, const std::string& path);

    Fault fault_;
    int at_;
    int count_ = 0;
    std::vector<std::string> log_;
};

}  // namespace morvane::testing
