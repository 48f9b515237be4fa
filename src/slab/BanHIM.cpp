// The slab pick and the inputs built on it, and the member and bar picks.
#include "slab/BanHIM.h"

#include "beam/panels/ModelessDlgManager.h"
#include "cad/AdsDefs.h"
#include "cad/AcedInput.h"
#include "common/CommonLogic_Selection.h"
#include "common/OperationKeys.h"
#include "mfc/AfxMessageBox.h"
#include "slab/DlgBanStyle.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/kernel/HighlightManager.h"
#include "suite/kernel/RegistOpSingle.h"
#include "win32/MessageBox.h"

// Null until the first Instance() and again after Release(), so a later Instance() makes a new
// object. Pointers taken before Release() are dead after it.
CBanHIM* CBanHIM::m_pInstance = nullptr;

namespace {

constexpr const wchar_t* kPointPrompt = L"\n 请输入点:";

// The stressed bars a kind's combining and copying offer; none for another kind.
AcArray<int> StressedBarKeys(int kind)
{
    // An empty array is the sign for a kind without stressed bars; both callers turn it into
    // RTNONE before any prompt appears.
    AcArray<int> keys;
    if (kind == EOp_Ban) {
        for (int key : {EOp_DiJin, EOp_MJ, EOp_KBFJ, EOp_SCSX, EOp_WDJ})
            keys.append(key);
    } else if (kind == EOp_FaBan) {
        for (int key : {EOp_FBDJ, EOp_FBMJ, EOp_FBZCJ, EOp_FBKBFJ})
            keys.append(key);
    }
    return keys;
}

// With a base the editor draws a rubber line from it to the cursor. The point is written on RTNORM
// alone, so a cancelled prompt leaves the caller's value.
int GetPoint(const AcGePoint3d* base, const wchar_t* prompt, AcGePoint3d& point)
{
    ads_point from = {0, 0, 0};
    if (base) {
        from[0] = base->x;
        from[1] = base->y;
        from[2] = base->z;
    }
    ads_point picked = {0, 0, 0};
    const int status = acedGetPoint(base ? from : nullptr, prompt, picked);
    if (status == RTNORM)
        point = AcGePoint3d(picked[0], picked[1], picked[2]);
    return status;
}

AcDbObjectIdArray ToIdArray(const AcArray<AcDbObjectId>& ids)
{
    AcDbObjectIdArray out;
    out.append(ids);
    return out;
}

} // namespace

CBanHIM* CBanHIM::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CBanHIM;
    return m_pInstance;
}

void CBanHIM::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CBanHIM::SelectQiang(AcDbObjectIdArray& ids)
{
    return CommonLogic::SelectGjByOpKey(L"\n 请选择墙:", EOp_Qiang, false, ids);
}

int CBanHIM::SelectLiang(AcDbObjectIdArray& ids)
{
    return CommonLogic::SelectGjByOpKey(L"\n 请选择梁:", EOp_Liang, false, ids);
}

int CBanHIM::SelectBan(const CString& prompt, int single, AcDbObjectIdArray& ids)
{
    return CommonLogic::SelectGjByOpKey(prompt, EOp_Ban, single != 0, ids);
}

int CBanHIM::SelectFaBan(const CString& prompt, int single, AcDbObjectIdArray& ids)
{
    return CommonLogic::SelectGjByOpKey(prompt, EOp_FaBan, single != 0, ids);
}

int CBanHIM::PickBan(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point)
{
    CDlgBanStyle* panel = CModelessDlgManager::Instance()->GetDlgBanStyle();
    if (!panel)
        return RTERROR;
    // The panel runs the pick itself, so it must know the kind and the prompt before PickBan is
    // called on it.
    panel->SetPickKind(kind, prompt);
    AcArray<AcDbObjectId> picked;
    const int status = panel->PickBan(picked, point);
    // Emptiness is tested before the status: a pick without slabs answers RTNONE, whatever the
    // panel answered.
    if (picked.isEmpty())
        return RTNONE;
    // One spiral slab among several refuses them all, and the caller's array stays as it was
    // because nothing has been appended yet.
    if ((kind == EOp_Ban || kind == EOp_FaBan) && ComAct::HasLx(ToIdArray(picked))) {
        AfxMessageBox(kind == EOp_Ban ? L"选择的板不能为螺旋板，生成失败" : L"选择的筏板不能为螺旋筏板，生成失败",
                      MB_ICONINFORMATION);
        return RTERROR;
    }
    // The slabs are added behind what the array already holds, so callers pass an empty one. They
    // are added even when the status handed back is not RTNORM.
    slabs.append(picked);
    return status;
}

