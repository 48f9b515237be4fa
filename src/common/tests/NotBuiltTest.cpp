/*
 * Checks the marker that stands in for bodies not built yet: it logs the function's name once and
 * returns a failure value that suits the return type. Sample bodies returning int, nothing and
 * pointers run while LogCapture holds the log's sink. Which functions have reported is shared
 * state, so the counting test resets it first. The other test searches the source folders for
 * markers and prints where they stand.
 */
#include "common/NotBuilt.h"

#include "win32/DiagnosticLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

int unbuiltCount()
{
    TESSAREL_NOT_BUILT();
}

void unbuiltAction()
{
    TESSAREL_NOT_BUILT();
}

struct Unbuilt {
    static const char* name() { TESSAREL_NOT_BUILT(); }
    virtual void* handle() { TESSAREL_NOT_BUILT(); }
    virtual ~Unbuilt() = default;
};

// The sink keeps this object's address, so the destructor puts the previous sink back before the
// lines are destroyed.
struct LogCapture {
    std::vector<std::string> lines;
    tessarel::diag::Sink previous;
    LogCapture()
    {
        previous = tessarel::diag::setSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { tessarel::diag::setSink(previous); }
};

} // namespace

TEST(NotBuilt, LogsTheFunctionOnceAndReturnsItsFailureValue)
{
    tessarel::resetNotBuiltReports();
    LogCapture log;
    EXPECT_EQ(unbuiltCount(), 0);
    unbuiltAction();
    EXPECT_EQ(Unbuilt::name(), nullptr);
    Unbuilt u;
    EXPECT_EQ(u.handle(), nullptr);
    // One line for each of the four functions in call order, so index 3 belongs to handle.
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_NE(log.lines[0].find("unbuiltCount"), std::string::npos);
    EXPECT_NE(log.lines[0].find("not built yet"), std::string::npos);
    EXPECT_NE(log.lines[3].find("Unbuilt::handle"), std::string::npos);

    EXPECT_EQ(unbuiltCount(), 0);
    unbuiltAction();
    EXPECT_EQ(log.lines.size(), 4u) << "a second call writes nothing";
    // After a reset the same function reports again, taking the count from 4 to 5.
    tessarel::resetNotBuiltReports();
    unbuiltAction();
    EXPECT_EQ(log.lines.size(), 5u);
}

// Lists every body still waiting for its subsystem; the list is information, never a failure.
TEST(NotBuilt, ListsRemainingMarkers)
{
    namespace fs = std::filesystem;
    const std::regex marker(R"(TESSAREL_NOT_BUILT\(\);)");
    int count = 0;
    for (const char* top : {"src", "platform", "host"}) {
        fs::path root = fs::path(TESSAREL_SOURCE_DIR) / top;
        // Iterating over a folder that does not exist would throw.
        if (!fs::exists(root))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().string().find("/tests/") != std::string::npos)
                continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                if (std::regex_search(line, marker)) {
                    ++count;
                    std::printf("not built: %s:%d\n", fs::relative(entry.path(), TESSAREL_SOURCE_DIR).c_str(), n);
                }
            }
        }
    }
    std::printf("%d bodies not built yet\n", count);
    SUCCEED();
}
