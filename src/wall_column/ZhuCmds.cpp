/*
 * Runs the column type commands on lists of ids that the filters cut down in place. One command
 * loops between selection and dialog, the other takes the ids of the column key, drops those set
 * by hand and passes the rest to the recogniser. Both share one object, whose column operation
 * serves the selection and the type filter.
 */
#include "wall_column/ZhuCmds.h"

#include <memory>

#include "cad/AdsDefs.h"
#include "common/ModuleResource.h"
#include "common/OperationKeys.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/kernel/HighlightManager.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/KvPole.h"
#include "suite/ui/UIFunction.h"
#include "wall_column/DlgZhuLxSz.h"
#include "wall_column/ZhuLxRecognise.h"

namespace {

// Constructional columns (202) are no frame columns and get no type.
constexpr int kKeptWithFrameColumns = 203;
constexpr int kFrameColumn = 201;

} // namespace

CZhuCmds* CZhuCmds::m_pInstance = nullptr;

CZhuCmds* CZhuCmds::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CZhuCmds;
    return m_pInstance;
}

void CZhuCmds::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

CZhuCmds::CZhuCmds() { CRegistOpSingle::GetMe(EOp_Zhu, m_pZhuOp); }

CGjOp* CZhuCmds::ZhuOp()
{
    if (!m_pZhuOp)
        CRegistOpSingle::GetMe(EOp_Zhu, m_pZhuOp);
    return m_pZhuOp;
}

int CZhuCmds::SelectZhu(AcArray<AcDbObjectId>& ids)
{
    CGjOp* op = ZhuOp();
    if (!op)
        return RTERROR;
    CGjSelBase selection;
    selection.SetGjOp(op);
    const int status = selection.DoUserMultiSel();
    // On any other status ids stays as the caller passed it.
    if (status == RTNORM)
        selection.GetSelIdArr(ids);
    return status;
}

void CZhuCmds::FilterZhuComType(AcArray<AcDbObjectId>& ids, int comType)
{
    CGjOp* op = ZhuOp();
    // Runs backwards, so a removal shifts only entries already checked.
    for (int i = ids.length() - 1; i >= 0; --i) {
        int type = 0;
        // Without an operation, or when the type can't be read, the id goes. For comType 201,
        // types 201 and 203 stay and 202 is removed.
        if (!op || !op->GetComType(ids[i], type) || (type != comType && type != kKeptWithFrameColumns))
            ids.removeAt(i);
    }
}

void CZhuCmds::RemoveManualZhu(AcArray<AcDbObjectId>& ids)
{
    for (int i = ids.length() - 1; i >= 0; --i)
        if (KvPole::IsManualSzZhuLx(ids[i]))
            ids.removeAt(i);
}

int CZhuCmds::ZhuLxSz()
{
    for (;;) {
        AcArray<AcDbObjectId> ids;
        // The status can be ignored: a cancelled selection leaves the new list empty, which ends
        // the loop below with RTNONE.
        SelectZhu(ids);
        FilterZhuComType(ids, kFrameColumn);
        if (ids.isEmpty())
            return RTNONE;
        CHighLightManager highlight(ids);
        INT_PTR result = IDCANCEL;
        {
            CModuleResourceScope resources;
            // Declared after the resource scope, so the dialog is destroyed before the scope ends.
            CDlgZhuLxSz dialog;
            dialog.m_ids = ids;
            result = dialog.DoModal();
        }
        highlight.Release();
        // Only the select button starts another round; OK and Cancel both end the command with
        // RTNORM.
        if (result != CDlgZhuLxSz::IDC_SELECT_ZHU)
            return RTNORM;
    }
}

int CZhuCmds::AJZhuLx()
{
    AcArray<AcDbObjectId> ids;
    SLPubFun::GetObjsOfKey(EOp_Zhu, ids);
    FilterZhuComType(ids, kFrameColumn);
    RemoveManualZhu(ids);
    if (!ids.isEmpty()) {
        CZhuLxRecognise recognise;
        recognise.Recognise(ids);
    }
    UIFunction::KVMessageBox(L"识别完成！", L"", 0);
    return RTNORM;
}
