#include "core/books/backup_generations.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "core/books/errors.h"
#include "core/books/safe_write.h"

namespace morvane {

namespace {

namespace fs = std::filesystem;

std::string Join(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

bool Complete(const std::string& generation, FileSystem& files) {
    return files.Look(Join(generation, kGenerationMark)).kind == FileKind::Regular;
}

// A generation folder: its files (temporary ones included), then itself.
void RemoveGeneration(const std::string& generation, FileSystem& files) {
    for (const std::string& name : files.ListFolder(generation))
        files.Remove(Join(generation, name));
    std::error_code ec;
    fs::remove(generation, ec);
    if (ec)
        throw IoError(generation + " を削除できません: " + ec.message());
}

void MakeFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throw IoError(folder + " を作れません: " + ec.message());
}

std::vector<std::string> Folders(const std::string& backup, FileSystem& files) {
    if (files.Look(backup).kind == FileKind::Absent)
        return {};
    std::vector<std::string> names = files.ListFolder(backup);
    std::sort(names.begin(), names.end());
    return names;
}

std::string FreeStamp(const std::string& backup, const std::string& stamp) {
    std::string name = stamp;
    // Two digits keep the names in the order they were made.
    for (int n = 2; fs::exists(Join(backup, name)); ++n)
        name = stamp + (n < 10 ? "-0" : "-") + std::to_string(n);
    return name;
}

void CopyInto(const std::string& generation, const std::vector<KeptFile>& kept, FileSystem& files) {
    std::string mark;
    for (const KeptFile& file : kept) {
        WriteFileAtomic(Join(generation, file.name), file.bytes, files);
        mark += file.name + "\r\n";
    }
    WriteFileAtomic(Join(generation, kGenerationMark), mark, files);
}

void RemoveOldest(const std::string& backup, FileSystem& files) {
    std::vector<std::string> complete =
        ListGenerations(fs::path(backup).parent_path().string(), files);
    const int extra = static_cast<int>(complete.size()) - kKeptGenerations;
    for (int i = 0; i < extra; ++i) RemoveGeneration(Join(backup, complete[i]), files);
}

}  // namespace

std::string GenerationsFolder(const std::string& yearFolder) {
    return Join(yearFolder, "backup");
}

std::string GenerationStampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::string GenerationShown(const std::string& stamp) {
    if (stamp.size() < 15)
        return stamp;
    return stamp.substr(0, 4) + "/" + stamp.substr(4, 2) + "/" + stamp.substr(6, 2) + " " +
           stamp.substr(9, 2) + ":" + stamp.substr(11, 2) + ":" + stamp.substr(13, 2);
}

std::vector<std::string> ListGenerations(const std::string& yearFolder, FileSystem& files) {
    const std::string backup = GenerationsFolder(yearFolder);
    std::vector<std::string> complete;
    for (const std::string& name : Folders(backup, files))
        if (Complete(Join(backup, name), files))
            complete.push_back(name);
    return complete;
}

std::string WriteGeneration(const std::string& yearFolder,
                            const std::vector<std::string>& dataFiles, const std::string& stamp,
                            FileSystem& files) {
    std::vector<KeptFile> present;
    for (const std::string& file : dataFiles)
        if (LookAtFile(file, files).kind == FileKind::Regular)
            present.push_back({fs::path(file).filename().string(), files.ReadAll(file)});
    return WriteGenerationOf(yearFolder, present, stamp, files);
}

std::string WriteGenerationOf(const std::string& yearFolder, const std::vector<KeptFile>& present,
                              const std::string& stamp, FileSystem& files) {
    if (present.empty())
        return {};
    const std::string backup = GenerationsFolder(yearFolder);
    for (const std::string& name : Folders(backup, files))
        if (!Complete(Join(backup, name), files))
            RemoveGeneration(Join(backup, name), files);
    const std::string name = FreeStamp(backup, stamp);
    const std::string generation = Join(backup, name);
    MakeFolder(generation);
    try {
        CopyInto(generation, present, files);
    } catch (const IoError&) {
        try {
            RemoveGeneration(generation, files);
        } catch (const IoError&) {
            // The first failure is the one to tell; the next save clears the rest.
        }
        throw;
    }
    RemoveOldest(backup, files);
    return name;
}

}  // namespace morvane
