#pragma once
// The script lines that drive a headless dialog (see SCRIPT-DIALOGS.md), and their one parser.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessarel::mfc {

struct DialogLine {
    enum class Verb { Set, Check, Choose, Cell, Menu, Press, Print };
    Verb verb = Verb::Press;
    std::wstring control; // the control's id or registered name; empty for Menu and Print
    std::wstring row;     // Cell
    std::wstring column;  // Cell: a column number or field name
    std::wstring value;   // Set: the text; Check: "0" or "1"; Choose: index or text; Cell: text;
                          // Menu: the item's id or text
};

struct DialogLineError {
    std::string reason;
    bool foreign = false; // the line is no dialog line at all (a command, a point, <ok>, ...)
};

// Parses one line. Arguments are separated by single spaces; the last argument of set, choose,
// cell and menu is the rest of the line, spaces and all.
std::variant<DialogLine, DialogLineError> parseDialogLine(std::wstring_view line);

// Where "<print>" writes what the dialog shows (the host's command line); answers the previous
// one. With none installed the lines go to the diagnostic log.
using DialogPrinter = std::function<void(const std::vector<std::wstring>& lines)>;
DialogPrinter setDialogPrinter(DialogPrinter printer);
void printDialogLines(const std::vector<std::wstring>& lines);

} // namespace tessarel::mfc
