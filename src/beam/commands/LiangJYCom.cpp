// The haunch builder: its parameters, the beam line, the candidate columns and the beam pick.
#include "beam/commands/LiangJYCom.h"

#include <numbers>

#include "beam/commands/LiangHIMOps.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AdsDefs.h"
#include "common/ComponentTypes.h"
#include "common/OperationKeys.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/kernel/SLPubFun.h"

// Keeps the parameters of one haunch action and prepares what the build steps need. SetJiaYeParm
// comes first, then the caller fills the beam list, and BuildJiaYe chooses the run by its length.
// Candidate columns are gathered on first request and reused while the builder lives; its
// destructor hands what it saw of columns to KeepColumns.
CLiangJYCom::CLiangJYCom() = default;

CLiangJYCom::~CLiangJYCom() { KeepColumns(); }

int CLiangJYCom::SetJiaYeParm(int type, int form, int layout, double length, double width, double height,
                              const CString& bars)
{
    m_nJYType = type;
    m_nJYForm = form;
    m_nLayout = layout;
    m_dYC = length;
    m_dYK = width;
    m_dYG = height;
    m_strJYGJ = bars;
    return 1;
}

int CLiangJYCom::BuildJiaYe()
{
    if (m_arrLiang.isEmpty())
        return 0;
    if (m_arrLiang.length() == 1) {
        // The run for a single beam takes no argument, so the beam is passed through this member.
        m_idLiang = m_arrLiang[0];
        return BuildJiaYeOnLiang();
    }
    return BuildJiaYeOnLiangs();
}

int CLiangJYCom::SelectLiang(AcDbObjectId& beam)
{
    CGjSelBase selection(LiangHIMOps::OfKey(EOp_Liang));
    AcArray<int> types;
    for (int type : {ComType_KJL, ComType_DKL, ComType_JCL, ComType_JCLL})
        types.append(type);
    // Type filter and prompt have to be set before the selection runs.
    selection.SetFilterComTypeArr(types);
    selection.SetSelPromp(L"\n请选择框架梁/地框梁:");
    if (selection.DoUserSingleSel(0) != RTNORM || selection.GetSelIdArr().isEmpty())
        return 0;
    m_idLiang = selection.GetSelIdArr()[0];
    m_ptPick = selection.GetClickPt();
    beam = m_idLiang;
    return 1;
}

CGeBorder CLiangJYCom::GetLiangLine(AcDbObjectId beam)
{
    CGeBorder line = CGeLineOpr::Instance()->CreateBorder(beam);
    const AcGeVector3d direction = line.GetVectorLCent();
    // Turning the line this way gives the steps one sense of "before" and "after", whichever way
    // the beam was drawn.
    const AcGeVector3d positive = CLiangLogic::Instance()->GetPositiveVector(direction, std::numbers::pi / 6);
    if (!direction.isEqualTo(positive))
        line.Reverse();
    return line;
}

const AcDbObjectIdArray& CLiangJYCom::CandidateZhu()
{
    if (!m_bCandidatesKnown) {
        AcArray<int> types;
        types.append(ComType_Zhu201);
        types.append(ComType_Zhu203);
        SLPubFun::GetObjsOfComtype(EOp_Zhu, types, m_arrCandidateZhu);
        SLPubFun::RemoveEntNotLevelShowed(m_arrCandidateZhu);
        // A flag instead of a test for emptiness, so that a search without result is not repeated.
        m_bCandidatesKnown = true;
    }
    return m_arrCandidateZhu;
}
