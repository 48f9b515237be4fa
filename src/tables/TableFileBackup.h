#pragma once
// A table file that did not load is kept beside itself before a save replaces it.
class CString;

// Copies the file to the same name with ".bak" added, through the project's write step; false
// (with a diagnostic line) when it could not be kept.
bool KeepTableFileAsBak(const CString& path);
