#pragma once
// The regex engine's entry, shared by the library that loads it (KvRegOprMatch.cpp) and the
// loadable library that holds it (regex/KvRegOprEngine.cpp). The engine is a library of its own,
// loaded at the first match, because the regex library it links pulls in ICU: three libraries the
// loader would otherwise map and bind at the start of every program.
#include <optional>
#include <string>
#include <vector>

namespace tessarel::regopr {

struct Engine {
    std::optional<std::vector<std::wstring>> (*matchWhole)(const std::wstring& pattern, const std::wstring& text);
    std::vector<std::vector<std::wstring>> (*searchAll)(const std::wstring& pattern, const std::wstring& text);
};

// The engine library's file name, beside this library's, and the name of its one entry.
inline constexpr char kEngineLibrary[] = "libtessarel_suite_base_regex.so";
inline constexpr char kEngineEntry[] = "tessarel_regopr_engine";
using EngineEntry = const Engine* (*)();

} // namespace tessarel::regopr
