#include "editor/PromptLine.h"

#include "editor/PanelLines.h"

#include "cad/AcedCommandLine.h"
#include "cad/AdsDefs.h"
#include "win32/Utf8.h"

#include <cwctype>

namespace tessarel::cad::prompt {
namespace {

InitGet& pendingInitGet()
{
    static InitGet init;
    return init;
}

std::wstring& keywordSlot()
{
    static std::wstring keyword;
    return keyword;
}

std::vector<std::wstring> splitBlanks(const std::wstring& text)
{
    std::vector<std::wstring> words;
    std::wstring word;
    for (wchar_t c : text) {
        if (std::iswspace(c)) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else
            word += c;
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// The part of a keyword that must be typed: its leading capitals (the whole word when it has none).
size_t requiredLength(const std::wstring& keyword)
{
    size_t n = 0;
    while (n < keyword.size() && !std::iswlower(keyword[n]))
        ++n;
    return n == 0 ? keyword.size() : n;
}

bool matchesKeyword(const std::wstring& typed, const std::wstring& keyword)
{
    if (typed.empty() || typed.size() > keyword.size() || typed.size() < requiredLength(keyword))
        return false;
    for (size_t i = 0; i < typed.size(); ++i)
        if (std::towupper(typed[i]) != std::towupper(keyword[i]))
            return false;
    return true;
}

std::optional<std::wstring> matchKeyword(const std::wstring& typed, const InitGet& init)
{
    std::wstring text = typed;
    bool global = !text.empty() && text.front() == L'_';
    if (global)
        text.erase(0, 1);
    const auto& names = global ? init.global : init.local;
    for (size_t i = 0; i < names.size(); ++i)
        if (matchesKeyword(text, names[i]))
            return init.global[i];
    return std::nullopt;
}

} // namespace

void setInitGet(int flags, const wchar_t* keywords)
{
    InitGet init;
    init.flags = flags;
    bool global = false;
    for (auto& word : splitBlanks(keywords ? keywords : L"")) {
        if (word.front() == L'_') {
            global = true;
            word.erase(0, 1);
            if (word.empty())
                continue;
        }
        (global ? init.global : init.local).push_back(word);
    }
    // Without a global list, the global names are the local ones.
    if (init.global.size() != init.local.size())
        init.global = init.local;
    pendingInitGet() = init;
}

InitGet takeInitGet()
{
    InitGet init = pendingInitGet();
    pendingInitGet() = InitGet{};
    return init;
}

Taken take(const wchar_t* promptText, const InitGet& init)
{
    if (promptText)
        writeCommandLine(promptText);
    Taken taken;
    auto& queue = script::InputQueue::instance();
    std::optional<script::Line> line = queue.next();
    // Lines for the shown panels act between two answers, as a person works in a panel while
    // the prompt waits.
    while (line && takePanelLine(*line))
        line = queue.next();
    if (!line)
        return taken;
    taken.source = *line;
    taken.line = parseScriptLine(line->text);
    if (taken.line.kind == ScriptLineKind::Escape)
        return taken;
    taken.result = Take::Line;
    if (taken.line.kind == ScriptLineKind::Text)
        taken.keyword = matchKeyword(taken.line.text, init);
    return taken;
}

int fail(const Taken& taken, const std::string& reason)
{
    // The queue keeps the failure; whoever runs the script reports it, once.
    script::InputQueue::instance().fail(taken.source, reason);
    return RTCAN;
}

void setLastKeyword(std::wstring keyword)
{
    keywordSlot() = std::move(keyword);
}

const std::wstring& lastKeyword()
{
    return keywordSlot();
}

bool copyOut(const std::wstring& text, wchar_t* buffer, size_t bufferLength)
{
    if (!buffer || text.size() + 1 > bufferLength)
        return false;
    text.copy(buffer, text.size());
    buffer[text.size()] = 0;
    return true;
}

} // namespace tessarel::cad::prompt
