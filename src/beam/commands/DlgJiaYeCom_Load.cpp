// The haunch dialog's beams: the haunch of a single beam loaded into the shared values, and the
// type of a beam's first haunch.
#include "beam/commands/DlgJiaYeCom.h"

#include "beam/commands/DlgJiaYeComShared.h"
#include "beam/commands/JiaYeCommParms.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvMfcFun.h"
#include "suite/entities/KvAcLiang.h"

namespace {

constexpr const wchar_t* kSource = L"DlgJiaYeCom";

// Deletes the records that ReadRecords handed out; whoever received them must call this once.
void FreeRecords(KvArray<CJiaYeCommByZhu*>& records)
{
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    records.RemoveAll();
}

// The beam's haunch records; false when it does not open as a beam.
bool ReadRecords(AcDbObjectId beam, KvArray<CJiaYeCommByZhu*>& records)
{
    // The beam pointer stays inside this function. Callers get only the records, which they have
    // to free.
    TKvAcDbOpenAcTion<CKvAcLiang> open;
    CKvAcLiang* liang = nullptr;
    if (open.Open(liang, beam, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    liang->GetJYRecord(records);
    return true;
}

} // namespace

void CDlgJiaYeCom::InitByLiang(const AcArray<AcDbObjectId>& ids, const AcGePoint3d& pt)
{
    m_arrLiangIds = ids;
    m_ptClick = pt;
    // An empty list leaves m_bSingleLiang at its former value and returns just below without
    // loading anything.
    if (ids.length() > 1)
        m_bSingleLiang = 0;
    if (ids.length() != 1)
        return;
    KvArray<CJiaYeCommByZhu*> records;
    if (!ReadRecords(ids[0], records))
        return;
    JiaYeComShared& shared = TheJiaYeComShared();
    // The loop does not stop at the first hit: each record with parameters overwrites the values
    // of the one before, so the last such record decides what the dialog shows.
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        CArray<CJiaYeCommParm*> parms;
        records[i]->GetJiaYeCommAry(parms);
        if (!parms.IsEmpty()) {
            // This reference points into parms and is dead once FreeJiaYeCommParms has run at the
            // end of the pass.
            const CJiaYeCommParm& first = *parms[0];
            const int mark = first.GetJiaYeCommMark();
            m_bHasJiaYe = 1;
            // Marks 1 and 2 are vertical and fill only width and height; length and bars keep the
            // values last used. Marks 3 to 6 are horizontal and fill all of them.
            if (mark == 1 || mark == 2) {
                shared.type = 0;
                shared.verticalWidth = KvMfc::Fun::DoubleToString(first.GetJiaYeCommW(), 0);
                shared.verticalHeight = KvMfc::Fun::DoubleToString(first.GetJiaYeCommH(), 0);
            } else if (mark >= 3 && mark <= 6) {
                shared.type = 1;
                shared.length = KvMfc::Fun::DoubleToString(first.GetJiaYeCommL(), 0);
                shared.horizontalWidth = KvMfc::Fun::DoubleToString(first.GetJiaYeCommW(), 0);
                shared.horizontalHeight = KvMfc::Fun::DoubleToString(first.GetJiaYeCommH(), 0);
                shared.bars = first.GetJiaYeGJ();
            } else {
                // An unknown mark takes back the flag set above, and the shared values stay as
                // they were.
                m_bHasJiaYe = 0;
            }
        }
        FreeJiaYeCommParms(parms);
    }
    FreeRecords(records);
}

int CDlgJiaYeCom::GetLiangJiaYeType(AcDbObjectId beam)
{
    KvArray<CJiaYeCommByZhu*> records;
    if (!ReadRecords(beam, records))
        return -1;
    int type = -1;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        CArray<CJiaYeCommParm*> parms;
        records[i]->GetJiaYeCommAry(parms);
        // Remembered before the list is freed, since FreeJiaYeCommParms empties it and the test
        // for leaving the loop comes after that.
        const bool any = !parms.IsEmpty();
        if (any) {
            // Mark 2 gives 0, mark 5 gives 1 and mark 7 gives -1. In all three cases the search
            // ends, because the record had parameters.
            const int mark = parms[0]->GetJiaYeCommMark();
            // Marks 5 and 6 are the horizontal haunches of the left side.
            type = mark == 1 || mark == 2 ? 0 : mark >= 3 && mark <= 6 ? 1 : -1;
        }
        FreeJiaYeCommParms(parms);
        if (any)
            break;
    }
    FreeRecords(records);
    return type;
}
