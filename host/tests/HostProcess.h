#pragma once
// Runs the host binary as a person would and collects what it prints.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct HostResult {
    int status = -1;
    std::string out;
    std::string err;
};

// `environment` is set in the host's environment on top of the test's own.
HostResult runHost(const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& environment = {});

// A fresh scratch folder for one test, removed when it goes out of scope.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name);
    ~ScratchDir();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};
