// The script reader and its line parsers: splitting into lines, the editor's tags, points,
// numbers, handles and the dialog lines. Every line is classified or refused with a reason.
#include "FuzzSupport.h"

#include "cad/ScriptLine.h"
#include "mfc/DialogScript.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarel;
    using fuzz::require;
    const std::wstring text = fromUtf8(fuzz::bytesOf(data, size));
    const auto lines = script::splitScript(text, "fuzz.scr");
    for (size_t i = 0; i < lines.size(); ++i) {
        require(lines[i].number == static_cast<int>(i) + 1, "lines are numbered from 1 in order");
        require(lines[i].text.find(L'\n') == std::wstring::npos, "a line holds no line end");
        const cad::ScriptLine line = cad::parseScriptLine(lines[i].text);
        require(line.kind != cad::ScriptLineKind::Malformed || !line.error.empty(), "a malformed line says why");
        if (auto number = cad::parseScriptNumber(lines[i].text))
            require(std::isfinite(*number), "a number is finite");
        if (auto point = cad::parseScriptPoint(lines[i].text))
            require(std::isfinite(point->x) && std::isfinite(point->y) && std::isfinite(point->z),
                    "a point is finite");
        cad::parseScriptHandle(lines[i].text);
        mfc::parseDialogLine(lines[i].text);
    }
    // The same bytes as a script file: a byte-order mark is skipped, and the file reads whole.
    script::InputQueue queue;
    require(queue.loadFile(fuzz::scratchFile("fuzz.scr", fuzz::bytesOf(data, size)).string()),
            "a script file reads");
    while (queue.next()) {
    }
    return 0;
}
