#pragma once
// An INI file held in memory: read once, asked and changed, written back on request. Values are
// found by the rules of the profile functions (GetPrivateProfileStringW and its kin).
#include "mfc/CString.h"

#include <memory>

namespace tessarel::ini {
class Document;
}

namespace KvFile {

class CIniFile {
public:
    CIniFile();
    explicit CIniFile(const CString& path);
    virtual ~CIniFile();
    CIniFile(const CIniFile&) = delete;
    CIniFile& operator=(const CIniFile&) = delete;

    // The file name may use '\' as the separator.
    void SetPath(const CString& path);
    CString GetPath() const { return path_; }

    // Replaces what is held by the file's content; a missing or unreadable file leaves nothing
    // held and answers FALSE.
    BOOL ReadFile();
    // Writes what is held to the file (created when missing); FALSE when it cannot be written.
    BOOL WriteFile() const;

    // A missing section or key gives the default. A number read from a value that does not
    // begin with one is 0; an empty value counts as missing.
    CString GetValue(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue = L"") const;
    int GetValueI(LPCTSTR section, LPCTSTR key, int defaultValue) const;
    double GetValueF(LPCTSTR section, LPCTSTR key, double defaultValue) const;
    // A number not 0 is true.
    bool GetValueB(LPCTSTR section, LPCTSTR key, bool defaultValue) const;

    // With create, a missing key (and its section) is added; without it only a key already
    // held is changed and a missing one answers FALSE. Nothing is written until WriteFile.
    BOOL SetValue(LPCTSTR section, LPCTSTR key, LPCTSTR value, BOOL create = TRUE);
    BOOL SetValueI(LPCTSTR section, LPCTSTR key, int value, BOOL create = TRUE);
    // Written as the shortest decimal text that reads back as the same number.
    BOOL SetValueF(LPCTSTR section, LPCTSTR key, double value, BOOL create = TRUE);

protected:
    const tessarel::ini::Document& document() const { return *document_; }

private:
    CString path_;
    std::unique_ptr<tessarel::ini::Document> document_;
};

} // namespace KvFile
