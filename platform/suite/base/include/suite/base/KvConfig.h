#pragma once
// The suite's configuration: one INI file the suite owns, read at first use. Where it lies is a
// setting of the host (tessarel::suite::setConfigPath); by default "KvConfig.ini" in the user's
// configuration folder ($XDG_CONFIG_HOME/tessarel, else ~/.config/tessarel).
#include "suite/base/IniFile.h"

#include <filesystem>

class KvConfig : public KvFile::CIniFile {
public:
    static KvConfig* Instance();

    // Writes the settings to the file, creating its folder when missing.
    BOOL WriteConfig();

    // Beam annotation texts: centralised (JZBZ) and in-situ (YWBZ) annotation.
    static constexpr LPCTSTR KN_Liang = L"Liang";
    static constexpr LPCTSTR VN_iJZBZTextSize = L"iJZBZTextSize";
    static constexpr LPCTSTR VN_iJZBZTextSpan = L"iJZBZTextSpan";
    static constexpr LPCTSTR VN_dJZBZTextDistXRate = L"dJZBZTextDistXRate";
    static constexpr LPCTSTR VN_iJZBZTextDistY = L"iJZBZTextDistY";
    static constexpr LPCTSTR VN_iJZBZTextClr = L"iJZBZTextClr";
    static constexpr LPCTSTR VN_iYWBZTextSize = L"iYWBZTextSize";
    static constexpr LPCTSTR VN_iYWBZTextSpan = L"iYWBZTextSpan";
    static constexpr LPCTSTR VN_iYWBZTextDist = L"iYWBZTextDist";
    static constexpr LPCTSTR VN_iYWBZTextClr = L"iYWBZTextClr";
    static constexpr LPCTSTR VN_iYWBZTOZZPT = L"iYWBZTOZZPT";

private:
    KvConfig() = default;
};

namespace tessarel::suite {

// Points the configuration at another file and reads it (a missing file: no settings).
void setConfigPath(const std::filesystem::path& file);
std::filesystem::path configPath();

} // namespace tessarel::suite
