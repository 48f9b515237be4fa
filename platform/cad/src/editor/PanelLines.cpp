#include "editor/PanelLines.h"

#include "cad/AcedCommandLine.h"
#include "mfc/CDialog.h"
#include "mfc/ModelessDialogScript.h"
#include "win32/Utf8.h"

#include <cwctype>
#include <optional>

namespace tessarel::cad::prompt {
namespace {

// The dialog id at the front of the tag's arguments; the rest after one blank.
std::optional<UINT> dialogId(std::wstring_view& rest)
{
    size_t end = 0;
    while (end < rest.size() && std::iswdigit(rest[end]))
        ++end;
    if (end == 0 || end > 9 || (end < rest.size() && rest[end] != L' '))
        return std::nullopt;
    const UINT id = static_cast<UINT>(std::stoul(std::wstring(rest.substr(0, end))));
    rest = end < rest.size() ? rest.substr(end + 1) : std::wstring_view();
    return id;
}

bool tagged(std::wstring_view text, std::wstring_view open, std::wstring_view& rest)
{
    if (text.size() <= open.size() + 1 || text.substr(0, open.size()) != open || text.back() != L'>')
        return false;
    rest = text.substr(open.size(), text.size() - open.size() - 1);
    return true;
}

CDialog* shownPanel(const script::Line& line, std::wstring_view& rest)
{
    auto& queue = script::InputQueue::instance();
    const std::optional<UINT> id = dialogId(rest);
    if (!id) {
        queue.fail(line, "expected a dialog id");
        return nullptr;
    }
    CDialog* dialog = mfc::findShownModelessDialog(*id);
    if (!dialog)
        queue.fail(line, "no panel " + std::to_string(*id) + " shows");
    return dialog;
}

} // namespace

bool takePanelLine(const script::Line& line)
{
    std::wstring_view rest;
    if (tagged(line.text, L"<print ", rest)) {
        if (CDialog* dialog = shownPanel(line, rest)) {
            if (!rest.empty()) {
                script::InputQueue::instance().fail(line, "<print> takes only a dialog id");
                return true;
            }
            for (const std::wstring& shown : mfc::describeShownDialog(*dialog))
                writeCommandLine(L"\n" + shown);
        }
        return true;
    }
    if (tagged(line.text, L"<panel ", rest)) {
        if (CDialog* dialog = shownPanel(line, rest)) {
            const std::string why = mfc::applyModelessDialogLine(*dialog, L"<" + std::wstring(rest) + L">");
            if (!why.empty())
                script::InputQueue::instance().fail(line, why);
        }
        return true;
    }
    return false;
}

} // namespace tessarel::cad::prompt
