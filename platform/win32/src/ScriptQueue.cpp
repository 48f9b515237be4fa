/*
 * Holds the script lines that answer the program's input, read from the front by next(). Lines
 * come from a file, a list or single pushes, and loading replaces what was there. A reader that
 * cannot use a line reports it with fail(), which stops the queue until clear() or a load.
 */
#include "win32/ScriptQueue.h"

#include "win32/Utf8.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessarel::script {
namespace {

bool isComment(const std::wstring& text)
{
    return !text.empty() && text.front() == L';';
}

} // namespace

InputQueue& InputQueue::instance()
{
    static InputQueue queue;
    return queue;
}

void InputQueue::load(const std::vector<Line>& lines)
{
    clear();
    for (const auto& line : lines)
        if (!isComment(line.text))
            lines_.push_back(line);
}

bool InputQueue::loadFile(const std::string& path)
{
    // Cleared before the file is tried, so a failed load leaves an empty queue, not the old
    // script.
    clear();
    // A folder opens as a stream on this system but reads as nothing.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return false;
    std::string_view bytes = text.view();
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3); // a byte-order mark is no part of the first line
    load(splitScript(fromUtf8(bytes), path));
    return true;
}

void InputQueue::push(std::wstring text)
{
    if (!isComment(text))
        lines_.push_back(Line{std::move(text), {}, 0});
}

void InputQueue::insertNext(const std::vector<Line>& lines)
{
    // Goes in before the next unread line: with front_ at 2, two new lines take places 2 and 3.
    // Comments are not dropped here, unlike in load and push.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(front_), lines.begin(), lines.end());
}

void InputQueue::clear()
{
    lines_.clear();
    front_ = 0;
    failure_.reset();
}

bool InputQueue::empty() const
{
    // After a failure the queue counts as empty even with lines left unread.
    return failure_ || front_ >= lines_.size();
}

const Line* InputQueue::peek() const
{
    return empty() ? nullptr : &lines_[front_];
}

std::optional<Line> InputQueue::next()
{
    if (empty())
        return std::nullopt;
    return lines_[front_++];
}

void InputQueue::fail(const Line& line, std::string reason)
{
    // The first failure is kept; later ones are ignored.
    if (!failure_)
        failure_ = Failure{line, std::move(reason)};
}

std::vector<Line> splitScript(const std::wstring& text, const std::string& source)
{
    std::vector<Line> lines;
    size_t start = 0;
    int number = 1;
    while (start <= text.size()) {
        size_t end = text.find(L'\n', start);
        bool last = end == std::wstring::npos;
        std::wstring line = text.substr(start, last ? std::wstring::npos : end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        // A closing newline adds no line: "a\n\nb\n" gives "a", "" and "b", numbered 1 to 3.
        if (last && line.empty())
            break;
        lines.push_back(Line{std::move(line), source, number++});
        if (last)
            break;
        start = end + 1;
    }
    return lines;
}

} // namespace tessarel::script
