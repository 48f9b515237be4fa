// Rebar areas: an outline drawn over slabs (raft slabs) in which a set of bars in two directions
// at an angle and a chair are made at once; the area entity stays with them.
#include <cmath>
#include <numbers>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "common/CommonLogic_Layers.h"
#include "common/OperationKeys.h"
#include "mfc/AfxMessageBox.h"
#include "slab/BanJinAreaDialog.h"
#include "slab/BanLogic.h"
#include "slab/BanLogic_Rebar.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/KvPoly.h"
#include "suite/geometry/MovePoly.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"

namespace {

// Hosts are the slabs reaching more than this far inside the drawn outline.
constexpr double kSearchOffset = -5.0;

// A comId of zero or less makes no bar: BuildSLGJ returns 0 for it and CreateArea moves on to the
// next entry.
struct Entry {
    int comId;
    bool alongD; // else along n
};
// The bars of one rebar kind: placed from that kind's default point.
struct KindEntries {
    // Passed to GetDefaultBanJinPos, so the entries of one kind share a start point while
    // different kinds can get different ones.
    int kind;
    std::vector<Entry> entries;
};
using ChairMaker = int (CBanLogic::*)(int, AcDbObjectId, const AcGePoint3d&, AcDbObjectId&);

// Everything in which a slab area and a raft area differ, so that CreateArea serves both. It is
// filled by position in the two functions at the end, so a field added or moved here must be moved
// there too.
struct AreaForm {
    int hostKey;
    int areaType;
    const wchar_t* layer;
    const wchar_t* app;
    const wchar_t* spiralMessage;
    std::vector<KindEntries> kinds;
    int chairComId;
    ChairMaker makeChair;
    int angle; // whole degrees
};

// Returns 1 once the area entity is in the drawing, even if no bar or chair could be made, and 0
// if nothing was added. Ids are appended to newIds without clearing it, and the last loop links
// the whole array, so ids already in it are linked to these hosts as well.
int CreateArea(CBanLogic& logic, AcDbObjectId outlineId, const AreaForm& form, AcArray<AcDbObjectId>& newIds)
{
    AcDbPolyline outline;
    if (!KvFun::GetPoly(outlineId, outline) || KvPoly::IsPointPoly(outline, 1.0))
        return 0;
    slabrebar::DropNeedlessVertices(outline);
    AcDbPolyline search;
    // If the inward offset fails, the outline itself serves as the search region.
    if (!CMovePoly::MovePolyClosed(outline, kSearchOffset, search, 1, 0.087, 1.0))
        KvPoly::AssignPoly(outline, search);

    AcDbObjectIdArray candidates, hosts;
    SLPubFun::GetObjsOfKey(form.hostKey, candidates);
    SLPubFun::GetObjIn(search, candidates, hosts, 0.0);
    // Hosts are checked before the area is created, so a refusal here leaves no entity behind in
    // the drawing.
    if (hosts.isEmpty())
        return 0;
    if (ComAct::HasLx(hosts)) {
        AfxMessageBox(form.spiralMessage, MB_ICONINFORMATION);
        return 0;
    }

    auto* area = new CKvAcBanJinArea;
    area->SetAreaType(form.areaType);
    area->setLayer(CommonLogic::GetRebarLayerByComType(0, form.layer).GetString(), true, false);
    area->SetBound(outline);
    AcDbObjectId areaId;
    if (!slabrebar::AppendToWorkingDb(area, areaId))
        return 0;
    CKVGeoOpr::AppendAppName(areaId, form.app, 1, -1, CString());

    // For 30 degrees d is about (0.87, 0.5) and n about (-0.5, 0.87): n is d turned a quarter turn
    // counter-clockwise.
    const double a = form.angle / 180.0 * std::numbers::pi;
    const AcGeVector3d d(std::cos(a), std::sin(a), 0.0), n(-std::sin(a), std::cos(a), 0.0);
    AcGePoint3dArray corners;
    // The rectangle is asked for by areaId, so the area must be in the database by now. Without
    // four corners the area stays, but gets no bars.
    if (logic.GetRectByAngle(areaId, form.angle, corners) && corners.length() == 4) {
        const AcGePoint3d& c1 = corners[0];
        const AcGePoint3d& c2 = corners[1];
        const AcGePoint3d& c3 = corners[2];
        const AcGePoint3d& c4 = corners[3];
        for (const KindEntries& kind : form.kinds) {
            const AcGePoint3d from = logic.GetDefaultBanJinPos(kind.kind, c3, c1);
            for (const Entry& entry : kind.entries) {
                // BuildSLGJ takes the point and direction by reference and may change both, so
                // each bar starts from fresh copies.
                AcGePoint3d pt = from;
                AcGeVector3d dir = entry.alongD ? d : n;
                AcDbObjectId id;
                // The area, not a slab, is the host that cuts the bar to length. BuildSLGJ makes
                // no slab links for an area host, which is why the loop at the end does it.
                if (logic.BuildSLGJ(entry.comId, areaId, pt, 1, dir, id))
                    newIds.append(id);
            }
        }
        AcDbObjectId chair;
        // The chair goes midway between the second and fourth corners: (10, 0) and (0, 6) give (5,
        // 3).
        if ((logic.*form.makeChair)(form.chairComId, areaId, c2 + (c4 - c2) / 2.0, chair))
            newIds.append(chair);
    }
    // Links go both ways, bar to hosts and hosts to bar, and each bar gets every host of the area,
    // not just those it crosses.
    for (int i = 0; i < newIds.length(); ++i) {
        logic.SetBanOnBanJin(newIds[i], hosts);
        logic.AddBanJinToBans(hosts, newIds[i]);
    }
    return 1;
}

} // namespace

