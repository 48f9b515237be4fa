#pragma once
// The suite's rebar diagram view (window class "CVectorView"): shows one section drawing, a
// vector document read from a file's bytes. Headless, the view keeps the bytes as read and
// whether it was zoomed to the whole drawing since.
#include <string>

#include "mfc/CWnd.h"

class CMemFile;

class CVectorView : public CWnd {
    DECLARE_DYNAMIC(CVectorView)

public:
    // Drops the document shown (and the zoom).
    void ResetDocument();
    // Reads the whole file from its start as the view's document; FALSE, document dropped,
    // for an empty file.
    BOOL LoadFile(CMemFile& file);
    void ZoomAll();

    const std::string& GetDocument() const { return m_document; }
    bool IsZoomedAll() const { return m_zoomedAll; }

private:
    std::string m_document;
    bool m_zoomedAll = false;
};
