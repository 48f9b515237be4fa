#pragma once
// ASCII DXF as text: pairs of a group-code line and a value line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::cad::dxf {

struct Pair {
    int code = 0;
    std::string value; // UTF-8, without the line end
};

// The kind of value a group code carries, as the DXF format fixes it.
enum class ValueType { String, Real, Point, Int16, Int32, Int64, Bool, Handle, Binary, Unknown };
ValueType valueTypeOf(int code);

// Writes the integer right-aligned in `width` columns (at most 24), as printf's "%*lld" does;
// answers the length written to buf, which holds at least 32 characters.
std::size_t formatRightAligned(char* buf, long long value, int width);
// Appends one pair: the code right-aligned in three columns, then the value.
void appendPair(std::string& out, int code, std::string_view value);
// The code line of a pair ("  0\n", " 10\n", "1071\n"), written at `at`, which has room for
// kCodeLineChars; answers its length.
constexpr std::size_t kCodeLineChars = 32;
std::size_t putCodeLine(char* at, int code);
// Shortest text that reads back as the same double, always with a decimal point.
std::string formatReal(double value);
// The same into buf, which holds kRealChars; answers the length.
constexpr std::size_t kRealChars = 64;
std::size_t formatReal(char* buf, double value);

// Splits DXF text into pairs. Answers false, with the 1-based line of the fault in errorLine,
// when a code line is not an integer or the text ends after a code line.
bool parsePairs(std::string_view text, std::vector<Pair>& pairs, int& errorLine);

} // namespace tessarel::cad::dxf
