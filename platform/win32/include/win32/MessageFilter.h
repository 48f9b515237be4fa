#pragma once
// The message filter hook and the message pump. Filters see every message the pump takes, in the
// order they were added, before its window does; a filter answering true swallows the message.
#include "win32/Messages.h"

namespace tessarel::win32 {

using MessageFilter = bool (*)(MSG* message);

// false when the filter is already there (it is not added twice) or null.
bool addMessageFilter(MessageFilter filter);
// false when the filter was not there.
bool removeMessageFilter(MessageFilter filter);
bool hasMessageFilter(MessageFilter filter);

// Offers the message to every filter in order until one swallows it, and answers true then;
// otherwise sends it to its window (when it names one) and answers false. A filter may add or
// remove filters; the change counts from the next message on.
bool pumpMessage(MSG message);

} // namespace tessarel::win32
