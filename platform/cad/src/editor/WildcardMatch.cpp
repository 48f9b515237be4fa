/*
 * Tests a text against a comma-separated list of wild-card alternatives and succeeds when one of
 * them accepts it. Plain literals are answered directly in wildcardMatch; other patterns are cut
 * into alternatives, and each goes to matchOne, which hands bracketed sets to matchSet. The pieces
 * are views into the caller's pattern, so no pattern text is copied.
 */
#include "editor/WildcardMatch.h"

#include <algorithm>
#include <cwctype>
#include <vector>

namespace tessarel::cad {
namespace {

bool sameChar(wchar_t a, wchar_t b)
{
    // Equal characters need no case folding, the library call of every other comparison.
    return a == b || std::towupper(a) == std::towupper(b);
}

// Matches one character against the set that starts after '['; sets end to the closing ']'.
bool matchSet(std::wstring_view pattern, size_t& p, wchar_t c)
{
    bool negate = p < pattern.size() && pattern[p] == L'~';
    if (negate)
        ++p;
    bool found = false;
    // Lets a ']' that comes directly after '[' or '[~' be a member instead of the end: "[]a]"
    // accepts ']' and 'a'.
    bool first = true;
    while (p < pattern.size() && (pattern[p] != L']' || first)) {
        wchar_t low = pattern[p];
        // A '-' makes a range only between two members. "[a-c]" is a range, and since both ends
        // are folded it accepts 'B' too; in "[a-]" the ']' closes the set, so the '-' is a plain
        // member.
        if (p + 2 < pattern.size() && pattern[p + 1] == L'-' && pattern[p + 2] != L']') {
            wchar_t high = pattern[p + 2];
            if (std::towupper(c) >= std::towupper(low) && std::towupper(c) <= std::towupper(high))
                found = true;
            p += 3;
        } else {
            if (sameChar(low, c))
                found = true;
            ++p;
        }
        first = false;
    }
    // A set without a closing ']' ends with the pattern, and p must not step past that.
    if (p < pattern.size())
        ++p; // the ']'
    return found != negate;
}

// Backtracks only to the latest '*', which is enough because an earlier one can leave its longer
// runs to the later one. starP is the pattern position after that '*', starT the text position
// where its run currently ends.
bool matchOne(std::wstring_view pattern, std::wstring_view text)
{
    size_t p = 0;
    size_t t = 0;
    size_t starP = std::wstring_view::npos;
    size_t starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == L'*') {
            starP = ++p;
            starT = t;
            continue;
        }
        bool ok = false;
        // Kept apart from p, because matchSet moves its position forward even when the character
        // is not accepted.
        size_t next = p;
        if (p < pattern.size()) {
            wchar_t c = text[t];
            wchar_t w = pattern[p];
            next = p + 1;
            if (w == L'?')
                ok = true;
            else if (w == L'#')
                ok = std::iswdigit(c);
            else if (w == L'@')
                ok = std::iswalpha(c);
            else if (w == L'.')
                ok = !std::iswalnum(c);
            else if (w == L'[')
                ok = matchSet(pattern, next, c);
            else if (w == L'`' && p + 1 < pattern.size()) {
                ok = sameChar(pattern[p + 1], c);
                next = p + 2;
            } else
                ok = sameChar(w, c);
        }
        if (ok) {
            p = next;
            ++t;
        } else if (starP != std::wstring_view::npos) {
            // Lets the '*' swallow one more character and retries. With "*b" on "abb", the first
            // 'b' matches but leaves text over, so the run grows to "ab" and the last 'b'
            // completes the match.
            p = starP;
            t = ++starT;
        } else
            return false;
    }
    // Stars left over when the text has ended match an empty run.
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

std::vector<std::wstring_view> alternatives(std::wstring_view pattern)
{
    std::vector<std::wstring_view> out;
    size_t start = 0;
    for (size_t i = 0; i <= pattern.size(); ++i) {
        // The escaped character is skipped, so "a`,b" stays one piece. The '`' remains in the
        // piece because matchOne has to see it as well.
        if (i < pattern.size() && pattern[i] == L'`') {
            ++i;
            continue;
        }
        if (i == pattern.size() || pattern[i] == L',') {
            out.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

} // namespace

bool wildcardMatch(std::wstring_view pattern, std::wstring_view text)
{
    // A pattern without wildcards, escapes, alternatives or a negation is one literal: the text
    // matches when it is that text, letter case aside. Told in one pass over the pattern.
    const bool literal = std::none_of(pattern.begin(), pattern.end(), [](wchar_t c) {
        return c == L'*' || c == L'?' || c == L'#' || c == L'@' || c == L'.' || c == L'[' || c == L'~' ||
               c == L'`' || c == L',';
    });
    if (literal) {
        if (pattern.size() != text.size())
            return false;
        for (std::size_t i = 0; i < pattern.size(); ++i)
            if (!sameChar(pattern[i], text[i]))
                return false;
        return true;
    }
    // Each alternative carries its own negation and one success is enough: "~A*,AB" accepts "AB"
    // through its second part although the first refuses it.
    for (std::wstring_view alternative : alternatives(pattern)) {
        bool negate = !alternative.empty() && alternative.front() == L'~';
        if (negate)
            alternative.remove_prefix(1);
        if (matchOne(alternative, text) != negate)
            return true;
    }
    return false;
}

} // namespace tessarel::cad
