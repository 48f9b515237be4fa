// The beam combining and grouping commands, and the chain check they rely on.
#include "beam/commands/LiangCmds.h"
#include "beam/commands/LiangHIM.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Groups.h"
#include "common/OperationKeys.h"
#include "mfc/AfxMessageBox.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/UIFunction.h"
#include "win32/MessageBox.h"

namespace {

// Endpoints farther than this from every other beam are free ends of the line; a line has two.
constexpr double kFarEnd = 500.0;
constexpr int kFreeEnds = 2;
constexpr double kNoneNear = 9999.0;

} // namespace

void SortIntArray(CArray<int, int>& values)
{
    const INT_PTR n = values.GetSize();
    for (INT_PTR i = 0; i + 1 < n; ++i) {
        for (INT_PTR j = 0; j + 1 < n - i; ++j) {
            if (values.GetAt(j + 1) < values.GetAt(j)) {
                const int kept = values.GetAt(j);
                values.SetAt(j, values.GetAt(j + 1));
                values.SetAt(j + 1, kept);
            }
        }
    }
}

int CLiangCmds::GetNearestIndex(const AcArray<double>& values, double& value)
{
    int index = 0;
    value = kNoneNear;
    for (int i = 0; i < values.length(); ++i) {
        if (values[i] >= 0.0 && values[i] < value) {
            value = values[i];
            index = i;
        }
    }
    return index;
}

int CLiangCmds::GetMaxIndex(const AcArray<double>& values, double& value)
{
    int index = 0;
    value = 0.0;
    for (int i = 0; i < values.length(); ++i) {
        if (values[i] > value) {
            value = values[i];
            index = i;
        }
    }
    return index;
}

int CLiangCmds::IsSameComType(const AcDbObjectIdArray& beams)
{
    AcArray<int> seen;
    for (int i = 0; i < beams.length(); ++i) {
        const int type = CSLComponentManager::Instance()->GetComType(SLPubFun::GetComIdFromObjId(beams[i]));
        if (i > 0 && !seen.contains(type))
            return FALSE;
        seen.append(type);
    }
    return TRUE;
}

int CLiangCmds::CanChainLiang(const AcDbObjectIdArray& beams)
{
    const int n = beams.length();
    if (n == 1)
        return TRUE;
    AcGePoint3dArray ends;
    for (int k = 0; k < n; ++k) {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(beams[k]);
        ends.append(border.GetPointBegin());
        ends.append(border.GetPointEnd());
    }
    const int m = 2 * n;
    AcArray<int> nearest;
    AcArray<double> dist;
    for (int e = 0; e < m; ++e) {
        AcArray<double> row;
        for (int f = 0; f < m; ++f)
            row.append(e / 2 == f / 2 ? -1.0 : ends[e].distanceTo(ends[f]));
        double d = 0.0;
        nearest.append(GetNearestIndex(row, d));
        dist.append(d);
    }
    double largest = 0.0;
    const int start = GetMaxIndex(dist, largest);

    int allowances = kFreeEnds;
    for (int e = 0; e < m; ++e) {
        if (dist[e] > kFarEnd && allowances-- == 0)
            return FALSE;
    }

    CArray<int, int> visited;
    int e = start;
    for (int k = 0; k < n; ++k) {
        const int partner = e % 2 == 0 ? e + 1 : e - 1;
        visited.Add(e);
        visited.Add(partner);
        e = nearest[partner];
    }
    SortIntArray(visited);
    for (INT_PTR i = 0; i + 1 < visited.GetSize(); ++i) {
        if (!(visited[i] < visited[i + 1]))
            return FALSE;
    }
    return TRUE;
}

