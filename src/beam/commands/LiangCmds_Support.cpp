// The support commands: recognise, edit, delete, inspect, check and repair supports.
#include <unordered_set>

#include "beam/commands/KeywordPrompt.h"
#include "beam/commands/LiangCmdGuards.h"
#include "beam/commands/LiangCmds.h"
#include "beam/commands/LiangHIM.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedInput.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Groups.h"
#include "common/CommonLogic_Objects.h"
#include "common/CommonLogic_Selection.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/ChangeEntDrawOrder.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/HighlightManager.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"
#include "suite/ui/UIFunction.h"

namespace {

constexpr const wchar_t* kSource = L"LiangCmds";
// A beam piece this short is a drawing remnant.
constexpr double kShortestPiece = 10.0;
const wchar_t* const kGroupPrefix = L"VEXA_LIANG_";

int SelectSupports(const CString& prompt, AcDbObjectIdArray& ids)
{
    return CommonLogic::SelectComFromUser(ids, prompt, CKvAcLiangZZ::LIANGZZ_NAME, false);
}

// The first support object among a beam group's members, as CommonLogic::GetLiangZZOfGroup finds
// it reading the group: the group's beams, in the members' order, are passed over unopened.
bool FirstSupportAmong(const AcDbObjectIdArray& members, const AcDbObjectIdArray& beams, AcDbObjectId& zzId)
{
    for (int i = 0, b = 0; i < members.length(); ++i) {
        if (b < beams.length() && members[i] == beams[b]) {
            ++b;
            continue;
        }
        if (CommonLogic::IsObjectKindOf(members[i], CKvAcLiangZZ::desc())) {
            zzId = members[i];
            return true;
        }
    }
    return false;
}

} // namespace

int CLiangCmds::RecogniseZZ()
{
    AcDbObjectIdArray selected;
    if (CLiangHIM::Instance()->SelectLiangsForZZ(selected) != RTNORM)
        return 0;
    CLiangLogic* logic = CLiangLogic::Instance();
    // The selection in its order, each beam group once: members met with an earlier group are
    // passed over (one pass, whatever the size of the floor).
    std::unordered_set<const AcDbStub*> taken;
    for (int next = 0; next < selected.length(); ++next) {
        const AcDbObjectId first = selected[next];
        if (!taken.insert(first.stub()).second)
            continue;
        AcDbObjectId groupId;
        AcDbObjectIdArray members;
        if (!CLiangGroup::Instance()->GetGroup(first, groupId, members)) {
            members.setLogicalLength(0);
            members.append(first);
        }
        for (int i = 0; i < members.length(); ++i)
            taken.insert(members[i].stub());
        AcDbObjectIdArray beams;
        SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), beams);
        const int piecesFound = beams.length();
        for (int i = beams.length() - 1; i >= 0; --i) {
            if (logic->PieceBorder(beams[i]).GetLength() <= kShortestPiece) {
                CommonLogic::RemoveFromGroupAndErase(beams[i], groupId);
                beams.removeAt(i);
            }
        }
        if (beams.isEmpty())
            continue;
        logic->ReGetZLQ();
        // The old support is the one of the first piece's beam group. While that piece is the one
        // the group was found by and no piece has left, that group is the one found, its members
        // as read then.
        const bool foundByFirstPiece = !groupId.isNull() && beams[0] == first && beams.length() == piecesFound;
        AcDbObjectId oldZZ;
        if (foundByFirstPiece ? FirstSupportAmong(members, beams, oldZZ) : logic->GetZZ(beams[0], oldZZ))
            CommonLogic::RemoveFromGroupAndErase(oldZZ, groupId);
        // Erasing the old support leaves the first piece's groups as they were.
        AcDbObjectId zzId;
        logic->RecogniseZZ(beams, zzId, foundByFirstPiece ? groupId : AcDbObjectId());
    }
    return 1;
}

