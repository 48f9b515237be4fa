// Copying slab bars: each clone is rebuilt as a straight bar of its component in the member found
// at its shifted middle point, along its begin direction, spanning that member.
#include "cad/AcDbPolyline.h"
#include "common/CurTransactionManager.h"
#include "common/KvAcDbOpenAction.h"
#include "slab/BanLogic.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/ui/UIFunction.h"

namespace {

// Copies slab bars in two steps. CloneBanJin makes plain clones; CopyBanJin uses each clone only
// as a template, reading its component, direction and middle point, and has BuildSLGJ make a new
// bar in the member found at the shifted place. The clones are not erased here, so that stays with
// the caller.
const wchar_t* const kSource = L"BanLogic_Copy";
// Half the side of the square around the shifted middle point that looks for the member.
constexpr double kReach = 150.0;

void SquareAround(const AcGePoint3d& pt, AcDbPolyline& square)
{
    // The corners run counter-clockwise. Around (1000, 500) the square reaches from (850, 350) to
    // (1150, 650).
    const double corners[4][2] = {{-kReach, -kReach}, {kReach, -kReach}, {kReach, kReach}, {-kReach, kReach}};
    for (unsigned i = 0; i < 4; ++i)
        square.addVertexAt(i, AcGePoint2d(pt.x + corners[i][0], pt.y + corners[i][1]));
    square.setClosed(true);
    square.setElevation(pt.z);
}

} // namespace

void CBanLogic::CloneBanJin(const AcDbObjectIdArray& bars, AcDbObjectIdArray& clones)
{
    for (int i = 0; i < bars.length(); ++i) {
        AcDbObjectId clone;
        if (KvFun::ent::CloneObject(bars[i], clone))
            clones.append(clone);
    }
}

int CBanLogic::CopyBanJin(int kind, const AcDbObjectIdArray& clones, const AcGeVector3d& offset,
                          AcDbObjectIdArray& newIds)
{
    if (clones.isEmpty())
        return 0;
    AcDbObjectIdArray members;
    SLPubFun::GetObjsOfKey(kind, members);
    // Cleared only after the early return, so an empty clone list leaves the caller's ids
    // untouched.
    newIds.removeAll();
    CString message;
    for (int i = 0; i < clones.length(); ++i) {
        int comId = 0;
        AcGeVector3d dir;
        AcGePoint3d middle;
        CString name;
        {
            TKvAcDbOpenAcTion<CKvAcBanJin> open;
            CKvAcBanJin* bar = nullptr;
            if (open.Open(bar, clones[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                return 0;
            comId = bar->GetComId();
            dir = bar->GetBeginVector();
            middle = bar->GetLCent();
            name = bar->GetName();
        }
        AcGePoint3d shifted = middle + offset;
        AcDbPolyline square;
        SquareAround(shifted, square);
        AcDbObjectIdArray found;
        SLPubFun::GetObjIn(square, members, found, 0.0);
        // A clone with no member nearby is noted by name and skipped; the others are still copied,
        // and one message names all the skipped ones at the end.
        if (found.isEmpty()) {
            message += L"周围不存在板，不能复制";
            message += name;
            message += L"\r\n";
            continue;
        }
        AcDbObjectId newId;
        if (BuildSLGJ(comId, found[0], shifted, 1, dir, newId))
            newIds.append(newId);
        RepaintCurDocument();
    }
    if (!message.IsEmpty()) {
        // The 0 that follows means at least one clone found no member. Bars built from the other
        // clones stay in the drawing and in newIds.
        UIFunction::KVMessageBox(message, L"", 48);
        return 0;
    }
    return 1;
}
