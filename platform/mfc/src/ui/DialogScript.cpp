/*
 * Parses one script line in angle brackets into a verb with its control and value, or into an
 * error with a reason. It also holds the replaceable printer that receives the lines of a dialog's
 * description, with the diagnostic log as the fallback.
 */
#include "mfc/DialogScript.h"

#include "win32/DiagnosticLog.h"

namespace tessarel::mfc {
namespace {

// Splits off the next space-separated word; the view keeps the rest.
std::wstring_view word(std::wstring_view& rest)
{
    // Just one space is consumed, so two in a row make the next word empty, and the callers below
    // report that as a missing part.
    size_t end = rest.find(L' ');
    std::wstring_view first = rest.substr(0, end);
    rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 1);
    return first;
}

struct VerbName {
    const wchar_t* name;
    DialogLine::Verb verb;
};

constexpr VerbName kVerbs[] = {
    {L"set", DialogLine::Verb::Set},   {L"check", DialogLine::Verb::Check}, {L"choose", DialogLine::Verb::Choose},
    {L"cell", DialogLine::Verb::Cell}, {L"menu", DialogLine::Verb::Menu},   {L"press", DialogLine::Verb::Press},
    {L"print", DialogLine::Verb::Print},
};

DialogPrinter& printer()
{
    static DialogPrinter installed;
    return installed;
}

} // namespace

std::variant<DialogLine, DialogLineError> parseDialogLine(std::wstring_view line)
{
    // The length test comes first because front and back need a non-empty view and the size minus
    // 2 below must not wrap around.
    if (line.size() < 2 || line.front() != L'<' || line.back() != L'>')
        return DialogLineError{"expected a dialog line", true};
    std::wstring_view rest = line.substr(1, line.size() - 2);
    std::wstring_view verbName = word(rest);
    const VerbName* known = nullptr;
    for (const VerbName& v : kVerbs)
        if (verbName == v.name)
            known = &v;
    // The true flag marks the line as foreign, not a dialog line at all. The modal loop answers
    // that by naming what closes the dialog instead of giving this reason.
    if (!known)
        return DialogLineError{"expected a dialog line", true};

    DialogLine parsed;
    parsed.verb = known->verb;
    if (parsed.verb == DialogLine::Verb::Menu) {
        if (rest.empty())
            return DialogLineError{"<menu> needs an item"};
        parsed.value = rest;
        return parsed;
    }
    if (parsed.verb == DialogLine::Verb::Print) {
        if (!rest.empty())
            return DialogLineError{"<print> inside a dialog takes nothing after it"};
        return parsed;
    }
    parsed.control = word(rest);
    if (parsed.control.empty())
        return DialogLineError{"dialog line needs a control"};
    switch (parsed.verb) {
    case DialogLine::Verb::Press:
        if (!rest.empty())
            return DialogLineError{"<press> takes only a control"};
        break;
    case DialogLine::Verb::Check:
        if (rest != L"0" && rest != L"1")
            return DialogLineError{"<check> takes 0 or 1"};
        parsed.value = rest;
        break;
    // An empty rest is accepted here, unlike for the other verbs that need a value, so a set line
    // with just a control clears its text.
    case DialogLine::Verb::Set: parsed.value = rest; break;
    case DialogLine::Verb::Choose:
        if (rest.empty())
            return DialogLineError{"<choose> needs an index or a text"};
        parsed.value = rest;
        break;
    // For "cell 2 3 a b" the row is "2", the column "3" and the value "a b", since the value is
    // whatever remains, spaces included. An empty value passes.
    case DialogLine::Verb::Cell:
        parsed.row = word(rest);
        parsed.column = word(rest);
        if (parsed.row.empty() || parsed.column.empty())
            return DialogLineError{"<cell> needs a row and a column"};
        parsed.value = rest;
        break;
    case DialogLine::Verb::Menu:
    case DialogLine::Verb::Print: break;
    }
    return parsed;
}

DialogPrinter setDialogPrinter(DialogPrinter next)
{
    // The old printer is handed back so that a caller can reinstall it later.
    DialogPrinter previous = std::move(printer());
    printer() = std::move(next);
    return previous;
}

void printDialogLines(const std::vector<std::wstring>& lines)
{
    if (printer()) {
        printer()(lines);
        return;
    }
    for (const std::wstring& line : lines)
        diag::write(line);
}

} // namespace tessarel::mfc
