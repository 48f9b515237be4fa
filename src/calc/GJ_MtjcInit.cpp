/*
 * Gathers the entries CBanExport reports for one mat, then the handles of the mat's pits. The two
 * steps are independent: a mat that cannot be opened still returns 1 with its entries, just
 * without pits.
 */
#include "calc/GJ_MtjcInit.h"

#include "calc/GJ_ParmCast.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/models/BanExport.h"

namespace {
constexpr const wchar_t* kSource = L"GJ_MtjcInit";
} // namespace

int CGJ_MtjcInit::InitParm(int /*floorId*/, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                           CComputeData* /*computeData*/)
{
    auto* mtjc = GJ_ParmCast<CGJ_MtjcParm>(parm);
    if (!mtjc)
        return 0;
    AcDbObjectIdArray ids;
    AcGeIntArray kinds, sides;
    AcGeDoubleArray sizes;
    CBanExport::GetMTJCBJMInfo(id, ids, kinds, sides, sizes);
    // The four arrays run in parallel: index i describes the same entry in each.
    for (int i = 0; i < ids.length(); ++i) {
        const AcDbHandle handle = ids[i].handle();
        AcDbObjectId other;
        // An entry is skipped, without failing the build, when its handle does not resolve in db
        // or leads to something other than a CKvAcMtjc.
        if (!KvFun::cad::Handle2Id(handle, other, db) || !KvFun::ent::IsKindOf(other, CKvAcMtjc::desc()))
            continue;
        CMtjcBjm entry;
        entry.Set(handle, kinds[i], sides[i], sizes[i]);
        mtjc->m_aBjm.Add(entry);
    }

    TKvAcDbOpenAcTion<CKvAcMtjc> open;
    CKvAcMtjc* mat = nullptr;
    if (open.Open(mat, id, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk) {
        AcDbObjectIdArray pits;
        mat->GetJK(pits);
        for (const AcDbObjectId& pit : pits)
            mtjc->m_aPitHandles.Add(pit.handle());
    }
    return 1;
}
