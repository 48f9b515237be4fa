// Elevation rules of point members: the default rule, door piers, opening frames, window
// boards, wall-wall haunches, sump pits, windows placed by their insert point and stairs.
#include <cmath>
#include <string>
#include <vector>

#include "calc/BGInitForCal.h"
#include "calc/BGInitForCal_Text.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AdsRb.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunBG.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/CParms.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/BGExData.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcHaunches.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcOpeningParts.h"
#include "suite/entities/KvAcSlabKinds.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CreateEntityPubFun.h"
#include "win32/DiagnosticLog.h"

using bgcal::Attribute;
using bgcal::TextNumber;

namespace {

// The host openings of a window board from its extended data "WINBAN": the short form names one
// in its second item, the long form a count in its third item and then the handles. False when
// the board carries no such data.
bool winBanHosts(const CKvAcEntity* board, std::vector<CString>& handles)
{
    // The chain belongs to this function once returned, so each path after the null check must
    // reach the release at the end.
    resbuf* chain = board->xData(CKvAcWinBan_Diff::kXDataApp);
    if (!chain)
        return false;
    // The linked chain is flattened so that items can be reached by index. Item 0 is the
    // application name.
    std::vector<const resbuf*> items;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        items.push_back(rb);
    if (items.size() <= 2) {
        if (items.size() == 2 && tessarel::cad::rbHoldsString(items[1]->restype) && items[1]->resval.rstring)
            handles.emplace_back(items[1]->resval.rstring);
    } else {
        // The stored count is capped by the items present: a count of 5 in a chain of five items
        // takes items 3 and 4 and stops.
        const int count = items[2]->resval.rint;
        for (int k = 0; k < count && 3 + static_cast<std::size_t>(k) < items.size(); ++k) {
            const resbuf* item = items[3 + k];
            if (tessarel::cad::rbHoldsString(item->restype) && item->resval.rstring)
                handles.emplace_back(item->resval.rstring);
        }
    }
    // The handles were copied into CStrings above, so they outlast the chain they were read from.
    acutRelRb(chain);
    return true;
}

// A wall's stored line elevations at the point of its axis closest to pt.
bool wallBGAt(const AcDbObjectId& wall, const AcGePoint3d& pt, double& top, double& bottom)
{
    // The line data is reached through the reader, which therefore has to live until the last
    // elevation is taken.
    CBGDataReader reader;
    const auto* line = reader.Read(wall) ? dynamic_cast<const CBGLineForCal*>(reader.GetBG()) : nullptr;
    if (!line)
        return false;
    const CGeBorder axis = CGeLineOpr::Instance()->CreateBorder(wall);
    top = CBGInitForCal::InterpolateAlongBorder(axis, line->GetStartDingBG(), line->GetEndDingBG(), pt);
    bottom = CBGInitForCal::InterpolateAlongBorder(axis, line->GetStartDiBG(), line->GetEndDiBG(), pt);
    return true;
}

// The stair types whose slab lowers the bottom by its vertical thickness; the others by the
// slab thickness itself.
bool lowersBySlope(int stairType)
{
    // A type belongs to one of the two lists at most. CalcTiBanBG applies no offset to a type
    // found in neither.
    switch (stairType) {
    case 40801: case 40803: case 40805: case 40808: case 40809: case 40810: return true;
    default: return false;
    }
}
bool lowersByThickness(int stairType)
{
    switch (stairType) {
    case 40802: case 40804: case 40806: case 40807: return true;
    default: return false;
    }
}

} // namespace

