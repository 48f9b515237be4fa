#include "FlushBehind.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using tessarel::files::FlushBehind;

namespace {

// The answer of a flush of the whole file, as each step of the writing once was.
int fdatasyncAnswer(int fd)
{
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

// The file's kinds a piece may be written to, the write-out of a step started behind the writing:
// finish() answers what a flush of the whole file answers for it (none once no step was reached),
// whether the system starts a write-out of a range of such a file or not.
TEST(FlushBehind, AnswersWhatAFlushOfTheWholeFileAnswers)
{
    std::random_device seed;
    const fs::path file = fs::temp_directory_path() / ("tessarel-flushbehind-" + std::to_string(seed()));
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);
    // What the test opened and made is gone whatever way it ends.
    struct Left {
        const fs::path& file;
        std::vector<int> fds;
        ~Left()
        {
            for (const int fd : fds)
                ::close(fd);
            fs::remove(file);
        }
    } left{file, {pipeEnds[1]}};
    // Numbered above any the cases open, so that none of them takes its number once it is closed.
    const int closed = ::fcntl(pipeEnds[1], F_DUPFD_CLOEXEC, 1000);
    ASSERT_GE(closed, 1000);
    ::close(closed);
    struct Case {
        const char* name;
        int fd;
    };
    const Case cases[] = {
        {"a new file", ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)},
        {"the file open for read", ::open(file.c_str(), O_RDONLY | O_CLOEXEC)},
        {"a device", ::open("/dev/null", O_WRONLY | O_CLOEXEC)},
        {"a pipe", pipeEnds[1]},
        {"a closed descriptor", closed},
    };
    const std::size_t writings[][3] = {
        {0, 0, 0},
        {FlushBehind::kStep - 1, 0, 0},                // short of a step
        {FlushBehind::kStep - 1, 1, 0},                // a step reached by a second piece
        {FlushBehind::kStep, FlushBehind::kStep, 7},   // two steps and some
        {3 * FlushBehind::kStep + 5, 0, 0},            // one piece of several steps
    };
    for (const Case& c : cases)
        if (c.fd >= 0 && c.fd != closed && c.fd != pipeEnds[1])
            left.fds.push_back(c.fd);
    for (const Case& c : cases) {
        ASSERT_TRUE(c.fd >= 0 || c.fd == closed) << c.name;
        for (const auto& pieces : writings) {
            std::size_t total = 0;
            int answer = 0;
            {
                FlushBehind behind(c.fd);
                for (const std::size_t bytes : pieces) {
                    behind.written(bytes);
                    total += bytes;
                }
                answer = behind.finish();
            }
            EXPECT_EQ(answer, total >= FlushBehind::kStep ? fdatasyncAnswer(c.fd) : 0)
                << c.name << ", " << total << " bytes";
        }
    }
}

} // namespace
