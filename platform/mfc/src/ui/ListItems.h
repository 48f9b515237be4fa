#pragma once
// The item list shared by combo boxes, list boxes and tab controls.
#include "WindowState.h"

namespace tessarel::mfc::detail {

// Answer the index of the new item, -1 for a bad index. Sorted lists place the item after the
// ones that compare equal or less (ignoring ASCII case), as Windows does.
int addItem(WindowState& record, LPCTSTR text, bool sorted);
int insertItem(WindowState& record, int index, LPCTSTR text);
// Answers the count left, -1 for a bad index. The selection follows its item.
int deleteItem(WindowState& record, int index);
// -1 when none; the search starts after startAfter and wraps round, as Windows searches.
int findItem(const WindowState& record, int startAfter, LPCTSTR text, bool exact);
bool validIndex(const WindowState& record, int index);

} // namespace tessarel::mfc::detail
