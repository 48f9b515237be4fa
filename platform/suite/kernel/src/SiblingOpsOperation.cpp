#include "SiblingOpsOperation.h"

#include <algorithm>
#include <utility>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcRxClass.h"
#include "cad/AdsRb.h"
#include "mfc/CString.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SiblingComTypes.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/kernel/PropVariants.h"

namespace tessarel::suite::kernel {

template <class Base>
CSiblingOpOf<Base>::CSiblingOpOf(std::vector<const AcRxClass*> classes, std::vector<int> comTypes)
    : m_classes(std::move(classes)), m_comTypes(std::move(comTypes))
{
}

template <class Base>
int CSiblingOpOf<Base>::IsMyEnt(AcDbObjectId id)
{
    // The class is known without opening the object: a claim costs no open.
    if (id.isNull() || id.isErased())
        return 0;
    const AcRxClass* cls = id.objectClass();
    return cls && std::find(m_classes.begin(), m_classes.end(), cls) != m_classes.end() ? 1 : 0;
}

template <class Base>
const AcRxClass* CSiblingOpOf<Base>::GetMyEntClass()
{
    if (m_classes.empty())
        return nullptr;
    const AcRxClass* common = m_classes.front();
    while (common && !std::all_of(m_classes.begin(), m_classes.end(),
                                  [common](const AcRxClass* cls) { return cls->isDerivedFrom(common); }))
        common = common->myParent();
    return common;
}

template <class Base>
int CSiblingOpOf<Base>::IsMyComType(int comType)
{
    return std::find(m_comTypes.begin(), m_comTypes.end(), comType) != m_comTypes.end() ? 1 : 0;
}

template <class Base>
int CSiblingOpOf<Base>::GetSelFilter(resbuf*& filter)
{
    if (m_classes.empty())
        return 0;
    CString names;
    for (const AcRxClass* cls : m_classes) {
        if (!names.IsEmpty())
            names += L",";
        names += cls->dxfName();
    }
    filter = acutBuildList(RTDXF0, names.GetString(), 0);
    return filter ? 1 : 0;
}

template class CSiblingOpOf<CGjOp>;
template class CSiblingOpOf<CSlabGjOp>;

int CSiblingOpeningOp::GetVariantImp(AcDbObjectId id, const CString& name, CPropVariants& props)
{
    if (name != L"centPly" || !IsMyEnt(id))
        return 0;
    CKvAcDwhEnt* opening = nullptr;
    if (acdbOpenObject(opening, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    // A guess of the stand-in: an opening's centre outline is its stretch of the wall's axis,
    // from its begin to its end point.
    const CGeBorder axis = opening->GetBorder();
    opening->close();
    AcDbPolyline centre;
    centre.addVertexAt(0, AcGePoint2d(axis.GetPointBegin().x, axis.GetPointBegin().y), axis.GetBulge());
    centre.addVertexAt(1, AcGePoint2d(axis.GetPointEnd().x, axis.GetPointEnd().y));
    props.SetValue(name, CPropVariant(centre));
    return 1;
}

} // namespace tessarel::suite::kernel

namespace tessarel::suite::kernel {

int CSiblingBeamOp::SetUseDefaultBG(AcDbObjectId id)
{
    CKvAcLiang* beam = nullptr;
    if (!IsMyEnt(id) || acdbOpenObject(beam, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    const int comId = beam->GetComId();
    const int type = CSLComponentManager::Instance()->GetComType(comId);
    const wchar_t* name = type == ComType_JCL || type == ComType_JCLL || type == ComType_DKL ? L"jdbg" : L"dbg";
    CString text;
    double bg = 0.0;
    const bool known = CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::SL_ParmType, name, text) &&
                       kvcommon::CalcString(text, bg);
    if (known) {
        auto data = std::make_unique<OdBGLine>(bg, bg);
        data->SetDefault(1);
        beam->SetBGData(std::move(data));
        beam->SetDingBG(bg);
    }
    beam->close();
    return known ? 1 : 0;
}

} // namespace tessarel::suite::kernel
