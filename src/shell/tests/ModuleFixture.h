#pragma once
// A module loaded through its entry point, as the CAD program loads it, with the platform state
// the load touches reset around each test and the diagnostic log captured.
#include "cad/AcedCommandLine.h"
#include "cad/AcedSysVar.h"
#include "common/NotBuilt.h"
#include "shell/TessarelEntry.h"
#include "suite/base/KvConfig.h"
#include "win32/DiagnosticLog.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <unistd.h>

namespace tessarel::testing {

// Collects the diagnostic lines written while it lives, every not-built marker's line among them;
// an optional hook sees each line first.
class DiagCapture {
public:
    DiagCapture()
    {
        resetNotBuiltReports();
        previous_ = diag::setSink([this](std::string_view line) {
            lines.emplace_back(line);
            if (hook)
                hook(lines.back());
        });
    }
    ~DiagCapture() { diag::setSink(previous_); }
    DiagCapture(const DiagCapture&) = delete;
    DiagCapture& operator=(const DiagCapture&) = delete;

    // The lines that name something not built yet.
    std::vector<std::string> notBuiltLines() const
    {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.find(": not built yet") != std::string::npos)
                found.push_back(line);
        return found;
    }

    std::vector<std::string> lines;
    std::function<void(const std::string&)> hook;

private:
    diag::Sink previous_;
};

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configDir_ = std::filesystem::temp_directory_path() /
                     ("tessarel-shell-" + std::to_string(::getpid()) + "-" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(configDir_);
        std::filesystem::create_directories(configDir_);
        tessarel::suite::setConfigPath(configFile());
        tessarel::cad::resetSystemVariables();
        tessarel::cad::clearCommandLine();
        script::InputQueue::instance().clear();
    }

    void TearDown() override
    {
        unload();
        script::InputQueue::instance().clear();
        std::filesystem::remove_all(configDir_);
    }

    std::filesystem::path configFile() const { return configDir_ / "KvConfig.ini"; }

    void load() { ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, appId()), AcRx::kRetOK); }
    void unload() { ASSERT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, appId()), AcRx::kRetOK); }
    void* appId() { return &appIdAnchor_; }

private:
    DiagCapture quiet_; // the markers of unbuilt steps stay out of the test output
    std::filesystem::path configDir_;
    int appIdAnchor_ = 0;
};

} // namespace tessarel::testing
