#pragma once
// An INI file read whole: its section names and every entry of a section, in file order.
#include "suite/base/IniFile.h"

class CParms;
class CStringArray;

namespace KvFile {

class CIniFileEx : public CIniFile {
public:
    using CIniFile::CIniFile;

    // The names as the file spells them; sections whose names differ only in letter case are
    // one section, named as first spelled.
    void GetSectionNames(CStringArray& names) const;
    // Appends the entries of the section (each key once, the first entry of a key) as text
    // parameters: name the key, value the value. FALSE when the file has no such section.
    BOOL GetSectionParms(LPCTSTR section, CParms& entries) const;
};

} // namespace KvFile
