/*
 * Replaces a file by writing a temporary one in the same folder and renaming it over the target.
 * LocateReplacedFile resolves links and clears temporaries whose owning process is gone.
 * WriteTempFile writes the bytes, sets the mode and syncs, and WriteThroughTemp renames the result
 * into place. WriteFileAtomic runs these steps and then syncs the folder. Temporary names carry
 * the writer's process id, which TempOwner reads back so that RemoveStaleTemps spares the files of
 * live processes.
 */
#include "core/books/safe_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "core/books/errors.h"
#include "core/books/file_ops.h"

namespace morvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMark = ".tmp";

bool IsAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "<name>.tmp<pid>_XXXXXX" gives pid; "<name>.tmpXXXXXX" (older versions) gives 0;
// anything else -1.
long TempOwner(std::string_view entry, std::string_view name) {
    // The entry needs at least the name, the mark and six trailing characters:
    // "Siwake.txt.tmp1234_ab12CD" gives 1234, and "Siwake.txt.tmpab12CD" gives 0.
    if (entry.size() < name.size() + kTempMark.size() + 6 || entry.substr(0, name.size()) != name ||
        entry.substr(name.size(), kTempMark.size()) != kTempMark)
        return -1;
    std::string_view rest = entry.substr(name.size() + kTempMark.size());
    for (char c : rest.substr(rest.size() - 6))
        if (!IsAlnum(c))
            return -1;
    if (rest.size() == 6)
        return 0;
    std::string_view pid = rest.substr(0, rest.size() - 6);
    if (pid.size() < 2 || pid.back() != '_')
        return -1;
    pid.remove_suffix(1);
    long value = 0;
    for (char c : pid) {
        // The value is tested before each step, so at most nine digits are taken and the long
        // cannot overflow.
        if (c < '0' || c > '9' || value > 99999999)
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool ProcessRuns(long pid) {
    if (pid <= 0)
        return false;
    if (pid == static_cast<long>(getpid()))
        return false;  // our own leftovers are never in use: one write at a time
    // kill with signal 0 only probes; any error but ESRCH, such as lacking permission, means a
    // process with that id exists.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

bool IsTempOf(std::string_view entry, std::string_view name) {
    return TempOwner(entry, name) >= 0;
}

unsigned ModeForReplacing(const FileLook& existing) {
    if (existing.kind == FileKind::Regular)
        return existing.mode;
    // umask can only be read by setting it, so it is set to 0 and put straight back; with a umask
    // of 022, a new file gets 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

void RemoveStaleTemps(const std::string& target, FileSystem& files) {
    const std::string folder = FolderOf(target);
    const std::string name = fs::path(target).filename().string();
    for (const std::string& entry : files.ListFolder(folder)) {
        const long owner = TempOwner(entry, name);
        // Files of a live process, and names that are not this target's temporaries, are left
        // alone; an owner id of 0 counts as stale.
        if (owner < 0 || ProcessRuns(owner))
            continue;
        // A save makes files only: anything else of that name is not ours.
        const fs::path path = fs::path(folder) / entry;
        std::error_code ec;
        // symlink_status does not follow a link, so a link named like a temporary is never
        // removed.
        if (fs::symlink_status(path, ec).type() == fs::file_type::regular)
            files.Remove(path.string());
    }
}

std::string WriteTempFile(const std::string& target, const std::string& bytes, unsigned mode,
                          FileSystem& files) {
    std::string temp = target + std::string(kTempMark) + std::to_string(getpid()) + "_XXXXXX";
    const int fd = files.CreateTemp(temp);
    try {
        files.Write(fd, bytes, temp);
        files.SetMode(fd, mode, temp);
        // The data and mode reach the disk before the file can be renamed into place.
        files.Sync(fd, temp);
    } catch (const IoError&) {
        ::close(fd);
        DiscardTemp(temp, files);
        throw;
    }
    try {
        files.Close(fd, temp);
    } catch (const IoError&) {
        // The descriptor is not closed again after a failed Close.
        DiscardTemp(temp, files);
        throw;
    }
    return temp;
}

void DiscardTemp(const std::string& temp, FileSystem& files) noexcept {
    try {
        files.Remove(temp);
    } catch (const IoError&) {
        // Left for the next save of the file, which removes it.
    }
}

ReplacedFile LocateReplacedFile(const std::string& target, FileSystem& files) {
    // The temporary goes beside the link's final target, so the rename replaces that file and the
    // link keeps pointing at it.
    const std::string path = fs::absolute(files.ResolveLinks(target)).lexically_normal().string();
    const FileLook old = LookAtFile(path, files);
    // A link is followed to a file that is there, never to make one where it leads.
    if (old.kind == FileKind::Absent && files.LookAtEntry(target).kind == EntryKind::Link)
        throw IoError(target +
                      " は存在しないファイルへのリンクです。リンク先にファイルを作りません");
    RemoveStaleTemps(path, files);
    return {path, old};
}

void WriteThroughTemp(const std::string& target, const std::string& bytes, unsigned mode,
                      FileSystem& files) {
    const std::string temp = WriteTempFile(target, bytes, mode, files);
    try {
        files.Rename(temp, target);
    } catch (const IoError&) {
        DiscardTemp(temp, files);
        throw;
    }
}

void WriteFileAtomic(const std::string& target, const std::string& bytes, FileSystem& files) {
    const ReplacedFile file = LocateReplacedFile(target, files);
    WriteThroughTemp(file.path, bytes, ModeForReplacing(file.old), files);
    // The folder is synced so that the rename itself survives a crash.
    files.SyncFolder(FolderOf(file.path));
}

std::string WriteOutputFile(const std::string& folder, std::string_view name,
                            const std::string& bytes, FileSystem& files) {
    const std::string path = (fs::path(folder) / std::string(name)).string();
    // Both the folder and the file entry are checked before the folder is made or anything is
    // written.
    for (const std::string& place : {folder, path})
        if (files.LookAtEntry(place).kind == EntryKind::Link)
            throw IoError(place + " はリンクです。リンク先には書き込みません");
    ForceFileDir(folder);
    WriteFileAtomic(path, bytes, files);
    return path;
}

}  // namespace morvane
