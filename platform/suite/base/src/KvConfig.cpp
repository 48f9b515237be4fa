#include "suite/base/KvConfig.h"

#include "suite/base/IniDocument.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace {

std::filesystem::path defaultConfigPath()
{
    std::filesystem::path folder;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        folder = std::filesystem::path(xdg) / "tessarel";
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".config" / "tessarel";
    return folder / "KvConfig.ini";
}

std::optional<std::filesystem::path>& chosenPath()
{
    static std::optional<std::filesystem::path> path;
    return path;
}

CString toCString(const std::filesystem::path& path)
{
    return CString(path.string().c_str());
}

} // namespace

KvConfig* KvConfig::Instance()
{
    static KvConfig config;
    static bool loaded = [] {
        config.SetPath(toCString(tessarel::suite::configPath()));
        config.ReadFile();
        return true;
    }();
    (void)loaded;
    return &config;
}

BOOL KvConfig::WriteConfig()
{
    std::filesystem::path file = tessarel::ini::filePath(GetPath().GetString());
    std::error_code ignored;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ignored);
    return WriteFile();
}

namespace tessarel::suite {

void setConfigPath(const std::filesystem::path& file)
{
    chosenPath() = file;
    KvConfig* config = KvConfig::Instance();
    config->SetPath(toCString(file));
    config->ReadFile();
}

std::filesystem::path configPath()
{
    return chosenPath().value_or(defaultConfigPath());
}

} // namespace tessarel::suite
