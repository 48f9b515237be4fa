// Trimming the haunch records a beam piece carries to the columns it touches.
#include <vector>

#include "beam/logic/LiangLogic.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/SLPubFun.h"

namespace {

// Drops from a beam's haunch records the haunches that no longer fit how each column meets the
// beam. A first pass, open for read, gives each record a code through keepCode; a second, open for
// write, filters the records by those codes. Codes and records are matched by position alone, so
// both reads must return the records in the same order.
constexpr const wchar_t* kSource = L"LiangLogic";

// What a piece keeps of a column's haunches: 0 nothing, 1 the column stands at its start (the
// odd marks go), 2 at its end (the even marks go), 3 across it (all stay).
int keepCode(AcDbDatabase* db, const AcDbHandle& column, const CGeBorder (&lines)[3])
{
    AcDbObjectId id;
    // A handle that leads to no object, or to something other than a CKvAcPole, gives 0, and the
    // record then loses all its haunches.
    if (!KvFun::cad::Handle2Id(column, id, db) || !KvFun::ent::IsKindOf(id, CKvAcPole::desc()))
        return 0;
    CGeArea outline;
    if (!SLPubFun::GetBound(id, outline))
        return 0;
    // The axis is tried first, then the two side lines. The first line the outline touches
    // decides, and more than two hits end the search with 0.
    for (const CGeBorder& line : lines) {
        int count = 0;
        AcGePoint3dArray pts;
        outline.IntersectWith(line, count, pts, 1.0);
        if (pts.length() == 2)
            return 3;
        if (pts.length() == 1)
            return line.GetClosestSide(pts[0]);
        if (!pts.isEmpty())
            return 0;
    }
    return 0;
}

} // namespace

void CLiangLogic::AdjustJiaYeInfo(AcDbObjectId liangId) const
{
    std::vector<int> codes;
    {
        // This block closes the read access before the beam is opened again for write.
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* liang = nullptr;
        if (open.Open(liang, liangId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return;
        KvArray<CJiaYeCommByZhu*> records;
        liang->GetJYRecord(records);
        // Most pieces carry no haunch: their lines are not worked out.
        if (records.GetSize() == 0)
            return;
        AcDbDatabase* db = liang->database();
        const CGeBorder axis = liang->GetBorder();
        const AcGeVector3d left = axis.GetLeftVector();
        CGeBorder lines[3] = {axis, axis, axis};
        // With a left width of 100 and a width of 300, the side lines lie at 100 and -200 from the
        // axis, the negative one to the right.
        lines[1].MoveByZoom(left, liang->GetLeftWidth());
        lines[2].MoveByZoom(left, liang->GetLeftWidth() - liang->GetWidth());
        for (INT_PTR i = 0; i < records.GetSize(); ++i) {
            codes.push_back(keepCode(db, records[i]->GetZhuHandle(), lines));
            delete records[i];
        }
    }
    if (codes.empty())
        return;

    TKvAcDbOpenAcTion<CKvAcLiang> open;
    CKvAcLiang* liang = nullptr;
    if (open.Open(liang, liangId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    KvArray<CJiaYeCommByZhu*> records;
    liang->GetJYRecord(records);
    // Runs backwards so that removing a record does not shift those still to come away from their
    // codes.
    for (INT_PTR i = records.GetSize() - 1; i >= 0; --i) {
        const int code = i < static_cast<INT_PTR>(codes.size()) ? codes[static_cast<std::size_t>(i)] : 0;
        KvArray<CJiaYeCommParm> haunches, kept;
        records[i]->GetJiaYeCommAry(haunches);
        for (INT_PTR k = 0; k < haunches.GetSize(); ++k) {
            const int mark = haunches[k].GetJiaYeCommMark();
            const bool odd = mark == 1 || mark == 3 || mark == 5;
            const bool even = mark == 2 || mark == 4 || mark == 6;
            // With code 1, marks 1, 2, 3 and 4 leave 2 and 4. A mark outside 1 to 6 is neither odd
            // nor even here and stays under any code but 0.
            if (code == 3 || (code == 1 && !odd) || (code == 2 && !even))
                kept.Add(haunches[k]);
        }
        if (kept.GetSize() == 0) {
            delete records[i];
            records.RemoveAt(i);
        } else {
            records[i]->SetJiaYeCommAry(kept);
        }
    }
    liang->SetJYRecord(records);
    // The records fetched by GetJYRecord are freed here, so the beam must not hold on to these
    // pointers after SetJYRecord.
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
}

void CLiangLogic::AdjustJiaYeInfo(const AcDbObjectIdArray& ids) const
{
    for (int i = 0; i < ids.length(); ++i)
        AdjustJiaYeInfo(ids[i]);
}