int CBanLogic::CreateBanJinArea(AcDbObjectId outlineId, CDlgBjSetting& settings, AcArray<AcDbObjectId>& newIds)
{
    // Kind 1104 has an entry along d only; the other kinds have one in each direction.
    const AreaForm form{EOp_Ban,
                        0,
                        L"KV_板筋区域",
                        L"BANJINAREA",
                        L"选择的板不能为螺旋板，生成失败",
                        {{1101, {{settings.GetDJX(), true}, {settings.GetDJY(), false}}},
                         {1102, {{settings.GetMJX(), true}, {settings.GetMJY(), false}}},
                         {1103, {{settings.GetKBFJX(), true}, {settings.GetKBFJY(), false}}},
                         {1106, {{settings.GetWDJX(), true}, {settings.GetWDJY(), false}}},
                         {1104, {{settings.GetSCSX(), true}}}},
                        settings.GetCJ(),
                        &CBanLogic::CreateCJBy,
                        settings.GetAngle()};
    return CreateArea(*this, outlineId, form, newIds);
}

int CBanLogic::CreateFBanJinArea(AcDbObjectId outlineId, CDlgFBanJinAreaGen& settings,
                                 AcArray<AcDbObjectId>& newIds)
{
    const AreaForm form{EOp_FaBan,
                        1,
                        L"KV_筏板筋区域",
                        L"FBANJINAREA",
                        L"选择的筏板不能为螺旋筏板，生成失败",
                        {{1201, {{settings.GetDJX(), true}, {settings.GetDJY(), false}}},
                         {1202, {{settings.GetMJX(), true}, {settings.GetMJY(), false}}},
                         {1203, {{settings.GetKBFJX(), true}, {settings.GetKBFJY(), false}}},
                         {1204, {{settings.GetZCJX(), true}, {settings.GetZCJY(), false}}}},
                        settings.GetCJ(),
                        &CBanLogic::CreateFBCJBy,
                        settings.GetAngle()};
    return CreateArea(*this, outlineId, form, newIds);
}
