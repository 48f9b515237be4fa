// Small queries on a beam's recognition, its support object and its component's section.
#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_Project.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "win32/Crt.h"

// Answers small questions about a beam or support object by id, without changing the drawing.
// Section sizes are kept in m_keptSizes between calls, while recognition and span counts are
// looked up each time.
int CLiangLogic::IsRecognised(AcDbObjectId liangId)
{
    AcDbObjectId zzId;
    return GetZZ(liangId, zzId);
}

void CLiangLogic::GetWidthAndHeight(AcDbObjectId id, double& width, double& height)
{
    const int comId = SLPubFun::GetComIdFromObjId(id);
    const std::uint64_t generation = LiangLogicProject::Generation();
    KeptComponentSizes& kept = m_keptSizes;
    // Kept sizes hold for one component and one data generation, so a project write or another
    // component makes them be read again. Generation 0 means no project and is never reused.
    if (generation == 0 || kept.generation != generation || kept.comId != comId) {
        kept = KeptComponentSizes{generation, comId};
        CString value;
        if ((kept.hasWidth = CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Width, value)))
            kept.width = _wtof(value.GetString());
        if ((kept.hasHeight = CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Length, value)))
            kept.height = _wtof(value.GetString());
    }
    // A size the component does not have leaves the caller's value as it was.
    if (kept.hasWidth)
        width = kept.width;
    if (kept.hasHeight)
        height = kept.height;
}

int CLiangLogic::GetKuaCount(AcDbObjectId zzId)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, L"LiangLogic", __LINE__) != Acad::eOk)
        return 0;
    return zz->GetKuaCount();
}
