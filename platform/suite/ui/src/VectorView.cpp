#include "suite/ui/VectorView.h"

#include "mfc/CMemFile.h"

IMPLEMENT_DYNAMIC(CVectorView, CWnd)

void CVectorView::ResetDocument()
{
    m_document.clear();
    m_zoomedAll = false;
}

BOOL CVectorView::LoadFile(CMemFile& file)
{
    ResetDocument();
    const ULONGLONG length = file.GetLength();
    if (length == 0)
        return FALSE;
    m_document.resize(static_cast<std::size_t>(length));
    file.Seek(0, CFile::begin);
    file.Read(m_document.data(), static_cast<UINT>(length));
    return TRUE;
}

void CVectorView::ZoomAll()
{
    m_zoomedAll = !m_document.empty();
}
