#pragma once
// The slab-bar zone cursor monitor: highlights the slab bar under the cursor and shows its
// zone. The per-document record owns at most one; the monitor sets and clears the record's
// reference to it.
#include "cad/AcDbObjectId.h"
#include "cad/AcEdInputPointMonitor.h"

class AcApDocument;
class CDocData;

class CCheckGJZone : public AcEdInputPointMonitor {
public:
    // With add set, watches the document's input points and becomes its record's monitor;
    // otherwise does nothing.
    CCheckGJZone(bool add, AcApDocument* document);
    ~CCheckGJZone() override;
    CCheckGJZone(const CCheckGJZone&) = delete;
    CCheckGJZone& operator=(const CCheckGJZone&) = delete;

    Acad::ErrorStatus monitorInputPoint(const AcEdInputPoint& input, AcEdInputPointMonitorResult& output) override;

    // The monitor of the document while the document is open; null otherwise. The document
    // is only compared, never used, so a closed one is safe to ask about.
    static CCheckGJZone* ActiveOf(AcApDocument* document);
    AcDbObjectId GetHighlighted() const { return m_highlighted; }

private:
    // Highlights the bar and shows its zone (show), or ends both.
    static void ShowZone(AcDbObjectId bar, bool show);

    AcApDocument* m_pDocument = nullptr;
    CDocData* m_pRecord = nullptr;
    AcDbObjectId m_highlighted;
};
