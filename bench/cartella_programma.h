#pragma once
// The program folder a benchmark reads the shipped files from: VELMAR_PROGRAM_DIR when set, else
// the build's programma folder beside the benchmark's own folder.
#include <cstdlib>
#include <filesystem>
#include <system_error>

inline std::filesystem::path cartella_programma_bench() {
    if (const char* env = std::getenv("VELMAR_PROGRAM_DIR")) return std::filesystem::path(env);
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "programma";
}
