#include "beam/data/LiangDatasetImp.h"

#include "cad/AcDbObjectId.h"
#include "common/KvAcDbOpenAction.h"
#include "common/NotBuilt.h"
#include "suite/entities/KvAcLiangZZ.h"

CLiangDatasetImp* CLiangDatasetImp::m_pInstance = nullptr;

CLiangDatasetImp* CLiangDatasetImp::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CLiangDatasetImp;
    return m_pInstance;
}

void CLiangDatasetImp::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CLiangDatasetImp::UpdateKuaInfo(AcDbObjectId /*zzId*/, int /*liangComId*/) { TESSAREL_NOT_BUILT(); }
int CLiangDatasetImp::LoadZZ(AcDbObjectId /*zzId*/, int /*comId*/, int /*mode*/) { TESSAREL_NOT_BUILT(); }
void CLiangDatasetImp::FillKuaJM() { TESSAREL_NOT_BUILT(); }
void CLiangDatasetImp::FillKuaBG() { TESSAREL_NOT_BUILT(); }

NDataModelDataSet* CLiangDatasetImp::CreateDataSetFromZZ(AcDbObjectId zzId)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, L"LiangDatasetImp", __LINE__) != Acad::eOk)
        return nullptr;
    return zz->CreateDataSetFromExData();
}
