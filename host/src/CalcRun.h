#pragma once
// `tessarel calc`: the host playing the suite's calculation engine on one floor.
#include <filesystem>
#include <optional>
#include <string>

namespace tessarel::host {

struct CalcOptions {
    std::filesystem::path project;
    std::wstring floor;
    std::optional<std::filesystem::path> out; // standard output without one
};

// Asks the module's exported preparer for the floor's quantity side and rebar side and writes
// both, with their error records, as one JSON document.
int runCalc(const CalcOptions& options);

} // namespace tessarel::host
