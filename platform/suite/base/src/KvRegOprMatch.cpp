#include "KvRegOprMatch.h"

#include <map>
#include <mutex>

#include <boost/regex.hpp>

#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

namespace tessarel::regopr {

namespace {

std::optional<boost::wregex> compile(const std::wstring& pattern)
{
    try {
        return boost::wregex(pattern, boost::regex_constants::perl);
    } catch (const std::exception& e) {
        diag::write("CKvRegOpr: invalid pattern \"" + toUtf8(pattern) + "\": " + e.what());
        return std::nullopt;
    }
}

// Compiling a pattern costs far more than matching with it, and the rules are a few patterns used
// over and over: each valid one is compiled once (an invalid one is reported at every use). A copy
// shares the compiled form.
std::optional<boost::wregex> compiled(const std::wstring& pattern)
{
    static std::mutex lock;
    static auto& cache = *new std::map<std::wstring, boost::wregex>; // outlives every caller
    constexpr size_t kMostPatterns = 256;
    std::lock_guard hold(lock);
    if (auto it = cache.find(pattern); it != cache.end())
        return it->second;
    std::optional<boost::wregex> expression = compile(pattern);
    if (!expression)
        return std::nullopt;
    if (cache.size() >= kMostPatterns)
        cache.clear();
    cache.emplace(pattern, *expression);
    return expression;
}

std::vector<std::wstring> groupsOf(const boost::wsmatch& match)
{
    std::vector<std::wstring> groups;
    for (size_t i = 0; i < match.size(); ++i)
        groups.push_back(match[i].matched ? match[i].str() : std::wstring());
    return groups;
}

} // namespace

std::optional<std::vector<std::wstring>> matchWhole(const std::wstring& pattern,
                                                    const std::wstring& text)
{
    std::optional<boost::wregex> expression = compiled(pattern);
    if (!expression)
        return std::nullopt;
    boost::wsmatch match;
    try {
        if (!boost::regex_match(text, match, *expression))
            return std::nullopt;
    } catch (const std::exception& e) { // a match too complex to finish
        diag::write(std::string("CKvRegOpr: ") + e.what());
        return std::nullopt;
    }
    return groupsOf(match);
}

std::vector<std::vector<std::wstring>> searchAll(const std::wstring& pattern,
                                                 const std::wstring& text)
{
    std::vector<std::vector<std::wstring>> matches;
    std::optional<boost::wregex> expression = compiled(pattern);
    if (!expression)
        return matches;
    try {
        for (boost::wsregex_iterator it(text.begin(), text.end(), *expression), end; it != end;
             ++it)
            matches.push_back(groupsOf(*it));
    } catch (const std::exception& e) {
        diag::write(std::string("CKvRegOpr: ") + e.what());
    }
    return matches;
}

} // namespace tessarel::regopr