int CLiangCmds::CombineLiang()
{
    AcDbObjectIdArray picked;
    if (CLiangHIM::Instance()->SelectLiangsToCombine(L"\n 请选择梁:", picked) != RTNORM || picked.length() < 2)
        return 0;
    if (!IsSameComType(picked)) {
        UIFunction::KVMessageBox(L"未能进行合并，请选择同类型梁", L"", 64);
        return 0;
    }
    if (!CanChainLiang(picked)) {
        UIFunction::KVMessageBox(L"梁相离过远,不能合并", L"", 64);
        return 0;
    }
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectIdArray supports;
    bool allSupported = true;
    for (int i = 0; i < picked.length(); ++i) {
        AcDbObjectId zzId;
        if (logic->GetZZ(picked[i], zzId)) {
            if (!supports.contains(zzId))
                supports.append(zzId);
        } else {
            allSupported = false;
        }
    }
    if (!(allSupported && supports.length() == 1)) {
        for (int i = 0; i < supports.length(); ++i) {
            AcDbObjectId groupId;
            AcDbObjectIdArray members;
            CLiangGroup::Instance()->GetGroup(supports[i], groupId, members);
            CommonLogic::RemoveFromGroupAndErase(supports[i], groupId);
            members.remove(supports[i]);
            if (members.length() <= 1)
                GroupFun::RemoveGroup(groupId, 0);
        }
        supports.setLogicalLength(0);
    }
    AcDbObjectIdArray combined;
    CLiangExport::CombineLiang(picked, combined);
    for (int i = 0; i < supports.length(); ++i)
        combined.append(supports[i]);
    AcDbObjectId groupId;
    if (CLiangExport::GroupLiang(combined, groupId))
        UIFunction::KVMessageBox(L"编组成功!", L"", 64);
    else
        UIFunction::KVMessageBox(L"编组失败!", L"", 64);
    return 1;
}

int CLiangCmds::BatchCombineLiang()
{
    const int answer = AfxMessageBox(L"那是否合并未识别支座的梁？ \r\n*本功能必定会合并已识别的梁", MB_ICONQUESTION | MB_YESNO);
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(EOp_Liang, op);
    CGjSelBase selection(op);
    selection.SetGroupSel(1);
    selection.SetSelPromp(L"\n请选择梁:");
    if (selection.DoUserMultiSel() != RTNORM)
        return 0;
    AcDbObjectIdArray picked;
    selection.GetSelIdArr(picked);
    AcDbObjectIdArray loose = picked;
    CLiangLogic* logic = CLiangLogic::Instance();
    for (int i = 0; i < picked.length(); ++i) {
        AcDbObjectId groupId;
        AcDbObjectIdArray members;
        if (!GroupFun::GetGroup(picked[i], groupId, members))
            continue;
        KvFun::ent::RemoveObjIdArray(loose, members);
        AcDbObjectId zzId;
        AcDbObjectIdArray combined;
        if (logic->GetZZOnLiang(picked[i], zzId)) {
            members.remove(zzId);
            CLiangExport::CombineLiang(members, combined);
            combined.append(zzId);
            CLiangExport::GroupLiang(combined);
        } else if (answer == IDYES) {
            CLiangExport::CombineLiang(members, combined);
            CLiangExport::GroupLiang(combined);
        }
    }
    if (answer == IDYES && !loose.isEmpty()) {
        AcDbObjectIdArray combined;
        CLiangExport::CombineLiang(loose, combined);
    }
    return 1;
}

int CLiangCmds::CombineLiangArea()
{
    AcDbObjectIdArray picked, others;
    if (CLiangHIM::Instance()->SelectLiangGroups(picked, others, 0, L"\n 请选择同名梁:") != RTNORM || picked.length() < 2)
        return 0;
    AcDbObjectIdArray loose, groups;
    GroupFun::SortObjects(picked, loose, groups);
    for (int g = 0; g < groups.length(); ++g) {
        AcDbObjectIdArray members, beams, rest;
        GroupFun::GetObjsInGroup(groups[g], members);
        for (int i = 0; i < members.length(); ++i) {
            if (KvFun::ent::IsKindOf(members[i], CKvAcLiang::desc()) == 1)
                beams.append(members[i]);
            else
                rest.append(members[i]);
        }
        AcDbObjectIdArray combined;
        CLiangExport::CombineLiang(beams, combined);
        for (int i = 0; i < rest.length(); ++i)
            combined.append(rest[i]);
        AcDbObjectId groupId = groups[g];
        CLiangExport::GroupLiang(combined, groupId);
    }
    return 1;
}

int CLiangCmds::DisGroup()
{
    AcDbObjectIdArray picked, others;
    if (CLiangHIM::Instance()->SelectLiangGroups(picked, others, 1, L"\n 选择梁:") != RTNORM || picked.isEmpty())
        return 0;
    AcDbObjectId groupId;
    AcDbObjectIdArray members;
    if (CLiangGroup::Instance()->GetGroup(picked[0], groupId, members) == 1) {
        GroupFun::RemoveGroup(groupId, 0);
        UIFunction::KVMessageBox(L"解散编组,执行成功!", L"", 64);
    } else {
        UIFunction::KVMessageBox(L"不存在编组,执行成功!", L"", 64);
    }
    return 1;
}
