/*
 * Turns a broken promise into a crash and gives input bytes a file on disk. The files sit in one
 * folder per process, created on first use, with the process id in its name to keep parallel runs
 * apart.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tessarel::fuzz {

const fs::path& scratchFolder();

void require(bool promise, const char* what)
{
    if (promise)
        return;
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    // Aborting runs no atexit handlers, so the scratch files stay as they were at the failure.
    std::abort();
}

const fs::path& scratchFolder()
{
    static const fs::path folder = [] {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path own = base / ("tessarel-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(own);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(scratchFolder(), ignored);
        });
        return own;
    }();
    return folder;
}

fs::path scratchFile(const std::string& name, std::string_view bytes)
{
    fs::path file = scratchFolder() / name;
    // The stream is a temporary, so it is flushed and closed before the path is returned; a reused
    // name loses its former contents.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace tessarel::fuzz
