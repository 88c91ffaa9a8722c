#pragma once
// The file operations that saving and opening a year make, behind one interface:
// the program uses the system's, a test can fail or stop any single one of them.

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// What is at a path. Anything that cannot be looked at is an error, never "absent".
enum class FileKind { Absent, Regular, Other };

struct FileLook {
    FileKind kind = FileKind::Absent;
    unsigned mode = 0;  // permission bits of a regular file
};

// What a path itself is, a symbolic link not followed.
enum class EntryKind { Absent, File, Folder, Link, Other };

struct EntryLook {
    EntryKind kind = EntryKind::Absent;
    unsigned mode = 0;  // permission bits
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // mkstemp over a path ending in "XXXXXX", which it completes. Returns the descriptor.
    virtual int CreateTemp(std::string& pathTemplate) = 0;
    virtual void Write(int fd, std::string_view bytes, const std::string& path) = 0;
    virtual void SetMode(int fd, unsigned mode, const std::string& path) = 0;
    virtual void Sync(int fd, const std::string& path) = 0;
    virtual void Close(int fd, const std::string& path) = 0;
    // Atomic replacement of `to` by `from`.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // A second name `to` for the file `from` (a hard link, links followed); false
    // when the file system gives none (another device, no support), to copy instead.
    virtual bool Link(const std::string& from, const std::string& to) = 0;
    // Absent is fine; anything else that fails throws.
    virtual void Remove(const std::string& path) = 0;
    // Makes the names in a folder durable (after renames and removals).
    virtual void SyncFolder(const std::string& folder) = 0;
    // Follows symbolic links; only a missing path is Absent.
    virtual FileLook Look(const std::string& path) = 0;
    virtual std::string ReadAll(const std::string& path) = 0;
    virtual std::vector<std::string> ListFolder(const std::string& folder) = 0;
    // Does not follow a link; only a missing path is Absent.
    virtual EntryLook LookAtEntry(const std::string& path) = 0;
    // One new folder (its parent exists); the umask narrows mode further.
    virtual void MakeFolder(const std::string& folder, unsigned mode) = 0;
    // An empty folder.
    virtual void RemoveFolder(const std::string& folder) = 0;
    // The path that a chain of symbolic links ends in (the path itself when it is none).
    virtual std::string ResolveLinks(const std::string& path) = 0;
};

// The operating system's files. Every error is an IoError naming the path and the
// system's reason.
FileSystem& SystemFiles();

// A look that takes anything but a regular file or nothing as an IoError naming it.
FileLook LookAtFile(const std::string& path, FileSystem& files);

// The folder a path is in ("." for a bare name).
std::string FolderOf(const std::string& path);

// "<path> を<action>: <reason of errno>".
std::string FileErrorText(const std::string& path, std::string_view action, int err);

}  // namespace morvane
