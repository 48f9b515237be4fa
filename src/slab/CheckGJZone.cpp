/*
 * Follows the cursor in one document and moves the highlight and zone display from bar to bar. The
 * constructor hooks the monitor into the document's input points and its record, and the
 * destructor undoes both. Between them monitorInputPoint compares the entity under the cursor with
 * m_highlighted and calls ShowZone only on a change. The stored document pointer is checked
 * against the open documents before it is used.
 */
#include "slab/CheckGJZone.h"

#include <memory>

#include "cad/AcApDocManager.h"
#include "cad/AcEdInputPointManager.h"
#include "common/DocData.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvAcDbOpenAction.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"

namespace {

bool IsOpen(const AcApDocument* document)
{
    AcApDocManager* manager = acDocManagerPtr();
    if (!manager || !document)
        return false;
    std::unique_ptr<AcApDocumentIterator> it(manager->newAcApDocumentIterator());
    for (; !it->done(); it->step())
        if (it->document() == document)
            return true;
    return false;
}

bool IsBanJin(AcDbObjectId id)
{
    const AcRxClass* cls = id.isValid() ? id.objectClass() : nullptr;
    return cls && cls->isDerivedFrom(CKvAcBanJin::desc());
}

} // namespace

void DeleteCheckGJZone(CCheckGJZone* monitor)
{
    delete monitor;
}

CCheckGJZone::CCheckGJZone(bool add, AcApDocument* document)
{
    // m_pRecord stays null on this path, which tells the destructor that there is nothing to undo.
    if (!add || !document)
        return;
    m_pDocument = document;
    document->inputPointManager()->addPointMonitor(this);
    m_pRecord = &theDocDataManager.GetDocData(document);
    m_pRecord->m_pCheckGJZone = this;
}

CCheckGJZone::~CCheckGJZone()
{
    if (!m_pRecord)
        return;
    // The record may name another monitor by now; that reference is left alone.
    if (m_pRecord->m_pCheckGJZone == this)
        m_pRecord->m_pCheckGJZone = nullptr;
    if (IsOpen(m_pDocument)) {
        m_pDocument->inputPointManager()->removePointMonitor(this);
        // The zone display is filed with the bar: it must not outlast the view.
        if (IsBanJin(m_highlighted) && !m_highlighted.isErased())
            ShowZone(m_highlighted, false);
    }
}

CCheckGJZone* CCheckGJZone::ActiveOf(AcApDocument* document)
{
    return IsOpen(document) ? theDocDataManager.GetDocData(document).m_pCheckGJZone : nullptr;
}

void CCheckGJZone::ShowZone(AcDbObjectId bar, bool show)
{
    if (show)
        SLPubFun::HighLightGJ(bar);
    else
        SLPubFun::UnHighLightGJ(bar);
    TKvAcDbOpenAcTion<CKvAcSteelBarEnt> open;
    CKvAcSteelBarEnt* ent = nullptr;
    if (open.Open(ent, bar, AcDb::kForWrite, false, L".\\CheckGJZone", __LINE__) != Acad::eOk)
        return;
    const int state = ent->GetShowState();
    // Only the kShowZone bit changes, so the bar's other show flags survive.
    ent->SetShowState(show ? state | CKvAcSteelBarEnt::kShowZone : state & ~CKvAcSteelBarEnt::kShowZone);
}

Acad::ErrorStatus CCheckGJZone::monitorInputPoint(const AcEdInputPoint& input, AcEdInputPointMonitorResult&)
{
    if (!input.pointComputed())
        return Acad::eOk;
    AcDbObjectId candidate;
    for (const AcDbObjectId& id : input.pickedEntities()) {
        CKvAcDbOpenAction open;
        AcDbEntity* ent = nullptr;
        if (open.OpenEntity(ent, id, AcDb::kForRead, false, L".\\CheckGJZone", __LINE__) == Acad::eOk) {
            // The first entity that opens decides, even when it is no slab bar; the highlight then
            // ends below.
            candidate = id;
            break;
        }
    }
    // An erased bar is forgotten without ShowZone, which would have to open it for write.
    if (!m_highlighted.isValid() || m_highlighted.isErased())
        m_highlighted = AcDbObjectId();
    // A cursor resting on the same bar, or still on nothing, returns here without a lock or a
    // write.
    if (candidate == m_highlighted)
        return Acad::eOk;
    // Taken before ShowZone, which opens the bars for write.
    KvCls::cad::CDocLock lock;
    if (IsBanJin(m_highlighted))
        ShowZone(m_highlighted, false);
    m_highlighted = IsBanJin(candidate) ? candidate : AcDbObjectId();
    if (m_highlighted.isValid())
        ShowZone(m_highlighted, true);
    return Acad::eOk;
}
