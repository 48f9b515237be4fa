#pragma once
// Controls of libraries above this one that script lines drive: a grid takes <cell ...> lines.
#include <string>
#include <vector>

namespace tessarel::mfc {

class ScriptCellTarget {
public:
    virtual ~ScriptCellTarget() = default;
    // Edits a cell as a person would (row and column as the line gives them). Answers "" when
    // the edit was made (accepted or refused by the program alike), else why the line does not
    // fit (no such cell, a cell that cannot be edited), which fails the script.
    virtual std::string scriptCellEdit(const std::wstring& row, const std::wstring& column,
                                       const std::wstring& text) = 0;
    // What the control shows, one text a line (a grid: its header, then its rows), for a
    // transcript; none by default.
    virtual std::vector<std::wstring> scriptShownLines() const { return {}; }
};

} // namespace tessarel::mfc
