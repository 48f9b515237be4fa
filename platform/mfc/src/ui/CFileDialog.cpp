#include "mfc/CFileDialog.h"

#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"

IMPLEMENT_DYNAMIC(CFileDialog, CObject)

namespace tessarel::mfc {

std::vector<FileDialogRecord>& fileDialogLog()
{
    static std::vector<FileDialogRecord> log;
    return log;
}

} // namespace tessarel::mfc

namespace {

int lastSeparator(const CString& path)
{
    return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

bool isAbsolute(const CString& path)
{
    return path.Left(1) == L"/" || path.Left(1) == L"\\" || (path.GetLength() >= 2 && path[1] == L':');
}

} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd* parent, DWORD, BOOL)
    : m_bOpenFileDialog(openFileDialog), m_defaultExtension(defaultExtension ? defaultExtension : L""),
      m_filter(filter ? filter : L""), m_fileName(fileName ? fileName : L"")
{
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_ofn.Flags = flags;
    m_ofn.lpstrFilter = m_filter;
    m_ofn.lpstrDefExt = m_defaultExtension;
}

INT_PTR CFileDialog::DoModal()
{
    tessarel::mfc::FileDialogRecord record{m_bOpenFileDialog != FALSE, m_filter.GetString(),
                                           m_defaultExtension.GetString(),
                                           m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : L"", m_ofn.Flags, IDCANCEL,
                                           L""};
    auto& queue = tessarel::script::InputQueue::instance();
    std::optional<tessarel::script::Line> line = queue.next();
    m_path.Empty();
    if (line && line->text != L"<cancel>" && line->text != L"<esc>") {
        if (!line->text.empty() && line->text.front() == L'<') {
            queue.fail(*line, "expected a file path");
        } else if (line->text.empty()) {
            queue.fail(*line, "expected a file path");
        } else {
            CString path = line->text.c_str();
            if (!isAbsolute(path) && !record.initialFolder.empty()) {
                CString folder = record.initialFolder.c_str();
                wchar_t separator = folder.Find(L'/') >= 0 ? L'/' : L'\\';
                if (folder.Right(1) != CString(separator))
                    folder += separator;
                path = folder + path;
            }
            CString name = path.Mid(lastSeparator(path) + 1);
            if (name.Find(L'.') < 0 && !m_defaultExtension.IsEmpty())
                path += (m_defaultExtension.Left(1) == L"." ? L"" : L".") + m_defaultExtension;
            m_path = path;
            record.answer = IDOK;
            record.path = m_path.GetString();
        }
    }
    tessarel::mfc::fileDialogLog().push_back(record);
    return record.answer;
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

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const
{
    int separator = lastSeparator(m_path);
    return separator < 0 ? CString() : m_path.Left(separator);
}
