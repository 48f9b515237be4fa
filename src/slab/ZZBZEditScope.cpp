/*
 * Construction and destruction run the same pass over a copied id list, with flag 1 and then 0,
 * and each pass ends by queueing the whole list for regeneration.
 */
#include "slab/ZZBZEditScope.h"

#include "cad/AcDbRegen.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcSteelBarEnt.h"

CZZBZEditScope::CZZBZEditScope(const AcDbObjectIdArray& bars) : m_bars(bars) { SetEditing(1); }

CZZBZEditScope::~CZZBZEditScope() { SetEditing(0); }

void CZZBZEditScope::SetEditing(int flag) const
{
    for (int i = 0; i < m_bars.length(); ++i) {
        TKvAcDbOpenAcTion<CKvAcSteelBarEnt> open;
        CKvAcSteelBarEnt* bar = nullptr;
        // A bar that does not open is skipped, so the rest still get their flag.
        if (open.Open(bar, m_bars[i], AcDb::kForRead, false, L"ZZBZEditScope", __LINE__) != Acad::eOk)
            continue;
        if (CKvAcZZSteel::cast(bar) || CKvAcBanKBFJ::cast(bar))
            bar->SetEditing(flag);
    }
    acdbQueueForRegen(m_bars.asArrayPtr(), m_bars.length());
}
