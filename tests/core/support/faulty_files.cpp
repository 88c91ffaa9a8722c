/*
 * Passes each FileSystem operation through Step, which counts it and logs its name, and then
 * forwards it to SystemFiles. The call whose 1-based number equals at_ never reaches the real
 * system. Instead it throws an IoError worded with EIO, or ends the process, depending on fault_.
 * With at_ at 0 no call matches, so every operation is only counted and logged.
 */
#include "faulty_files.h"

#include <unistd.h>

#include <cerrno>

#include "core/books/errors.h"

namespace morvane::testing {

namespace {

FileSystem& Real() {
    return SystemFiles();
}

}  // namespace

void FaultyFiles::Step(const char* name, const std::string& path) {
    ++count_;
    log_.push_back(name);
    if (count_ != at_ || fault_ == Fault::None)
        return;
    // _exit skips destructors and atexit handlers, so no cleanup runs and the files are left as a
    // killed process would leave them.
    if (fault_ == Fault::Crash)
        _exit(0);
    throw IoError(FileErrorText(path, "扱えません", EIO));
}

int FaultyFiles::CreateTemp(std::string& pathTemplate) {
    Step("CreateTemp", pathTemplate);
    return Real().CreateTemp(pathTemplate);
}

void FaultyFiles::Write(int fd, std::string_view bytes, const std::string& path) {
    // count_ + 1 is the number Step is about to give this call. On a crash at this write, half of
    // the bytes reach the file before the process ends, leaving it torn.
    if (count_ + 1 == at_ && fault_ == Fault::Crash)
        Real().Write(fd, bytes.substr(0, bytes.size() / 2), path);
    Step("Write", path);
    Real().Write(fd, bytes, path);
}

void FaultyFiles::SetMode(int fd, unsigned mode, const std::string& path) {
    Step("SetMode", path);
    Real().SetMode(fd, mode, path);
}

void FaultyFiles::Sync(int fd, const std::string& path) {
    Step("Sync", path);
    Real().Sync(fd, path);
}

void FaultyFiles::Close(int fd, const std::string& path) {
    Step("Close", path);
    Real().Close(fd, path);
}

void FaultyFiles::Rename(const std::string& from, const std::string& to) {
    // Rename and Link report the target path in any error.
    Step("Rename", to);
    Real().Rename(from, to);
}

bool FaultyFiles::Link(const std::string& from, const std::string& to) {
    Step("Link", to);
    return Real().Link(from, to);
}

void FaultyFiles::Remove(const std::string& path) {
    Step("Remove", path);
    Real().Remove(path);
}

void FaultyFiles::SyncFolder(const std::string& folder) {
    Step("SyncFolder", folder);
    Real().SyncFolder(folder);
}

FileLook FaultyFiles::Look(const std::string& path) {
    Step("Look", path);
    return Real().Look(path);
}

std::string FaultyFiles::ReadAll(const std::string& path) {
    Step("ReadAll", path);
    return Real().ReadAll(path);
}

std::vector<std::string> FaultyFiles::ListFolder(const std::string& folder) {
    Step("ListFolder", folder);
    return Real().ListFolder(folder);
}

std::string FaultyFiles::ResolveLinks(const std::string& path) {
    Step("ResolveLinks", path);
    return Real().ResolveLinks(path);
}

EntryLook FaultyFiles::LookAtEntry(const std::string& path) {
    Step("LookAtEntry", path);
    return Real().LookAtEntry(path);
}

void FaultyFiles::MakeFolder(const std::string& folder, unsigned mode) {
    Step("MakeFolder", folder);
    Real().MakeFolder(folder, mode);
}

void FaultyFiles::RemoveFolder(const std::string& folder) {
    Step("RemoveFolder", folder);
    Real().RemoveFolder(folder);
}

}  // namespace morvane::testing
