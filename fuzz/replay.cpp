// fuzz_replay DIRECTORY...: gives the fuzz target every file of the directories, whole and cut short.

#include "loaders.h"

#include "core/io/binary_file.h"
#include "core/io/paths.h"

#include <cstdlib>
#include <span>

namespace {

// The last of the cuts is the whole file.
constexpr std::size_t Cuts = 16;

bool Replay(const std::string& path)
{
    std::printf("%s\n", path.c_str());
    // Flushed before the target runs, so the name of the file is out even if the target aborts on
    // it.
    std::fflush(stdout);
    const File file = Open_for_reading(path);
    std::vector<std::uint8_t> bytes(Get_path_file_size(path));
    if (!file || !Get_file_bytes(file.get(), bytes.data(), bytes.size())) return false;

    // Integer division makes the first cut of a 10-byte file empty, 10 * 1 / 16 = 0, and the last
    // one the whole file.
    for (std::size_t cut = 1; cut <= Cuts; ++cut) LLVMFuzzerTestOneInput(bytes.data(), bytes.size() * cut / Cuts);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    for (const char* directory : std::span(argv, argc).subspan(1)) {
        const std::vector<Directory_entry> files = Walk_regular_files(directory);
        // Finding no file counts as a failure, so a mistyped directory cannot pass for a good run.
        if (files.empty()) return EXIT_FAILURE;
        for (const Directory_entry& file : files) {
            if (!Replay(file.path)) return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