int CBanHIM::GetBanAndPoint(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point)
{
    const int status = PickBan(kind, prompt, slabs, point);
    if (status != RTNORM)
        return status;
    // PickBan has answered RTNORM, which it cannot do without a panel, so the pointer needs no
    // test here. In single-slab mode the point that came with the pick stands.
    CDlgBanStyle* panel = CModelessDlgManager::Instance()->GetDlgBanStyle();
    if (panel->IsSingleBan())
        return RTNORM;
    CHighLightManager highlight(ToIdArray(slabs));
    return GetPoint(nullptr, kPointPrompt, point);
}

int CBanHIM::GetBanAndDirection(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
                                AcGeVector3d& direction)
{
    // The point filled in by the slab pick does not last: on success the middle of the drawn line
    // replaces it.
    const int status = PickBan(kind, prompt, slabs, point);
    if (status != RTNORM)
        return status;
    AcGePoint3d first, second;
    int answer = GetPoint(nullptr, kPointPrompt, first);
    if (answer != RTNORM)
        return answer;
    answer = GetPoint(&first, kPointPrompt, second);
    if (answer != RTNORM)
        return answer;
    const AcGeVector3d run = second - first;
    // Two equal points give no direction: the bar's line would be undefined.
    if (run.isZeroLength())
        return RTERROR;
    // From 0, 0 to 4000, 0 the direction becomes 1, 0 and the point 2000, 0. The line's length is
    // not passed on.
    direction = run.normal();
    point = first + run / 2.0;
    return RTNORM;
}

int CBanHIM::GetBanForCJ(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
                         int& single)
{
    CModelessDlgManager* panels = CModelessDlgManager::Instance();
    panels->ShowDlgBanStyle(0);
    // Several-slab mode must be set before the pick starts. It is not set back here, so the panel
    // keeps it after the routine returns.
    panels->GetDlgBanStyle()->SetSingleBan(0);
    const int status = PickBan(kind, prompt, slabs, point);
    // One slab gives 1 and three give 0. The length counts the whole array, so slabs already in it
    // on entry would change the answer.
    if (status == RTNORM)
        single = slabs.length() <= 1;
    return status;
}

int CBanHIM::SelectStressedBars(int kind, AcDbObjectIdArray& ids)
{
    const AcArray<int> keys = StressedBarKeys(kind);
    if (keys.isEmpty())
        return RTNONE;
    return CommonLogic::SelectGjByOpKeys(L"\n 请选择受力筋:", keys, false, ids);
}

int CBanHIM::SelectBarsAndBasePoint(int kind, AcDbObjectIdArray& ids, AcGePoint3d& base)
{
    const AcArray<int> keys = StressedBarKeys(kind);
    if (keys.isEmpty())
        return RTNONE;
    const int status = CommonLogic::SelectGjByOpKeys(kind == EOp_FaBan ? L"\n 请选择筏板主筋:" : L"\n 请选择受力筋:",
                                                     keys, false, ids);
    if (status != RTNORM)
        return status;
    // The bars are already in ids when this prompt appears; a cancelled point answers its own
    // status and leaves them there.
    return GetPoint(nullptr, L"\n 请输入源基点:", base);
}

int CBanHIM::SelectBanJin(const CString& prompt, AcDbObjectId& id, AcGePoint3d& point)
{
    AcArray<int> keys;
    for (int key : {EOp_DiJin, EOp_MJ, EOp_KBFJ, EOp_SCSX, EOp_WDJ, EOp_ZZJ, EOp_CJ, EOp_FSJ, EOp_FBDJ, EOp_FBMJ,
                    EOp_FBZCJ, EOp_FBZZJ, EOp_FBKBFJ, EOp_FBCJ, EOp_FBFSJ})
        keys.append(key);
    AcArray<CGjOp*> ops;
    CRegistOpSingle::GetMe(keys, ops);
    CGjSelBase selection(ops);
    selection.SetSelPromp(prompt);
    selection.SetWCSelMod(0);
    // A normal answer with nothing selected asks again, from then on with an empty prompt, while
    // another status ends the routine. After the loop the selection therefore has a first element.
    for (;;) {
        const int status = selection.DoUserSingleSel(0);
        if (status != RTNORM)
            return status;
        if (!selection.GetSelIdArr().isEmpty())
            break;
        selection.SetSelPromp(CString());
    }
    id = selection.GetSelIdArr()[0];
    point = selection.GetClickPt();
    return RTNORM;
}
