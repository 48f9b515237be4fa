/*
 * Manages the process-wide build object and the state a build starts from. Instance creates the
 * object on first use and Release deletes it. Reset clears the per-support members, while
 * ReadComponent takes a component's type and list order from a per-component cache, refilled when
 * the project generation changes.
 */
#include "beam/data/LiangDatasetImp.h"

#include <cstdint>

#include "beam/logic/LiangLogic_Project.h"

#include "cad/AcDbObjectId.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/GjParam.h"
#include "win32/Crt.h"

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
    // Without this, Instance would hand out the deleted object.
    m_pInstance = nullptr;
}

CLiangDatasetImp::~CLiangDatasetImp() = default;

NDataModelDataSet* CLiangDatasetImp::CreateDataSetFromZZ(AcDbObjectId zzId)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, L"LiangDatasetImp", __LINE__) != Acad::eOk)
        return nullptr;
    return zz->CreateDataSetFromExData();
}

// The kept component readings, the current data set and the end extents and widths are left as
// they are.
void CLiangDatasetImp::Reset()
{
    m_zzId = AcDbObjectId();
    m_aLiangBorders.RemoveAll();
    m_aLiangIds.removeAll();
    m_aKuaGroups.clear();
    m_aRelatedIds.removeAll();
    m_bOrderSwitch = 1;
}

void CLiangDatasetImp::ReadComponent(int comId)
{
    m_nComId = comId;
    // Read once per generation of the project's data: every support of a floor's recognition
    // asks of its beams' component.
    ComponentReading& kept = m_componentReadings[comId];
    const std::uint64_t project = LiangLogicProject::Generation();
    if (!kept.read || kept.project != project) {
        CString type;
        CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strcomponenttype, type);
        // Text without leading digits reads as type 0.
        kept.comType = _wtoi(type.GetString());
        // "2" lets the support-end analysis take its other candidate list first.
        CString order;
        kept.otherListFirst = CComponentsContainer::GetComAttribute(comId, L"zyxjsz", order) && order == L"2";
        kept.project = project;
        kept.read = true;
    }
    m_nComType = kept.comType;
    // The switch is only lowered here, so Reset must come first: otherwise a 0 from an earlier
    // component would carry over.
    if (kept.otherListFirst)
        m_bOrderSwitch = 0;
}
