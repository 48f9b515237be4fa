/*
 * Answers a file dialog from the lines of the script queue instead of showing a window. DoModal
 * reads lines until one gives a usable path or ends the dialog, lets chosenPath complete the typed
 * name, and logs the outcome. The chosen path stays in m_path, from which the getters cut their
 * parts, so they give empty strings until DoModal has ended with IDOK.
 */
#include "mfc/CFileDialog.h"

#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <filesystem>

IMPLEMENT_DYNAMIC(CFileDialog, CObject)

namespace tessarel::mfc {

// The log grows by one record for each DoModal call, cancelled ones included.
std::vector<FileDialogRecord>& fileDialogLog()
{
    static std::vector<FileDialogRecord> log;
    return log;
}

} // namespace tessarel::mfc

namespace {

// Either kind of slash counts. The answer is -1 when there is none, so callers can add 1 and get
// the start of the file name in both cases.
int lastSeparator(const CString& path)
{
    return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

bool isAbsolute(const CString& path)
{
    // A leading slash of either kind counts, and so does a colon in second place, as in "C:\data".
    return path.Left(1) == L"/" || path.Left(1) == L"\\" || (path.GetLength() >= 2 && path[1] == L':');
}

bool fileExists(const CString& path)
{
    std::wstring name = path.GetString();
    // Backslashes become slashes so that std::filesystem splits the path on platforms where a
    // backslash is an ordinary character.
    std::replace(name.begin(), name.end(), L'\\', L'/');
    std::error_code error;
    // With the error_code overload a missing or unreadable path gives false instead of an
    // exception.
    return std::filesystem::is_regular_file(std::filesystem::path(tessarel::toUtf8(name)), error);
}

// The system's question before a chosen file is replaced; true for Yes.
bool confirmReplace(const CString& path)
{
    CString text = path.Mid(lastSeparator(path) + 1) + L" 已存在。\r\n要替换它吗?";
    return tessarel::win32::showMessageBox("CFileDialog", text, L"另存为", MB_YESNO | MB_ICONWARNING) == IDYES;
}

} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd* parent, DWORD, BOOL)
    : m_bOpenFileDialog(openFileDialog), m_defaultExtension(defaultExtension ? defaultExtension : L""),
      m_filter(filter ? filter : L""), m_fileName(fileName ? fileName : L"")
{
    // The structure points into the strings of this object, so m_filter and m_defaultExtension
    // must stay unchanged while it is in use. Callers may still set the flags and initial folder
    // in m_ofn before DoModal, which reads them there.
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_ofn.Flags = flags;
    m_ofn.lpstrFilter = m_filter;
    m_ofn.lpstrDefExt = m_defaultExtension;
}

INT_PTR CFileDialog::DoModal()
{
    // The record starts as a cancelled dialog; only an accepted path changes the answer to IDOK.
    // An exhausted queue therefore counts as a cancel.
    tessarel::mfc::FileDialogRecord record{m_bOpenFileDialog != FALSE, m_filter.GetString(),
                                           m_defaultExtension.GetString(),
                                           m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : L"", m_ofn.Flags, IDCANCEL,
                                           L""};
    auto& queue = tessarel::script::InputQueue::instance();
    // Emptied first, so that a cancelled second run doesn't leave the path of the first.
    m_path.Empty();
    // A person who declines to replace an existing file stays in the dialog and picks again.
    for (std::optional<tessarel::script::Line> line = queue.next(); line; line = queue.next()) {
        if (line->text == L"<cancel>" || line->text == L"<esc>")
            break;
        // An empty line or another command in angle brackets can't be a path. It is reported as a
        // script failure and the dialog ends as cancelled.
        if (line->text.empty() || line->text.front() == L'<') {
            queue.fail(*line, "expected a file path");
            break;
        }
        CString path = chosenPath(line->text.c_str(), record.initialFolder.c_str());
        // The question is put only when saving, with OFN_OVERWRITEPROMPT set and the file present.
        // A No moves on to the next line of the queue.
        if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && fileExists(path) &&
            !confirmReplace(path))
            continue;
        m_path = path;
        record.answer = IDOK;
        record.path = m_path.GetString();
        break;
    }
    tessarel::mfc::fileDialogLog().push_back(record);
    return record.answer;
}

// Puts the initial folder before a relative name and adds the default extension to a name without
// a dot. With "plan" typed, folder "C:\data" and extension "txt", the result is
// "C:\data\plan.txt"; "plan.v2" would keep its own ending.
CString CFileDialog::chosenPath(const CString& typed, const CString& initialFolder) const
{
    CString path = typed;
    if (!isAbsolute(path) && !initialFolder.IsEmpty()) {
        CString folder = initialFolder;
        // The joining separator follows the style of the folder: a slash if it contains one,
        // otherwise a backslash.
        wchar_t separator = folder.Find(L'/') >= 0 ? L'/' : L'\\';
        if (folder.Right(1) != CString(separator))
            folder += separator;
        path = folder + path;
    }
    // Only the last part is searched for a dot, so a dot in a folder name doesn't suppress the
    // extension.
    CString name = path.Mid(lastSeparator(path) + 1);
    // The default extension may be given with or without its dot; one is added only when it is
    // lacking.
    if (name.Find(L'.') < 0 && !m_defaultExtension.IsEmpty())
        path += (m_defaultExtension.Left(1) == L"." ? L"" : L".") + m_defaultExtension;
    return path;
}

CString CFileDialog::GetFileName() const
{
    return m_path.Mid(lastSeparator(m_path) + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind(L'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

// The last dot decides here and in GetFileExt: "plan.v2.txt" has the title "plan.v2" and the
// extension "txt".
CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Left(dot);
}

// The separator itself is left out, and a path without one gives an empty string.
CString CFileDialog::GetFolderPath() const
{
    int separator = lastSeparator(m_path);
    return separator < 0 ? CString() : m_path.Left(separator);
}
