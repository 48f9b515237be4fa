#pragma once
// The suite's shared user-interface functions: its message box and the diagnostic trace of a
// data set.
#include "win32/WinTypes.h"

class NDataModelDataSet;

namespace UIFunction {

// Shown, recorded and answered by the platform's message-box rule (the script); answers IDOK,
// IDCANCEL, IDYES or IDNO.
int KVMessageBox(LPCTSTR text, LPCTSTR caption = L"", UINT flags = 0);

// Writes the data set as an HTML table (a header row of field names, then one row per data-set
// row) to the file at path, in UTF-8. FALSE for a null set or a file that cannot be written.
BOOL TraceDataSet_HTML(const NDataModelDataSet* set, LPCTSTR path);

} // namespace UIFunction
