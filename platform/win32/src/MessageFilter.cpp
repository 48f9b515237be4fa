/*
 * Offers each pumped message to the installed filters in the order they were added. The first
 * filter that returns true ends the matter and pumpMessage answers true; otherwise the message is
 * sent to its window, if it has one, and the answer is false.
 */
#include "win32/MessageFilter.h"

#include "win32/Window.h"

#include <algorithm>
#include <vector>

namespace tessarel::win32 {
namespace {

std::vector<MessageFilter>& filters()
{
    static std::vector<MessageFilter> installed;
    return installed;
}

} // namespace

bool addMessageFilter(MessageFilter filter)
{
    if (!filter || hasMessageFilter(filter))
        return false;
    filters().push_back(filter);
    return true;
}

bool removeMessageFilter(MessageFilter filter)
{
    auto& list = filters();
    auto it = std::find(list.begin(), list.end(), filter);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

bool hasMessageFilter(MessageFilter filter)
{
    const auto& list = filters();
    return std::find(list.begin(), list.end(), filter) != list.end();
}

bool pumpMessage(MSG message)
{
    // Iterates over a copy, since a filter may add or remove filters while it runs; such changes
    // count from the next message.
    const std::vector<MessageFilter> offered = filters();
    for (MessageFilter filter : offered)
        if (filter(&message))
            return true;
    if (message.hwnd)
        SendMessageW(message.hwnd, message.message, message.wParam, message.lParam);
    return false;
}

} // namespace tessarel::win32
