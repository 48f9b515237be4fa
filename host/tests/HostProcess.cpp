/*
 * Starts the host binary in a child process, waits for it to end and hands back its exit status
 * with what it wrote to standard output and standard error. Both streams go to files in a folder
 * named after the test's process id, so the parent reads them only after the wait and need not
 * drain them meanwhile. The folder is gone before the result is returned. Scratch folders are
 * named by the same id plus a name and last as long as their object.
 */
#include "HostProcess.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

HostResult runHost(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& environment)
{
    fs::path dir = fs::temp_directory_path() / ("tessarel-host-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path out = dir / "out.txt", err = dir / "err.txt";
    pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        std::string binary = TESSAREL_HOST_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copies(args);
        for (auto& a : copies)
            argv.push_back(a.data());
        // execv finds the end of the arguments by this null; the pointers before it lead into
        // binary and copies, which must outlive the call.
        argv.push_back(nullptr);
        // The suite's configuration file goes to the scratch folder, never to the user's own.
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        // Set last, so a caller's own XDG_CONFIG_HOME wins over the one above.
        for (const auto& [name, value] : environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
            std::_Exit(127);
        ::execv(binary.c_str(), argv.data());
        // Reached only when execv fails; _Exit leaves without running the exit handlers inherited
        // from the test process.
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    HostResult result;
    // Exit statuses run from 0 to 255, so -1 can only mean that the host did not exit by itself.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = slurp(out);
    result.err = slurp(err);
    if (!WIFEXITED(status))
        result.err += "host ended by signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    fs::remove_all(dir);
    return result;
}

ScratchDir::ScratchDir(const std::string& name)
    : path_(fs::temp_directory_path() / ("tessarel-test-" + std::to_string(::getpid()) + "-" + name))
{
    // Files left by an earlier process with the same id and name must not leak into this test.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchDir::~ScratchDir()
{
    // With an error code a failed removal is passed over, where the other overload would throw out
    // of a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path ScratchDir::write(const std::string& name, const std::string& text) const
{
    fs::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}
