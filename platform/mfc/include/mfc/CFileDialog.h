#pragma once
// File open and save dialogs, answered by the script: the next line is the chosen path (IDOK),
// or <cancel> / <esc> (IDCANCEL); a script at its end cancels. A relative path is taken in the
// initial folder, as a name typed into the dialog is; a default extension is added to a name
// without one. A line in angle brackets that is neither fails the script. A save dialog with
// OFN_OVERWRITEPROMPT asks before it picks an existing file (a message box the script answers);
// <no> leaves the dialog open for the next line.
#include "mfc/CString.h"
#include "mfc/CWnd.h"

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_EXPLORER 0x00080000

struct OPENFILENAMEW {
    DWORD lStructSize;
    HWND hwndOwner;
    LPCWSTR lpstrFilter;
    LPWSTR lpstrFile;
    DWORD nMaxFile;
    LPCWSTR lpstrInitialDir;
    LPCWSTR lpstrTitle;
    DWORD Flags;
    LPCWSTR lpstrDefExt;
};
using OPENFILENAME = OPENFILENAMEW;

class CFileDialog : public CObject {
    DECLARE_DYNAMIC(CFileDialog)

public:
    // The filter is MFC's: pairs of description and pattern separated by '|', ending with "||".
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                         CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);

    virtual INT_PTR DoModal();

    CString GetPathName() const { return m_path; }
    CString GetFileName() const;  // the name with its extension
    CString GetFileExt() const;   // without the dot
    CString GetFileTitle() const; // the name without its extension
    CString GetFolderPath() const;

    // The caller may set m_ofn.lpstrInitialDir, m_ofn.lpstrTitle and m_ofn.Flags before DoModal.
    OPENFILENAME m_ofn{};
    BOOL m_bOpenFileDialog;

private:
    // The typed name in the initial folder, with the default extension when it has none.
    CString chosenPath(const CString& typed, const CString& initialFolder) const;

    CString m_defaultExtension;
    CString m_filter;
    CString m_fileName;
    CString m_path;
};

namespace tessarel::mfc {

struct FileDialogRecord {
    bool open = false;
    std::wstring filter;
    std::wstring defaultExtension;
    std::wstring initialFolder;
    DWORD flags = 0;
    INT_PTR answer = 0;
    std::wstring path; // the chosen path, empty when cancelled
};

// Every file dialog shown since the log was last cleared, in order.
std::vector<FileDialogRecord>& fileDialogLog();

} // namespace tessarel::mfc