// The first matching class decides, and members that match none use GetDefaultDotBG. The result is
// 1 on success and 0 on failure.
int CBGInitForCal::CalcDotBG(const AcDbObjectId& id, double& bottom, double& top)
{
    if (KvFun::ent::IsKindOf(id, CKvAcWinBan_Diff::desc()))
        return CalcWinBanBG(id, bottom, top);
    if (KvFun::ent::IsKindOf(id, CKvAcDwhFrame::desc()))
        return CalcDwhFrameBG(id, bottom, top);
    if (KvFun::ent::IsKindOf(id, CKvAcJieYe::desc())) {
        CKvAcJieYe* haunch = nullptr;
        TKvAcDbOpenAcTion<CKvAcJieYe> open;
        if (open.Open(haunch, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        // This haunch is placed by its own top and height alone, and the component's defaults play
        // no part.
        top = haunch->GetDingBG();
        bottom = top - haunch->GetHigth();
        return 1;
    }
    if (KvFun::ent::IsKindOf(id, CKvAcMenDuo::desc()))
        return CalcMenDuoBG(id, bottom, top);
    if (KvFun::ent::IsKindOf(id, CKvAcJiaYe_QQ::desc()))
        return CalcJiaYeQQBG(id, bottom, top);
    return GetDefaultDotBG(id, bottom, top);
}

// Combines the elevations stored on the member with those of its component. Bit 1 stands for the
// bottom and bit 2 for the top in both modes. The outputs are zeroed first, so they are 0 whenever
// the method returns 0.
int CBGInitForCal::GetDefaultDotBG(const AcDbObjectId& id, double& bottom, double& top)
{
    bottom = top = 0.0;
    int comId = -1, pointMode = 0;
    double ownBottom = 0.0, ownTop = 0.0;
    {
        CKvAcEntity* entity = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        const auto* dot = dynamic_cast<const OdBGDot*>(entity->GetBGData());
        if (!dot)
            return 0;
        comId = entity->GetComId();
        pointMode = dot->GetBGMode();
        ownBottom = dot->GetDiBG();
        ownTop = dot->GetDingBG();
    }
    int mode = 0;
    double b = 0.0, t = 0.0;
    if (!GetDefaultBGInfo(comId, mode, b, t))
        return 0;
    const double h = GetDefaultHeight(comId);
    // A stored elevation counts only if the component's mode has the same bit. With pointMode 3
    // and mode 1, f is 1: a stored bottom of 900 is kept and, for a height of 1500, the top
    // becomes 2400 whatever top is stored.
    const int f = pointMode & mode;
    if (f == 3) {
        bottom = ownBottom;
        top = ownTop;
    } else if (f == 1) {
        bottom = ownBottom;
        // With mode 3 the component fixes its own top, so t is used even if it does not lie h
        // above the stored bottom.
        top = mode == 3 ? t : bottom + h;
    } else if (f == 2) {
        top = ownTop;
        bottom = mode == 3 ? b : top - h;
    } else {
        top = t;
        bottom = b;
        // No stored elevation counts here. A component that fixes one side gets the other from the
        // height, and one that fixes both keeps b and t as they are.
        if (mode == 1)
            top = b + h;
        else if (mode == 2)
            bottom = t - h;
    }
    return 1;
}

// The elevations are settled in layers: the component's defaults first, then symbols or an
// expression in its texts, then the pier's own values. Later layers overwrite earlier ones, so
// their order matters.
int CBGInitForCal::CalcMenDuoBG(const AcDbObjectId& id, double& bottom, double& top)
{
    int comId = -1, flags = 0;
    double ownBottom = 0.0, ownTop = 0.0;
    AcDbObjectId host;
    {
        CKvAcEntity* pier = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (open.Open(pier, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        comId = pier->GetComId();
        flags = pier->GetBGMode();
        ownBottom = pier->GetDiBG();
        ownTop = pier->GetDingBG();
        host = pier->GetAttach();
    }
    int mode = 3;
    // Fills both outputs. They stand for any text that none of the branches below recognises.
    if (!KvFun::GetBGDefault(comId, mode, bottom, top))
        return 0;
    // Bit 2 marks a top set on the pier itself, so the component's text need not be evaluated.
    if (!(flags & 2)) {
        const CString text = Attribute(comId, L"dbg");
        if (CComponentsContainer::IsCgExp(text)) {
            top = CComponentsContainer::CalCgExp(text, m_storeyHeight);
        } else if (text.Compare(L"$qdkdbg") == 0) {
            double hostBottom = 0.0, hostTop = 0.0;
            // The host's top comes from its default rule, not from CalcDotBG. Without a host, or
            // when that rule fails, the pier reaches up to the storey height.
            top = !host.isNull() && GetDefaultDotBG(host, hostBottom, hostTop) == 1 ? hostTop : m_storeyHeight;
        }
    }
    if (!(flags & 1)) {
        const CString text = Attribute(comId, L"dibg");
        if (text.Compare(L"$qdkdibg") == 0) {
            double hostBottom = 0.0, hostTop = 0.0;
            // The same lookup for the bottom, but the fallback is 0 instead of the storey height.
            bottom = !host.isNull() && GetDefaultDotBG(host, hostBottom, hostTop) == 1 ? hostBottom : 0.0;
        }
    }
    if (flags & 1)
        bottom = ownBottom;
    if (flags & 2)
        top = ownTop;
    return 1;
}

// Wraps the frame around its opening. With an opening bottom of 900, a height of 1500 and a frame
// width of 50, the top is 2450 and the bottom is 850 with a bottom edge or 900 without one.
int CBGInitForCal::CalcDwhFrameBG(const AcDbObjectId& id, double& bottom, double& top)
{
    double h = 0.0, frameB = 0.0;
    int bottomEdge = 0;
    AcDbObjectId opening;
    {
        CKvAcDwhFrame* frame = nullptr;
        TKvAcDbOpenAcTion<CKvAcDwhFrame> open;
        if (open.Open(frame, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        h = frame->GetDwhHeight();
        frameB = frame->GetFrameB();
        bottomEdge = frame->IsHasBottomEdge();
        opening = frame->GetDwhId();
    }
    // These values stay in the outputs when the frame has no valid opening, although the result is
    // then 0.
    bottom = 0.0;
    top = h;
    if (!KvFun::ent::IsKindOf(opening, CKvAcDwhEnt::desc()))
        return 0;
    double b = 0.0, openingTop = 0.0;
    // The opening goes through the dispatcher, so a rule of its own class would apply. If that
    // fails the frame is measured from 0. openingTop is not used, since the height comes from the
    // frame.
    if (CalcDotBG(opening, b, openingTop) != 1)
        b = 0.0;
    top = b + h + frameB;
    bottom = bottomEdge ? b - frameB : b;
    return 1;
}

// Puts the board's top at the given number or at the bottom of its host opening, and its bottom
// one default height lower. A host bottom of 900 and a height of 100 give 900 and 800.
int CBGInitForCal::CalcWinBanBG(const AcDbObjectId& id, double& bottom, double& top)
{
    int comId = -1;
    bool followsDefault = false;
    std::vector<CString> hosts;
    bool hasWinBan = false;
    {
        CKvAcEntity* board = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (open.Open(board, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        comId = board->GetComId();
        followsDefault = board->GetBGData() && board->GetBGData()->IsDefault();
        hasWinBan = winBanHosts(board, hosts);
    }
    // Called after the block above has ended, because the default rule opens the same board again.
    if (!followsDefault)
        return GetDefaultDotBG(id, bottom, top);
    const CString text = Attribute(comId, L"dbg");
    if (text.Compare(L"$qdkdibg") == 0) {
        // Missing host data is a failure, while data that names no usable host leaves the top at 0
        // and still succeeds.
        if (!hasWinBan)
            return 0;
        top = 0.0;
        AcDbObjectId host;
        // Only the first host is used, and it must be an opening of one of the two classes. The
        // elevation is the text of the host's component, so a text that is no number gives 0.
        if (!hosts.empty() && KvFun::cad::Handle2Id(KvFun::cad::Str2Handle(hosts.front()), host, m_db) &&
            KvFun::ent::IsObjectValid(host) &&
            (KvFun::ent::IsKindOf(host, CKvAcDwhEnt::desc()) || KvFun::ent::IsKindOf(host, CKvAcPc_Diff::desc())))
            top = TextNumber(Attribute(SLPubFun::GetComIdFromObjId(host), L"dibg"));
    } else {
        top = TextNumber(text);
    }
    bottom = top - GetDefaultHeight(comId);
    return 1;
}

// Fits the haunch into the height range that both walls share, or takes the numbers given by its
// component.
int CBGInitForCal::CalcJiaYeQQBG(const AcDbObjectId& id, double& bottom, double& top)
{
    int comId = -1;
    bool followsDefault = false;
    AcDbObjectId walls[2];
    AcGePoint3d at;
    {
        CKvAcJiaYe_QQ* haunch = nullptr;
        TKvAcDbOpenAcTion<CKvAcJiaYe_QQ> open;
        if (open.Open(haunch, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        comId = haunch->GetComId();
        followsDefault = haunch->GetBGData() && haunch->GetBGData()->IsDefault();
        KvFun::cad::Handle2Id(haunch->GetWallHandle1(), walls[0], haunch->database());
        KvFun::cad::Handle2Id(haunch->GetWallHandle2(), walls[1], haunch->database());
        at = haunch->GetInsertPt();
    }
    // This comes before the test for own elevations, so a haunch lacking either wall gets 3000 and
    // 0 even if it has values of its own.
    if (!KvFun::ent::IsKindOf(walls[0], CKvAcWall::desc()) || !KvFun::ent::IsKindOf(walls[1], CKvAcWall::desc())) {
        top = 3000.0;
        bottom = 0.0;
        return 1;
    }
    if (!followsDefault)
        return GetDefaultDotBG(id, bottom, top);

    const CString topText = Attribute(comId, L"dbg");
    const CString bottomText = Attribute(comId, L"dibg");
    double tops[2] = {0, 0}, bottoms[2] = {0, 0};
    // The walls are read only if a symbol refers to them. With two plain numbers, a wall without
    // line data cannot make the rule fail.
    const bool needWalls = topText.Compare(L"$qdingbg") == 0 || bottomText.Compare(L"$qdibg") == 0;
    if (needWalls)
        for (int w = 0; w < 2; ++w)
            if (!wallBGAt(walls[w], at, tops[w], bottoms[w]))
                return 0;
    // The lower top and the higher bottom bound the shared range: walls from 0 to 3000 and from
    // 200 to 2800 give 200 to 2800.
    top = topText.Compare(L"$qdingbg") == 0 ? std::min(tops[0], tops[1]) : TextNumber(topText);
    bottom = bottomText.Compare(L"$qdibg") == 0 ? std::max(bottoms[0], bottoms[1]) : TextNumber(bottomText);
    // Walls that do not overlap give a bottom above the top and so 0, with both outputs still set.
    // An equal top and bottom count as success.
    return bottom > top ? 0 : 1;
}

// The outputs are top first here, as in the window and stair rules below, while the other rules
// take bottom first. Both are plain double references, so the compiler does not notice a swapped
// call.
int CBGInitForCal::CalcSTJSJBG(const AcDbObjectId& id, double& top, double& bottom)
{
    std::vector<std::pair<double, CString>> pits;
    AcDbDatabase* db = nullptr;
    {
        CKvAcSTJSJ* sump = nullptr;
        TKvAcDbOpenAcTion<CKvAcSTJSJ> open;
        if (open.Open(sump, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        // The mat handles are resolved in the sump's own drawing, and in the working one only if
        // the sump belongs to none.
        db = sump->database() ? sump->database() : acdbHostApplicationServices()->workingDatabase();
        for (int i = 0; i < sump->GetSingleJSJNum(); ++i)
            pits.emplace_back(sump->GetDepthAt(i), sump->GetMjHdlAt(i));
    }
    // The largest depth value and the highest mat top over all pits, exchanged once at the end
    // when the top lies below the bottom.
    for (std::size_t i = 0; i < pits.size(); ++i) {
        const double d = pits[i].first;
        // The first pit sets the value outright, so what the caller passed in does not compete
        // with the depths.
        if (i == 0 || kvcommon::CompareDbl(bottom, d) == -1)
            bottom = d;
        AcDbObjectId matId;
        CKvAcMtjc* mat = nullptr;
        TKvAcDbOpenAcTion<CKvAcMtjc> open;
        // A pit whose mat cannot be found or opened adds its depth but no top.
        if (!KvFun::cad::Str2Id(pits[i].second, matId, db) ||
            open.Open(mat, matId, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            continue;
        const int matCom = mat->GetComId();
        // A mat with a mode other than 0 gives its own top, otherwise its component's default is
        // used.
        const double t = mat->GetBGMode() ? mat->GetDingBG() : KvFun::GetBGDefault(matCom);
        if (i == 0 || kvcommon::CompareDbl(top, t) == -1)
            top = t;
    }
    // A top of -300 and a bottom of 1500 leave as top 1500 and bottom -300.
    if (kvcommon::CompareDbl(top, bottom) == -1)
        std::swap(top, bottom);
    return 1;
}

int CBGInitForCal::CalcTWindowBG(const AcDbObjectId& id, double& top, double& bottom)
{
    CKvAcTWindow* window = nullptr;
    TKvAcDbOpenAcTion<CKvAcTWindow> open;
    if (open.Open(window, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return 0;
    bottom = window->GetDiBG_InsertPt();
    // The thickness is asked of the open window, so this has to happen before the opener goes out
    // of scope.
    top = bottom + GetEntThickness(window);
    return 1;
}

// Takes the default elevations and lowers only the bottom by the slab of the stair. The amount
// depends on the stair type.
int CBGInitForCal::CalcTiBanBG(const AcDbObjectId& id, double& top, double& bottom)
{
    const int comId = SLPubFun::GetComIdFromObjId(id);
    CParms graph;
    CreateEntityPubFun::GetGraphInfo(comId, graph);
    const double hs = graph.GetValueAsDouble(L"hs");
    const double bs = graph.GetValueAsDouble(L"bs");
    const double tbh = graph.GetValueAsDouble(L"tbh");
    CString typeText;
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::SL_ParmType, CComParmsSet_ParmName::VectorID,
                                          typeText);
    // A text that does not start with a number gives 0, which is in neither type list, so the
    // bottom is not lowered.
    const int stairType = static_cast<int>(std::wcstol(typeText.GetString(), nullptr, 10));

    double offset = 0.0;
    if (lowersBySlope(stairType)) {
        // The vertical thickness of the sloped slab needs a step width.
        if (bs <= 0.0) {
            tessarel::diag::write(std::wstring(L"CBGInitForCal::CalcTiBanBG: stair ") +
                                  KvFun::cad::Handle2Str(id).GetString() + L" has no positive step width \"bs\"");
            return 0;
        }
        // Slope length over step width turns the thickness across the slab into a vertical one.
        // With hs = 150, bs = 200 and tbh = 120 the slope length is 250 and the offset is -150.
        offset = -std::sqrt(hs * hs + bs * bs) * tbh / bs;
    } else if (lowersByThickness(stairType)) {
        offset = -tbh;
    }
    // Local values keep the caller's outputs unchanged if the default rule fails.
    double b = 0.0, t = 0.0;
    if (GetDefaultDotBG(id, b, t) != 1)
        return 0;
    bottom = b + offset;
    top = t;
    return 1;
}
