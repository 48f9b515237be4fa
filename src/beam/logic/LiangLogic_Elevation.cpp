// The elevation of a beam line: the component's setting and the "bg" label of a span.
#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_DecimalText.h"
#include "beam/logic/LiangLogic_Project.h"
#include "beam/logic/LiangLogic_Regroup.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/CParms.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CProjectGdtz.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"

using LiangLogicDecimal::DecimalOf;

int CLiangLogic::GetBG(const AcDbObjectId& zzId, double& bg)
{
    int comId = -1;
    if (!GetLiangZZComID(zzId, comId))
        return 0;
    const std::uint64_t generation = LiangLogicProject::Generation();
    KeptComponentBG& kept = m_keptBG;
    if (generation == 0 || kept.generation != generation || kept.comId != comId) {
        kept = KeptComponentBG{generation, comId};
        int mode = 0;
        CParm first, second;
        if (CProjectGdtz::GetBg(comId, mode, first, second) && (mode & 3)) {
            DecimalOf((mode & 1 ? first : second).GetParmValue(), kept.bg);
            kept.found = 1;
        }
    }
    if (kept.found)
        bg = kept.bg;
    return kept.found;
}

int CLiangLogic::ModifyBGPhy(AcDbObjectId zzId, int kua, const CString& text)
{
    return ModifyBGPhy(zzId, kua, text, nullptr);
}

int CLiangLogic::ModifyBGPhy(AcDbObjectId zzId, int kua, const CString& text, KnownBeams* known)
{
    double bg = 0.0;
    if (text.IsEmpty()) {
        int comId = -1;
        if (!GetLiangZZComID(zzId, comId))
            return 0;
        const int type = CSLComponentManager::Instance()->GetComType(comId);
        const wchar_t* name = type == 104 || type == 107 || type == 113 ? L"jdbg" : GjParam::LiangParam::strDbg;
        CString value;
        // Without a default elevation there is nothing to move the beams to.
        if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::SL_ParmType, name, value) ||
            !DecimalOf(value, bg))
            return 0;
    } else if (!DecimalOf(text, bg)) {
        // A label that holds no number changes no beam; the label itself stays as written.
        return 0;
    }

    AcDbObjectIdArray read;
    if (!known || !known->known)
        GetLiang(zzId, read);
    const AcDbObjectIdArray& beams = known && known->known ? known->ids : read;
    bool allThere = true;
    for (int i = 0; i < beams.length() && allThere; ++i) {
        double start = 0.0, end = 0.0;
        CLiangExport::GetBG(beams[i], start, end);
        allThere = start == bg && end == bg;
    }
    if (allThere)
        return 1;
    if (known)
        known->known = false;

    AcDbObjectIdArray all, inKua;
    if (!BreakLiangOnKua(zzId, kua, all, inKua) || inKua.isEmpty())
        return 0;
    // A sloped line keeps its slope; the break's pieces stay as they are.
    if (CLiangExport::HaveZLiang(all))
        return 1;
    for (int i = 0; i < inKua.length(); ++i)
        CLiangExport::SetBG(inKua[i], bg, bg);
    LiangLogicRegroup::CombineAndRegroup(zzId, all);
    return 1;
}