int CLiangCmds::EditZZ()
{
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->ReGetZLQ();
    for (;;) {
        try {
            AcDbObjectId picked;
            AcGePoint3d clickPt;
            if (CLiangHIM::Instance()->PickLiangToEditZZ(L"\n 请选择梁:", picked, clickPt) != RTNORM)
                return 0;
            AcGePoint3dArray saved;
            AcDbObjectId zzId;
            if (logic->ShowAllPtCanBeZZ(picked, saved, zzId) != RTNORM)
                return 0;
            bool cancelled = false;
            {
                KvCls::ent::CChangeEntDrawOrder onTop(zzId);
                CZZShowStyleGuard style(zzId);
                CHighLightManager highlight(zzId);
                AcGePoint3d pt;
                int status;
                while ((status = KvFun::cad::KvAcedGetPoint(L"\n 请选择支座点:", pt)) == RTNORM) {
                    if (!logic->EditZZPt(zzId, pt))
                        UIFunction::KVMessageBox(L"请点击在支座位置！", L"", 64);
                }
                if (status == RTNONE) {
                    logic->EditZZ(zzId);
                    CCmdLogic::Instance()->CorrectLiangZZ(zzId);
                    logic->SetHasEditZZ(zzId);
                } else {
                    logic->RestZZPt(zzId, saved);
                    cancelled = true;
                }
            }
            if (cancelled)
                return 0;
        } catch (...) {
            UIFunction::KVMessageBox(L"RecogniseZZ出错!", L"", 0);
            return 0;
        }
    }
}

int CLiangCmds::DeleteZZ()
{
    AcDbObjectIdArray supports;
    if (SelectSupports(L"\n 请选择支座", supports) != RTNORM)
        return 0;
    for (int i = 0; i < supports.length(); ++i) {
        const AcDbObjectId zzId = supports[i];
        AcDbObjectId groupId;
        AcDbObjectIdArray members;
        CLiangGroup::Instance()->GetGroup(zzId, groupId, members);
        members.remove(zzId);
        if (members.length() == 1) {
            // The support object goes and the group is dissolved; its one beam stays as a loose
            // piece.
            KvFun::ent::Erase(zzId, true);
            GroupFun::RemoveGroup(groupId, 0);
        } else {
            CommonLogic::RemoveFromGroupAndErase(zzId, groupId);
        }
    }
    return 1;
}

int CLiangCmds::CheckZZState()
{
    AcDbObjectIdArray supports;
    if (SelectSupports(L"\n 请选择支座", supports) != RTNORM)
        return 0;
    for (int i = 0; i < supports.length(); ++i) {
        KvFun::ent::HighLight(supports[i]);
        const CString info = CLiangLogic::Instance()->ShowZZInfo(supports[i]);
        UIFunction::KVMessageBox(info, L"", 0);
        KvFun::ent::UnHighLight(supports[i]);
    }
    return 1;
}

