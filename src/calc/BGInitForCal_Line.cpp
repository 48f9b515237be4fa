// Elevation rules of line members: the default rule, lintels, column finishes, insulation
// layers, wall finishes and beam finishes.
#include <cmath>

#include "calc/BGInitForCal.h"
#include "calc/BGInitForCal_Geometry.h"
#include "calc/BGInitForCal_Text.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/BGExData.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcFinishes.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcOpeningParts.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/project/CSLComponentManager.h"

using bgcal::Attribute;
using bgcal::TextNumber;

namespace {

// Finds the top and bottom elevations at both ends of a line member. The class of the member picks
// the rule, and members without a rule of their own, or whose rule does not apply, go through the
// default one. Finish rules copy what they need from the member, then settle each face from its
// own values, a component parameter or the host it stands on. Host values come from the records
// already stored with the host, so a host has to be calculated before the members that depend on
// it.
const CBGDotForCal* storedDot(CBGDataReader& reader, const AcDbObjectId& id)
{
    return reader.Read(id) ? dynamic_cast<const CBGDotForCal*>(reader.GetBG()) : nullptr;
}

// Null covers both a failed read and stored data that is not of the line type; callers treat the
// two alike.
const CBGLineForCal* storedLine(CBGDataReader& reader, const AcDbObjectId& id)
{
    return reader.Read(id) ? dynamic_cast<const CBGLineForCal*>(reader.GetBG()) : nullptr;
}

bool isKind(const AcDbObjectId& id, const AcRxClass* cls) { return KvFun::ent::IsKindOf(id, cls) != 0; }

// What a line member of the finish kinds reads of itself, open for the length of the read.
struct LineMember {
    int comId = -1;
    // Bit 2 means that the member keeps its own top, bit 1 its own bottom.
    int mode = 0;
    bool followsDefault = false;
    // These stay 0 when the member's elevation data is not of the line type.
    double startTop = 0.0, startBottom = 0.0, endTop = 0.0, endBottom = 0.0;
    AcDbObjectId host;
    CGeBorder axis;
};

// Copies everything out so that the member is no longer needed when the rule goes on to its host.
// Only a failed open returns false: a member without elevation data still succeeds, with mode 0
// and followsDefault false, so rules that test that flag send it to the default rule.
template <class T>
bool readLineMember(const AcDbObjectId& id, LineMember& m)
{
    T* member = nullptr;
    TKvAcDbOpenAcTion<T> open;
    if (open.Open(member, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return false;
    m.comId = member->GetComId();
    m.host = member->GetAttach();
    m.axis = member->GetBorder();
    if (const OdBGData* data = member->GetBGData()) {
        m.followsDefault = data->IsDefault() != 0;
        m.mode = data->GetBGMode();
    }
    if (const auto* line = dynamic_cast<const OdBGLine*>(member->GetBGData())) {
        m.startTop = line->GetStartDingBG();
        m.endTop = line->GetEndDingBG();
        m.startBottom = line->GetStartDiBG();
        m.endBottom = line->GetEndDiBG();
    }
    return true;
}

} // namespace

// The first matching class decides, and its result is final: a class rule that fails is not
// followed by the default rule here.
int CBGInitForCal::CalcLineBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop,
                              double& endBottom)
{
    if (isKind(id, CKvAcGuoLiang::desc()))
        return CalcGuoLiangBG(id, startTop, startBottom, endTop, endBottom);
    if (isKind(id, CKvAcPoleDerocate::desc()))
        return CalcPoleDerocateBG(id, startTop, startBottom, endTop, endBottom);
    if (isKind(id, CKvAcBwc::desc()))
        return CalcBwcBG(id, startTop, startBottom, endTop, endBottom);
    if (isKind(id, CKvAcWallDerocate::desc()))
        return CalcWallDerocateBG(id, startTop, startBottom, endTop, endBottom);
    if (isKind(id, CKvAcLiangDerocate::desc()))
        return CalcLiangDerocateBG(id, startTop, startBottom, endTop, endBottom);
    return GetDefaultLineBG(id, startTop, startBottom, endTop, endBottom);
}

// Combines the member's own mode with that of its component. In both, bit 1 stands for the bottom
// and bit 2 for the top. A face whose bit is set in both uses the member's own values; the other
// face comes from the component's default or is derived through the height. The outputs are zeroed
// first, so a return of 0 leaves zeros.
int CBGInitForCal::GetDefaultLineBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop,
                                    double& endBottom)
{
    startTop = startBottom = endTop = endBottom = 0.0;
    int comId = -1, lineMode = 0;
    double length = 0.0, h = 0.0;
    double ownStartTop = 0.0, ownEndTop = 0.0, ownStartBottom = 0.0, ownEndBottom = 0.0;
    {
        CKvAcOneLineEnt* member = nullptr;
        TKvAcDbOpenAcTion<CKvAcOneLineEnt> open;
        if (open.Open(member, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        // The default rule needs elevation data of the line type; without it there are no end
        // values to work from and the member fails.
        const auto* line = dynamic_cast<const OdBGLine*>(member->GetBGData());
        if (!line)
            return 0;
        comId = member->GetComId();
        length = member->GetBorder().GetLength();
        h = GetDefaultHeight(comId);
        // Such a beam brings its own height, which replaces the component's default.
        if (const CKvAcLiang* beam = CKvAcLiang::cast(member); beam && beam->IsBJM())
            h = beam->GetHeight();
        lineMode = line->GetBGMode();
        ownStartTop = line->GetStartDingBG();
        ownEndTop = line->GetEndDingBG();
        ownStartBottom = line->GetStartDiBG();
        ownEndBottom = line->GetEndDiBG();
    }
    int mode = 0;
    double b = 0.0, t = 0.0;
    if (!GetDefaultBGInfo(comId, mode, b, t))
        return 0;
    // A bit survives only if the component allows that face and the member sets it, so a member's
    // own top is ignored when its component has mode 1.
    const int f = lineMode & mode;
    if (f == 3) {
        startTop = ownStartTop;
        endTop = ownEndTop;
        startBottom = ownStartBottom;
        endBottom = ownEndBottom;
    } else if (f == 1) {
        startBottom = ownStartBottom;
        endBottom = ownEndBottom;
        // The component sets both faces independently, so the top falls back to its default rather
        // than following the bottom.
        if (mode == 3) {
            startTop = endTop = t;
        } else {
            double k = 1.0;
            GetSlopeFactor(length, startBottom, endBottom, k);
            // The height is measured square to the member, so a slope makes it larger vertically.
            // Bottoms of 0 and 3000 over a length of 4000 give k = 0.8, and a height of 400 puts
            // the tops at 500 and 3500.
            startTop = startBottom + h / bgcal::VerticalFactor(k);
            endTop = endBottom + h / bgcal::VerticalFactor(k);
        }
    } else if (f == 2) {
        startTop = ownStartTop;
        endTop = ownEndTop;
        if (mode == 3) {
            startBottom = endBottom = b;
        } else {
            // Mirror of the case above: the slope is taken from the tops and the height is
            // measured downward.
            double k = 1.0;
            GetSlopeFactor(length, startTop, endTop, k);
            startBottom = startTop - h / bgcal::VerticalFactor(k);
            endBottom = endTop - h / bgcal::VerticalFactor(k);
        }
    } else {
        startTop = endTop = t;
        startBottom = endBottom = b;
        // A component that sets only one face has the other derived from the height, and its
        // default for that other face is ignored. Mode 1 with b = 0 and h = 500 gives a top of 500
        // whatever t is.
        if (mode == 1)
            startTop = endTop = b + h;
        else if (mode == 2)
            startBottom = endBottom = t - h;
    }
    return 1;
}

int CBGInitForCal::CalcGuoLiangBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop,
                                  double& endBottom)
{
    LineMember m;
    if (!readLineMember<CKvAcGuoLiang>(id, m))
        return 0;
    CString symbol;
    GetDefaultParm(m.comId, L"dbg", symbol);
    // The opening rule applies only while the member follows its default and that default is this
    // symbol. Otherwise the default line rule decides.
    if (!m.followsDefault || symbol.Compare(L"$qdkdbg") != 0)
        return GetDefaultLineBG(id, startTop, startBottom, endTop, endBottom);
    const double h = GetDefaultHeight(m.comId);
    // The member rests on the opening: with an opening top of 2100 and a height of 180 it runs
    // from 2100 to 2280. An opening without a stored point record fails the member instead of
    // falling back to the storey.
    if (isKind(m.host, CKvAcDwhEnt::desc()) || isKind(m.host, CKvAcPc_Diff::desc())) {
        CBGDataReader reader;
        const CBGDotForCal* opening = storedDot(reader, m.host);
        if (!opening)
            return 0;
        const double d = opening->GetDingBG();
        startTop = endTop = d + h;
        startBottom = endBottom = d;
        return 1;
    }
    // Without such a host the member hangs below the storey's top: a storey height of 3000 and a
    // height of 180 give 2820 to 3000.
    startTop = endTop = m_storeyHeight;
    startBottom = endBottom = m_storeyHeight - h;
    return 1;
}

int CBGInitForCal::CalcPoleDerocateBG(const AcDbObjectId& id, double& startTop, double& startBottom,
                                      double& endTop, double& endBottom)
{
    LineMember m;
    if (!readLineMember<CKvAcPoleDerocate>(id, m))
        return 0;
    const bool columnHost = isKind(m.host, CKvAcPole::desc());
    // A face keeps the finish's own elevations where its mode bit is set; otherwise its parameter
    // gives a number, or the host column's face (the storey's, when it stands on no column).
    const auto resolveFace = [&](bool top, double& start, double& end) {
        // The two faces are tested separately, so a finish can keep its own top while its bottom
        // follows the column.
        if (m.mode & (top ? 2 : 1)) {
            start = top ? m.startTop : m.startBottom;
            end = top ? m.endTop : m.endBottom;
            return true;
        }
        CString text;
        GetDefaultParm(m.comId, top ? L"jdbg" : L"dibg", text);
        if (text.Compare(top ? L"$qzbwdingbg" : L"$qzbwdibg") != 0) {
            start = end = TextNumber(text);
            return true;
        }
        if (!columnHost) {
            start = end = top ? m_storeyHeight : 0.0;
            return true;
        }
        // The host is known to be a column here, so only the first branch of ResolveFromHost can
        // run, and the axis and the false flag have no effect.
        return ResolveFromHost(m.host, m.axis, false, top, start, end) != 0;
    };
    // The bottom is not resolved once the top has failed, so the outputs can be partly set when 0
    // is returned.
    return resolveFace(true, startTop, endTop) && resolveFace(false, startBottom, endBottom) ? 1 : 0;
}

// Reads one face of the host at both ends of the finish. A column gives one value for both ends, a
// wall is interpolated along its axis, and any other host gives the storey height for a top and 0
// for a bottom. It returns 0 only when a host of a known kind has no usable stored record; start
// and end are then left unset.
int CBGInitForCal::ResolveFromHost(const AcDbObjectId& host, const CGeBorder& ownAxis, bool bwcIsLineHost, bool top,
                                   double& start, double& end) const
{
    CBGDataReader reader;
    if (isKind(host, CKvAcPole::desc())) {
        const CBGDotForCal* column = storedDot(reader, host);
        if (!column)
            return 0;
        start = end = top ? column->GetDingBG() : column->GetDiBG();
    } else if (isKind(host, CKvAcMKQ::desc())) {
        // A door-frame wall is a wall too: it is told apart first, and its top stands its frame's
        // height above its bottom.
        const CBGExData* stored = reader.Read(host) ? reader.GetBG() : nullptr;
        if (!stored)
            return 0;
        double frameHeight = 0.0;
        if (top) {
            // Used when the wall cannot be opened to give its frame height. For a bottom the
            // height stays 0, so the stored bottom is returned as it is.
            frameHeight = 3000.0;
            CKvAcMKQ* mkq = nullptr;
            TKvAcDbOpenAcTion<CKvAcMKQ> open;
            if (open.Open(mkq, host, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk)
                frameHeight = mkq->GetRfqHeight();
        }
        start = end = stored->GetMostDiBG() + frameHeight;
    } else if (isKind(host, CKvAcWall::desc()) || (bwcIsLineHost && isKind(host, CKvAcBwc::desc()))) {
        const CBGLineForCal* line = storedLine(reader, host);
        if (!line)
            return 0;
        const CGeBorder hostAxis = CGeLineOpr::Instance()->CreateBorder(host);
        const double hostStart = top ? line->GetStartDingBG() : line->GetStartDiBG();
        const double hostEnd = top ? line->GetEndDingBG() : line->GetEndDiBG();
        // The finish may cover just part of the wall, so the host's value is taken beside each of
        // its ends. A host top rising from 3000 to 3600 over 6000, with a finish from 1500 to 4500
        // along it, gives 3150 and 3450.
        start = InterpolateAlongBorder(hostAxis, hostStart, hostEnd, ownAxis.GetPointBegin());
        end = InterpolateAlongBorder(hostAxis, hostStart, hostEnd, ownAxis.GetPointEnd());
    } else {
        start = end = top ? m_storeyHeight : 0.0;
    }
    return 1;
}

// The parameter is either the symbol that refers to the host or a plain number. A number applies
// to both ends alike and the host is not read at all.
int CBGInitForCal::ResolveFinishTops(int comId, const CString& parm, const AcDbObjectId& host,
                                     const CGeBorder& ownAxis, bool bwcIsLineHost, double& startTop,
                                     double& endTop) const
{
    CString text;
    GetDefaultParm(comId, parm, text);
    if (text.Compare(L"$qzbwdingbg") != 0) {
        startTop = endTop = TextNumber(text);
        return 1;
    }
    return ResolveFromHost(host, ownAxis, bwcIsLineHost, true, startTop, endTop);
}

int CBGInitForCal::ResolveFinishBottoms(int comId, const CString& parm, const AcDbObjectId& host,
                                        const CGeBorder& ownAxis, bool bwcIsLineHost, double& startBottom,
                                        double& endBottom) const
{
    CString text;
    GetDefaultParm(comId, parm, text);
    if (text.Compare(L"$sjswdp") == 0) {
        // The outdoor ground is brought to the storey's own zero by taking off the floor level:
        // ground at -450 and a floor level of -50 give -400.
        startBottom = endBottom = m_outdoorGround - m_floorLevel;
        return 1;
    }
    if (text.Compare(L"$qzbwdibg") != 0) {
        startBottom = endBottom = TextNumber(text);
        return 1;
    }
    return ResolveFromHost(host, ownAxis, bwcIsLineHost, false, startBottom, endBottom);
}

// Each face is settled independently: the member's own values when its mode bit is set, otherwise
// the component's parameter. On the first storey the bottom is read from a different parameter
// than on the others.
int CBGInitForCal::CalcBwcBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop,
                             double& endBottom)
{
    LineMember m;
    if (!readLineMember<CKvAcBwc>(id, m))
        return 0;
    if (m.mode & 2) {
        startTop = m.startTop;
        endTop = m.endTop;
    } else if (!ResolveFinishTops(m.comId, L"jdbg", m.host, m.axis, false, startTop, endTop)) {
        return 0;
    }
    if (m.mode & 1) {
        startBottom = m.startBottom;
        endBottom = m.endBottom;
    } else if (!ResolveFinishBottoms(m.comId, m_isFirstStorey == 1 ? L"scdibg" : L"dibg", m.host, m.axis, false,
                                     startBottom, endBottom)) {
        return 0;
    }
    return 1;
}

int CBGInitForCal::CalcWallDerocateBG(const AcDbObjectId& id, double& startTop, double& startBottom,
                                      double& endTop, double& endBottom)
{
    LineMember m;
    if (!readLineMember<CKvAcWallDerocate>(id, m))
        return 0;
    // A finish with its own settings skips the host entirely and uses the default line rule.
    if (!m.followsDefault)
        return GetDefaultLineBG(id, startTop, startBottom, endTop, endBottom);
    const int comType = CSLComponentManager::Instance()->GetComType(m.comId);
    if (!ResolveFinishTops(m.comId, L"jdbg", m.host, m.axis, true, startTop, endTop))
        return 0;
    // Only these two component types switch to the first-storey parameter; all others read the
    // usual one on every storey.
    const bool firstStoreyBottom = m_isFirstStorey == 1 && (comType == 705 || comType == 706);
    if (!ResolveFinishBottoms(m.comId, firstStoreyBottom ? L"scdibg" : L"dibg", m.host, m.axis, true, startBottom,
                              endBottom))
        return 0;
    // These two kinds are bands of fixed height, so the tops found above are replaced by bottom
    // plus height: bottoms of 0 and 100 with a height of 900 give tops of 900 and 1000. It has to
    // come after the bottoms are resolved. The tops must still resolve first, or the method has
    // already returned 0.
    if (ComAct::IsQiangQun(id)) {
        const double h = TextNumber(Attribute(m.comId, L"QunHigh"));
        startTop = startBottom + h;
        endTop = endBottom + h;
    } else if (ComAct::IsTiJiao(id)) {
        const double h = TextNumber(Attribute(m.comId, L"TJXHigh"));
        startTop = startBottom + h;
        endTop = endBottom + h;
    }
    return 1;
}

// The finish takes its elevations from the beam it refers to, read at the two ends of the axis it
// holds, so it follows a sloping beam. What is needed is copied inside the braces, which end the
// opener before the default rule opens the same finish again.
int CBGInitForCal::CalcLiangDerocateBG(const AcDbObjectId& id, double& startTop, double& startBottom,
                                       double& endTop, double& endBottom)
{
    AcDbHandle beamHandle;
    CGeBorder axis;
    AcDbDatabase* db = nullptr;
    {
        CKvAcLiangDerocate* finish = nullptr;
        TKvAcDbOpenAcTion<CKvAcLiangDerocate> open;
        if (open.Open(finish, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        beamHandle = finish->GetLianghd();
        axis = finish->GetLiangbrd();
        db = finish->database();
    }
    // Without a beam reference there is nothing to follow, so the finish is treated as an ordinary
    // line member.
    if (beamHandle.isNull())
        return GetDefaultLineBG(id, startTop, startBottom, endTop, endBottom);
    AcDbObjectId beam;
    // A handle is unique only within one drawing, so it is looked up in the finish's own database.
    KvFun::cad::Handle2Id(beamHandle, beam, db);
    startBottom = BGOpr::GetDiBGAtPoint(beam, axis.GetPointBegin(), 0);
    endBottom = BGOpr::GetDiBGAtPoint(beam, axis.GetPointEnd(), 0);
    startTop = BGOpr::GetDingBGAtPoint(beam, axis.GetPointBegin(), 0);
    endTop = BGOpr::GetDingBGAtPoint(beam, axis.GetPointEnd(), 0);
    CKvAcLiang* liang = nullptr;
    TKvAcDbOpenAcTion<CKvAcLiang> open;
    // Beams of this kind have their extra height added to both tops, while the bottoms stay as
    // read. If the beam cannot be opened, the tops keep the values read above and the method still
    // succeeds.
    if (open.Open(liang, beam, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk && liang->IsGLiang()) {
        startTop += liang->GetGongGao();
        endTop += liang->GetGongGao();
    }
    return 1;
}
