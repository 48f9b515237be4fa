#include "beam/commands/LiangCmdGuards.h"

#include "beam/logic/LiangLogic.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbHostApplicationServices.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvAcDbOpenAction.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangGroup.h"
#include "suite/ui/UIFunction.h"

namespace {
constexpr const wchar_t* kSource = L"LiangCmds";
constexpr int kPlainStyle = 3;
constexpr int kPointEditStyle = 16;

// The support objects of model space in its order, as a whole-drawing selection by their type
// name lists them, told by the ids' classes without opening every entity of the drawing (no
// class derives from the support object). Not GetModelSpaceObjsOfClass: that one sorts by handle.
AcDbObjectIdArray SupportObjectsInDrawingOrder()
{
    AcDbObjectIdArray ids;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (!db || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return ids;
    SLPubFun::GetObjsOfClass(space->entityIds(), CKvAcLiangZZ::desc(), ids);
    space->close();
    return ids;
}

} // namespace

CShowKuaGuard::CShowKuaGuard(Look look) : m_ids(SupportObjectsInDrawingOrder())
{
    for (int i = 0; i < m_ids.length(); ++i) {
        AcDbObjectId groupId;
        AcDbObjectIdArray members, beams;
        CLiangGroup::Instance()->GetGroup(m_ids[i], groupId, members);
        SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), beams);
        if (beams.isEmpty())
            continue;
        // Opened for write and closed unchanged, as the command always did.
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* liang = nullptr;
        open.Open(liang, beams[0], AcDb::kForWrite, false, kSource, __LINE__);
    }
    Show(look);
}

CShowKuaGuard::CShowKuaGuard(AcDbObjectId zzId, Look look)
{
    m_ids.append(zzId);
    Show(look);
}

void CShowKuaGuard::Show(Look look)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    for (int i = 0; i < m_ids.length(); ++i) {
        if (look == Look::Span)
            logic->ShowKua(m_ids[i], 1);
        else
            logic->ShowKua(m_ids[i], 1, 0, kPlainStyle);
    }
}

CShowKuaGuard::~CShowKuaGuard() { CLiangLogic::Instance()->ShowKua(m_ids, 0); }

CZZShowStyleGuard::CZZShowStyleGuard(AcDbObjectId zzId) : m_zzId(zzId)
{
    CKvAcDbOpenAction open;
    AcDbEntity* ent = nullptr;
    if (open.OpenEntity(ent, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    if (auto* zz = CKvAcLiangZZ::cast(ent)) {
        m_savedStyle = zz->GetShowStyle();
        zz->SetShowStyle(kPointEditStyle);
        zz->Invalidate();
    }
}

CZZShowStyleGuard::~CZZShowStyleGuard()
{
    CKvAcDbOpenAction open;
    AcDbEntity* ent = nullptr;
    if (open.OpenEntity(ent, m_zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) {
        UIFunction::KVMessageBox(L"梁支座全被删除出错", L"", 0);
        return;
    }
    if (auto* zz = CKvAcLiangZZ::cast(ent)) {
        zz->SetShowStyle(m_savedStyle & ~0x10);
        zz->Invalidate();
    }
}