int CLiangCmds::CheckLiangByKua()
{
    wchar_t choice = L'B';
    if (!AskKeyword(L"A B", L"\n 检测梁跨[未识别梁(A)/单跨梁(B)]<B>:", choice))
        return 0;

    AcDbObjectIdArray allBeams;
    SLPubFun::GetObjsOfKey(EOp_Liang, allBeams);
    // Clears the marks of a former run.
    KvFun::ent::UnHighLight(allBeams);
    AcDbObjectIdArray supports;
    CommonLogic::SelectAllByEntType(CKvAcLiangZZ::LIANGZZ_NAME, supports);
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectIdArray marked;
    if (choice == L'A') {
        AcDbObjectIdArray recognised;
        for (int i = 0; i < supports.length(); ++i) {
            AcDbObjectIdArray beams;
            logic->GetLiang(supports[i], beams);
            for (int k = 0; k < beams.length(); ++k)
                recognised.append(beams[k]);
        }
        KvFun::ent::RemoveSameObjs(recognised);
        for (int i = 0; i < allBeams.length(); ++i) {
            if (!recognised.contains(allBeams[i]))
                marked.append(allBeams[i]);
        }
    } else {
        for (int i = 0; i < supports.length(); ++i) {
            int spans = 0;
            {
                TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
                CKvAcLiangZZ* zz = nullptr;
                if (open.Open(zz, supports[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                    continue;
                spans = zz->GetKuaCount();
            }
            if (spans > 1)
                continue;
            AcDbObjectIdArray beams;
            logic->GetLiang(supports[i], beams);
            for (int k = 0; k < beams.length(); ++k)
                marked.append(beams[k]);
        }
    }
    // The marks stay after the command.
    KvFun::ent::HighLight(marked);
    return 1;
}

int CLiangCmds::DeleteIllegalZZ(AcDbObjectIdArray& supports)
{
    int erased = 0;
    for (int i = 0; i < supports.length();) {
        const AcDbObjectId zzId = supports[i];
        bool illegal = false;
        AcDbObjectIdArray groups;
        if (!GroupFun::GetGroup(zzId, groups)) {
            illegal = true;
        } else {
            AcDbObjectIdArray members;
            GroupFun::GetObjsInGroup(groups[0], members);
            if (members.length() < 2) {
                illegal = true;
            } else {
                for (int k = 0; k < members.length(); ++k) {
                    AcDbObjectIdArray beamGroups;
                    CLiangGroup::Instance()->GetGroup(members[k], beamGroups);
                    if (!beamGroups.contains(groups[0])) {
                        GroupFun::RemoveGroup(groups[0], 0);
                        illegal = true;
                        break;
                    }
                }
            }
        }
        if (illegal) {
            KvFun::ent::Erase(zzId, true);
            supports.removeAt(i);
            ++erased;
        } else {
            ++i;
        }
    }
    acutPrintf(L"\n 已删除%d个错误的集中标注", erased);
    return erased;
}

int CLiangCmds::ClearIllegalZZ()
{
    AcDbObjectIdArray supports;
    if (SelectSupports(L"\n 选取支座", supports) == RTNORM && !supports.isEmpty())
        DeleteIllegalZZ(supports);
    return 1;
}

int CLiangCmds::CorrectZZ()
{
    AcDbObjectIdArray supports;
    if (SelectSupports(L"\n 选取支座", supports) != RTNORM || supports.isEmpty())
        return 0;
    int renamed = 0;
    for (int i = 0; i < supports.length(); ++i) {
        const AcDbObjectId zzId = supports[i];
        AcDbObjectIdArray groups;
        if (GroupFun::GetGroup(zzId, groups) != 1)
            continue;
        AcDbObjectIdArray members;
        GroupFun::GetObjsInGroup(groups[0], members);
        if (members.length() < 2)
            continue;
        bool allBeams = true;
        for (int k = 0; k < members.length() && allBeams; ++k)
            allBeams = members[k] == zzId || KvFun::ent::IsKindOf(members[k], CKvAcLiang::desc());
        if (!allBeams)
            continue;
        CString name;
        GroupFun::GetGroupName(groups[0], name);
        if (name.Find(kGroupPrefix) == 0)
            continue;
        GroupFun::RemoveGroup(groups[0], 0);
        CString newName;
        CLiangExport::CreateGroupName(KvFun::ent::GetDbFromId(zzId), zzId, newName);
        AcDbObjectId newGroup;
        GroupFun::createGroup(members, newName, newGroup);
        ++renamed;
        acutPrintf(L"\n 支座名称有误，句柄:%s", KvFun::cad::Handle2Str(zzId).GetString());
    }

    DeleteIllegalZZ(supports);

    int recomponented = 0;
    CLiangLogic* logic = CLiangLogic::Instance();
    for (int i = 0; i < supports.length(); ++i) {
        int comId = -1;
        {
            TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
            CKvAcLiangZZ* zz = nullptr;
            if (open.Open(zz, supports[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                continue;
            comId = zz->GetComId();
        }
        AcDbObjectIdArray beams;
        if (!logic->GetLiang(supports[i], beams) || beams.isEmpty())
            continue;
        const int beamComId = CLiangExport::GetComId(beams[0]);
        if (beamComId == comId)
            continue;
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, supports[i], AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            continue;
        zz->SetComId(beamComId);
        ++recomponented;
    }
    acutPrintf(L"\n 已检测出%d个集中标注错误并纠正，已检测出%d个组名错误并纠正", recomponented, renamed);
    return 1;
}

int CLiangCmds::RefreshJZBZ(int value)
{
    AcDbObjectIdArray supports;
    KvFun::ent::GetObjectsOfKind(CKvAcLiangZZ::LIANGZZ_NAME, supports);
    ComAct::RefreshJZBZ(value, supports, 1);
    return 1;
}

int CLiangCmds::ReSetBG() { return CLiangLogic::Instance()->ReSetBG(); }
