/*
 * Edits the item list of a WindowState in place and keeps curSel on the same item as positions
 * shift. The functions touch only the record they are given and send no message. Text is compared
 * without regard to case, both for sorted placement and for searching.
 */
#include "ListItems.h"

#include "win32/Crt.h"

#include <cwchar>

namespace tessarel::mfc::detail {
namespace {

bool startsWithNoCase(const CString& text, LPCTSTR prefix)
{
    size_t length = std::wcslen(prefix);
    if (static_cast<size_t>(text.GetLength()) < length)
        return false;
    return _wcsicmp(CString(text.GetString(), static_cast<int>(length)), prefix) == 0;
}

} // namespace

bool validIndex(const WindowState& record, int index)
{
    return index >= 0 && index < static_cast<int>(record.items.size());
}

int addItem(WindowState& record, LPCTSTR text, bool sorted)
{
    CString value = text ? text : L"";
    size_t at = record.items.size();
    if (sorted) {
        // Steps past items that are equal or less, so a duplicate lands after its twin: adding "b"
        // to a, B, c gives index 2.
        at = 0;
        while (at < record.items.size() && _wcsicmp(record.items[at].text, value) <= 0)
            ++at;
    }
    record.items.insert(record.items.begin() + static_cast<std::ptrdiff_t>(at), ListItem{value, 0});
    // With curSel 2, an insert at 1 makes it 3. No selection is -1, below every index, so it stays
    // -1.
    if (record.curSel >= static_cast<int>(at))
        ++record.curSel;
    return static_cast<int>(at);
}

int insertItem(WindowState& record, int index, LPCTSTR text)
{
    if (index == -1)
        index = static_cast<int>(record.items.size());
    // An index equal to the size is accepted here and appends, though validIndex refuses it.
    if (index < 0 || index > static_cast<int>(record.items.size()))
        return -1;
    record.items.insert(record.items.begin() + index, ListItem{text ? text : L"", 0});
    if (record.curSel >= index)
        ++record.curSel;
    return index;
}

int deleteItem(WindowState& record, int index)
{
    if (!validIndex(record, index))
        return -1;
    record.items.erase(record.items.begin() + index);
    if (record.curSel == index)
        record.curSel = -1;
    else if (record.curSel > index)
        --record.curSel;
    return static_cast<int>(record.items.size());
}

int findItem(const WindowState& record, int startAfter, LPCTSTR text, bool exact)
{
    int count = static_cast<int>(record.items.size());
    if (!text || count == 0)
        return -1;
    // With four items and startAfter 2 the order is 3, 0, 1, 2, so the item at startAfter is tried
    // last.
    int start = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        int i = (start + n) % count;
        const CString& item = record.items[i].text;
        if (exact ? _wcsicmp(item, text) == 0 : startsWithNoCase(item, text))
            return i;
    }
    return -1;
}

} // namespace tessarel::mfc::detail
