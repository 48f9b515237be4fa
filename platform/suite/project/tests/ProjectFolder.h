#pragma once
// A fresh, not yet existing project folder under the temporary directory, removed afterwards.
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

class ProjectFolder {
public:
    ProjectFolder()
    {
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("tessarel-project-" + std::to_string(::getpid()) + "-" +
                  std::to_string(counter++));
        std::filesystem::remove_all(m_path);
    }
    ~ProjectFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
