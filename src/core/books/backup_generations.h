#pragma once
// Dated generations of a year's data files: each save first copies the files it
// replaces into "<year>/backup/<YYYYMMDD-HHMMSS>/", each one through a temporary
// file and a rename, and marks the generation complete last. Only then are the
// oldest beyond the last 20 removed.

#include <string>
#include <vector>

#include "core/books/file_system.h"

namespace morvane {

inline constexpr int kKeptGenerations = 20;
inline constexpr const char* kGenerationMark = "generation.txt";

// "<year folder>/backup".
std::string GenerationsFolder(const std::string& yearFolder);

// "20261216-142501" for the local time now.
std::string GenerationStampNow();

// "2026/12/16 14:25:01" for the stamp "20261216-142501", as the generations are listed.
std::string GenerationShown(const std::string& stamp);

// The complete generations this program made, oldest first by the time each
// records in its mark (older ones by their stamps).
std::vector<std::string> ListGenerations(const std::string& yearFolder, FileSystem& files);

// Copies those of dataFiles that exist, with their permissions, into a new
// generation named stamp (with "-02", "-03" .. when taken; a folder no wider than
// the year folder) and removes the oldest complete ones beyond the last
// kKeptGenerations but never the new one, and any left incomplete by an earlier
// failure. Only folders this program made are removed, never through a link. Returns the
// generation's stamp, empty when there was no file to keep. Throws IoError: the
// new generation is then removed as far as possible and the data files and the
// older generations are as they were. The generations named in `spared` are never
// removed (the next oldest go instead).
std::string WriteGeneration(const std::string& yearFolder,
                            const std::vector<std::string>& dataFiles, const std::string& stamp,
                            FileSystem& files, const std::vector<std::string>& spared = {});

// A file of a generation: its name in the year folder, its bytes and the
// permissions it keeps (those of the file it copies).
struct KeptFile {
    std::string name;
    std::string bytes;
    unsigned mode = 0666;
    // A file kept under a second name instead of its bytes (copied where the
    // file system gives no second name).
    std::string linkFrom = {};
};

// As WriteGeneration, for files given by their bytes.
std::string WriteGenerationOf(const std::string& yearFolder, const std::vector<KeptFile>& kept,
                              const std::string& stamp, FileSystem& files,
                              const std::vector<std::string>& spared = {});

}  // namespace morvane
