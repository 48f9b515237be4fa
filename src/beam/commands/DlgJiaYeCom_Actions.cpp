// The haunch dialog's actions: OK builds (once, or span by span on picked beams), "删除" deletes.
#include "beam/commands/DlgJiaYeCom.h"

#include <cwchar>

#include "beam/commands/DlgJiaYeComShared.h"
#include "beam/commands/LiangHIMOps.h"
#include "beam/commands/LiangJYCom.h"
#include "cad/AcedCommandLine.h"
#include "cad/AdsDefs.h"
#include "common/ComponentTypes.h"
#include "common/OperationKeys.h"
#include "suite/base/KvCommon.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/models/LiangExport.h"

namespace {

// The layout "多跨布置": the user picks the beams one by one, each built by span.
constexpr int kLayoutMultiKua = 2;

} // namespace

// Works in a fixed order: read the controls, store the shared values for the next opening, end the
// dialog, then build with what was read.
void CDlgJiaYeCom::OnOK()
{
    // A failed exchange leaves the dialog open and the shared values unchanged.
    if (!UpdateData(TRUE))
        return;
    JiaYeComShared& shared = TheJiaYeComShared();
    const double length = std::wcstod(m_strYC.GetString(), nullptr);
    if (!m_bKJLMode)
        m_nJYType = CLiangJYCom::JY_Vertical;
    const bool vertical = m_nJYType == CLiangJYCom::JY_Vertical;
    double width = 0.0, height = 0.0;
    // Only the pair of controls shown for the type is read; the hidden pair may hold other
    // numbers.
    if (vertical) {
        width = ItemNumber(IDC_COMBO_YK);
        height = ItemNumber(IDC_EDIT_YG);
    } else {
        height = ItemNumber(IDC_COMBO_YG);
        width = ItemNumber(IDC_EDIT_YK);
        if (IsDlgButtonChecked(IDC_CHECK_TWOSIDE))
            shared.twoSide = 1;
    }
    m_strJYGJ.MakeUpper();
    const CString bars = m_strJYGJ;

    // The follow flags serve both types, while the size texts below go to the fields of the chosen
    // type only, so the other type keeps its last sizes.
    shared.widthFollows = width == 0.0 ? 1 : 0;
    shared.heightFollows = height == 0.0 ? 1 : 0;
    shared.type = m_nJYType;
    shared.length = m_strYC;
    shared.bars = bars;
    (vertical ? shared.verticalWidth : shared.horizontalWidth) = kvcommon::SimpleStr(width, 3);
    (vertical ? shared.verticalHeight : shared.horizontalHeight) = kvcommon::SimpleStr(height, 3);

    // The controls must have been read by now, as this ends the dialog. The rest uses locals and
    // members.
    CAcUiDialog::OnOK();

    CLiangJYCom builder;
    builder.m_nTwoSide = shared.twoSide;
    if (m_nRadioLayout == kLayoutMultiKua) {
        m_nRadioLayout = CLiangJYCom::Layout_ByKua;
        // The parameters are set once and hold for the whole loop; only the beam and the pick
        // point change from pick to pick.
        builder.SetJiaYeParm(m_nJYType, m_nRadioForm, CLiangJYCom::Layout_ByKua, length, width, height, bars);
        for (;;) {
            AcDbObjectId beam;
            AcGePoint3d pt;
            // Any status but RTNORM ends the picking. A beam that GetBG cannot read, or one that
            // slopes, only leads to the next prompt.
            if (SelectOneLiang(beam, pt) != RTNORM)
                break;
            double start = 0.0, end = 0.0;
            if (!CLiangExport::GetBG(beam, start, end))
                continue;
            if (kvcommon::CompareDbl(start, end) != 0) {
                acutPrintf(L"\n斜梁不支持加腋!");
                continue;
            }
            // The list is emptied first, otherwise each build would include the beams picked
            // before.
            builder.m_arrLiang.setLogicalLength(0);
            builder.m_arrLiang.append(beam);
            builder.m_ptPick = pt;
            builder.BuildJiaYe();
        }
        return;
    }
    // The other layouts build once, for all beams and the click that InitByLiang stored.
    builder.SetJiaYeParm(m_nJYType, m_nRadioForm, m_nRadioLayout, length, width, height, bars);
    builder.m_arrLiang = m_arrLiangIds;
    builder.m_ptPick = m_ptClick;
    builder.BuildJiaYe();
}

void CDlgJiaYeCom::OnBtnDelete()
{
    // Ends with 0, which is neither IDOK nor IDCANCEL, and before the deletion starts. Nothing
    // typed in the dialog is stored.
    EndDialog(0);
    CLiangJYCom().DeleteJiaYe();
}

int CDlgJiaYeCom::SelectOneLiang(AcDbObjectId& beam, AcGePoint3d& pt)
{
    CGjSelBase selection(LiangHIMOps::OfKey(EOp_Liang));
    selection.SetGroupSel(0);
    selection.SetWCSelMod(0);
    // The mode decides which beams the filter lets through, matching the kinds named in the
    // prompt.
    AcArray<int> types;
    if (m_bKJLMode) {
        types.append(ComType_KJL);
        types.append(ComType_DKL);
        selection.SetSelPromp(L"\n请选择框架梁/地框梁:");
    } else {
        types.append(ComType_JCL);
        types.append(ComType_JCLL);
        selection.SetSelPromp(L"\n请选择基础梁/基础连梁:");
    }
    selection.SetFilterComTypeArr(types);
    const int status = selection.DoUserSingleSel(0);
    if (status == RTNORM) {
        const AcDbObjectIdArray& picked = selection.GetSelIdArr();
        // RTNORM with an empty selection yields a default-constructed id, so the status alone does
        // not prove that there is a beam.
        beam = picked.isEmpty() ? AcDbObjectId() : picked[0];
        pt = selection.GetClickPt();
    }
    return status;
}
