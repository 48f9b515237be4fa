#pragma once
// One script line as a prompt sees it. The parser only classifies the line and reads the tags
// (<esc>, <pick ...>, <select ...>); what plain text means (a point, a number, a keyword, a text)
// is decided by the prompt that asks, with the helpers below.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::cad {

struct ScriptPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

enum class ScriptLineKind {
    Text,      // anything that is not a tag; may be empty-looking but never ""
    Enter,     // the empty line
    Escape,    // <esc>
    Pick,      // <pick HANDLE>, <pick HANDLE @ x,y>, <pick @ x,y>
    Select,    // <select HANDLE ...>, <select all>, <select window|crossing p1 p2>
    OtherTag,  // a well-formed tag a prompt of the editor does not take (<yes>, <ok>, ...)
    Malformed, // a tag of the editor with wrong arguments, or an unclosed tag
};

enum class ScriptSelectMode { Handles, All, Window, Crossing };

struct ScriptLine {
    ScriptLineKind kind = ScriptLineKind::Text;
    std::wstring text;                  // the line as written (Text), the tag name (OtherTag)
    std::optional<std::uint64_t> handle; // Pick: the handle, when given
    std::optional<ScriptPoint> at;       // Pick: the click point, when given
    ScriptSelectMode selectMode = ScriptSelectMode::Handles;
    std::vector<std::uint64_t> handles;  // Select by handles
    ScriptPoint corner1, corner2;        // Select window / crossing
    std::string error;                   // Malformed: why
};

ScriptLine parseScriptLine(std::wstring_view line);

// "x,y" or "x,y,z" (blanks around the numbers allowed); nothing when the text is not a point.
std::optional<ScriptPoint> parseScriptPoint(std::wstring_view text);
// A whole-text finite decimal number ("-1.5e3"); nothing otherwise ("nan", "inf", hexadecimal,
// a number too large to be finite).
std::optional<double> parseScriptNumber(std::wstring_view text);
// A handle as hexadecimal text; nothing otherwise.
std::optional<std::uint64_t> parseScriptHandle(std::wstring_view text);

} // namespace tessarel::cad
