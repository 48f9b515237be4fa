#pragma once
// MFC helpers of the suite.
#include "win32/WinTypes.h"

class CString;
class CStringArray;
class CWnd;

namespace KvMfc::Fun {

// The size in pixels of the text in the window's font: answers the width, fills the height.
// The headless windows have no font; the cell sizes in the source stand for the program's one.
int GetStringWith_Height(CWnd* window, const CString& text, int& height);
// The value with exactly that many decimals, rounded ("%.*f"): (250.4, 0) gives "250".
CString DoubleToString(double value, int decimals);

// The pieces of the text between the separators, empty ones included, into parts (emptied
// first); an empty text gives none. Answers their number.
int SplitCString(const CString& text, CStringArray& parts, const CString& separator);

// Writes key=value into the section of the INI file at path (created as needed); FALSE when the
// file cannot be written.
BOOL WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& path);

// The folder that holds the suite's system folder, without a closing separator: the suite's
// files are named by appending "\sysdata\<file>". The system folder is installed as "sysdata",
// so this is its parent.
CString GetSysDataPath();

// Writes the text to the file (UTF-8, '\' separating the folders), replacing what was there;
// FALSE when it could not be written whole.
BOOL SaveFileContent(const CString& path, const CString& text);

} // namespace KvMfc::Fun
