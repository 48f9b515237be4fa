#pragma once
// Conversions between the platform's CString and the database layer's wide text.
#include <string>

#include "mfc/CString.h"

namespace tessarel::suite {

class ProjectDb;

inline std::wstring wide(const CString& text) { return text.GetString(); }
inline CString cstring(const std::wstring& text) { return CString(text.c_str()); }

// The open project, or null: every module-facing class answers "unknown" without one.
ProjectDb* project();

} // namespace tessarel::suite
