// Support bars and floor-board bands: entities laid along a segment.
#include "cad/AcDbPolyline.h"
#include "cad/AcGiWorldDraw.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "BarLabelSwap.h"

using namespace tessarel::suite::entities;

namespace {

// With plan below, carries points between the 2D arguments and the 3D members; z is set to zero on
// the way in and dropped on the way out.
AcGePoint3d flat(const AcGePoint2d& pt) { return AcGePoint3d(pt.x, pt.y, 0.0); }
AcGePoint2d plan(const AcGePoint3d& pt) { return AcGePoint2d(pt.x, pt.y); }

// Segments meet within half a millimetre: bars drawn twice on one member line are one bar.
constexpr double kSameTol = 0.5;

bool sameBorder(const CGeBorder& a, const CGeBorder& b)
{
    return a.IsEqual(b, kSameTol);
}

} // namespace

// These two keys go with the widths when GetDefaultLabel builds the text, the next two are read by
// GetBZWZFromDb, and LEFTLABEL and RIGHTLABEL name the labels themselves.
const ACHAR* const CKvAcZZSteel::LEFTWIDTHKEY = L"zwz";
const ACHAR* const CKvAcZZSteel::RIGHTWIDTHKEY = L"ywz";
const ACHAR* const CKvAcZZSteel::kLabelCodeKey1 = L"bzwz";
const ACHAR* const CKvAcZZSteel::kLabelCodeKey2 = L"bzwz2";
const ACHAR* const CKvAcZZSteel::LEFTLABEL = L"LEFTLABEL";
const ACHAR* const CKvAcZZSteel::RIGHTLABEL = L"RIGHTLABEL";

const FieldTable<CKvAcZZSteel>& CKvAcZZSteel::fieldTable()
{
    static const FieldTable<CKvAcZZSteel> table = {
        field(L"left", &CKvAcZZSteel::m_left, FieldRole::Length),
        field(L"right", &CKvAcZZSteel::m_right, FieldRole::Length),
        field(L"zzWidth", &CKvAcZZSteel::m_zzWidth, FieldRole::Length),
        field(L"followPro", &CKvAcZZSteel::m_followPro),
        addedIn(2, field(L"begin", &CKvAcZZSteel::m_begin)),
        addedIn(2, field(L"end", &CKvAcZZSteel::m_end)),
        addedIn(2, field(L"bulge", &CKvAcZZSteel::m_bulge, FieldRole::Bulge)),
        addedIn(2, field(L"axisBegin", &CKvAcZZSteel::m_axisBegin)),
        addedIn(2, field(L"axisEnd", &CKvAcZZSteel::m_axisEnd)),
        addedIn(2, field(L"axisBulge", &CKvAcZZSteel::m_axisBulge, FieldRole::Bulge)),
        addedIn(3, field(L"calInsertPt", &CKvAcZZSteel::m_calInsertPt)),
    };
    return table;
}

// Sets the bar's segment, widths and name, and makes the segment its main axis too. A different
// axis therefore has to be set after this call, or it is overwritten.
void CKvAcZZSteel::SetInfo(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge, double left, double right,
                           const CString& name)
{
    assertWriteEnabled();
    m_begin = flat(begin);
    m_end = flat(end);
    m_bulge = bulge;
    m_left = left;
    m_right = right;
    SetName(name);
    SetMainAxisInfo(begin, end, bulge);
}

void CKvAcZZSteel::GetMainAxisInfo(AcGePoint2d& begin, AcGePoint2d& end, double& bulge) const
{
    begin = plan(m_axisBegin);
    end = plan(m_axisEnd);
    bulge = m_axisBulge;
}

// Stores the axis and lines the bar up with it. The three members must be written before the test
// below, since MainAxis, GetSteelPt and GetZZSteerBarVct all read them. A null axis is stored but
// leaves the insert point and direction as they were.
void CKvAcZZSteel::SetMainAxisInfo(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge)
{
    assertWriteEnabled();
    m_axisBegin = flat(begin);
    m_axisEnd = flat(end);
    m_axisBulge = bulge;
    if (!MainAxis().IsNull()) {
        // With the flag off the insert point stays where it was put, while the direction still
        // follows the axis.
        if (m_calInsertPt)
            SetInsertPt(GetSteelPt());
        SetVctX(GetZZSteerBarVct());
    }
}

CGeBorder CKvAcZZSteel::MainAxis() const { return CGeBorder(m_axisBegin, m_axisEnd, m_axisBulge); }

CGeBorder CKvAcZZSteel::GetBorder() const { return CGeBorder(m_begin, m_end, m_bulge); }

// The bar's reference point: taken from the main axis when there is one, else the insert point, so
// BarLine and GetLabelPoint work for a bar without an axis.
AcGePoint3d CKvAcZZSteel::GetSteelPt() const
{
    const CGeBorder axis = MainAxis();
    return axis.IsNull() ? GetInsertPt() : axis.GetPointLCent();
}

// The bar runs across its main axis, hence the axis's left vector; without an axis the entity's
// own X direction serves.
AcGeVector3d CKvAcZZSteel::GetZZSteerBarVct() const
{
    const CGeBorder axis = MainAxis();
    return axis.IsNull() ? GetVctX() : axis.GetLeftVector();
}

void CKvAcZZSteel::GetBZWZFromDb(int& code1, int& code2) const
{
    ReadLabelCode(kLabelCodeKey1, code1);
    ReadLabelCode(kLabelCodeKey2, code2);
}

// Bars are equal when component id, segment and both widths agree. The name, main axis and labels
// are not compared.
bool CKvAcZZSteel::operator==(const CKvAcZZSteel& other) const
{
    return GetComId() == other.GetComId() && sameBorder(GetBorder(), other.GetBorder()) &&
           kvcommon::CompareDbl(m_left, other.m_left) == 0 && kvcommon::CompareDbl(m_right, other.m_right) == 0;
}

// The bar as a straight line through the steel point. With that point at (500, 0) and the
// direction (0, 1), left 300 and right 500 give a line from (500, -300) to (500, 500).
CGeBorder CKvAcZZSteel::BarLine() const
{
    const AcGePoint3d at = GetSteelPt();
    AcGeVector3d along = GetZZSteerBarVct();
    // A zero vector has no direction to normalise. The empty border returned instead is tested for
    // by both users, bandCorners and drawDetails.
    if (along.length() <= 0.0)
        return CGeBorder();
    along.normalize();
    return CGeBorder(at - along * m_left, at + along * m_right);
}

int CKvAcZZSteel::GetBound(AcDbPolyline& poly) const
{
    OutlineView view;
    return boundPolyline(CKvAcZZSteel::boundVertices(view), view, poly);
}

// The outline set on it, else the band along its bar line.
int CKvAcZZSteel::boundVertices(OutlineView& view) const
{
    // An outline set on the entity wins; the bar line is not worked out in that case.
    if (CKvAcDotPolyEnt::boundVertices(view) > 0)
        return 1;
    if (!KvOutline::bandCorners(BarLine(), kBandWidth / 2.0, kBandWidth / 2.0, view.room))
        return 0;
    view.showRoom();
    return 1;
}

void CKvAcZZSteel::drawDetails(AcGiWorldDraw* draw) const
{
    const CGeBorder bar = BarLine();
    if (!bar.IsNull()) {
        KvOutline line{{}, false};
        line.add(bar.GetPointBegin());
        line.add(bar.GetPointEnd());
        line.draw(draw);
    }
    CKvAcSteelBarEnt::drawDetails(draw);
}

void CKvAcZZSteel::GetOwnLabelKeys(std::vector<CString>& keys) const
{
    keys.push_back(LEFTLABEL);
    keys.push_back(RIGHTLABEL);
}

// A key other than LEFTLABEL is answered with the right side's text, whereas GetLabelPoint refuses
// keys it does not know.
CString CKvAcZZSteel::GetDefaultLabel(const CString& key) const
{
    return key == LEFTLABEL ? ComponentLabel(LEFTWIDTHKEY, m_left) : ComponentLabel(RIGHTWIDTHKEY, m_right);
}

int CKvAcZZSteel::GetLabelPoint(const CString& key, AcGePoint3d& pt) const
{
    if (key != LEFTLABEL && key != RIGHTLABEL)
        return 0;
    AcGeVector3d along = GetZZSteerBarVct();
    if (along.length() <= 0.0)
        return 0;
    along.normalize();
    // The label sits halfway along its own side of the bar: a left width of 300 puts it 150 back
    // from the steel point, a right width of 500 puts it 250 forward.
    pt = GetSteelPt() + along * (key == LEFTLABEL ? -m_left / 2.0 : m_right / 2.0);
    return 1;
}

int CKvAcZZSteel::SwapLabel()
{
    return tessarel::suite::entities::swapLabelTexts(*this, LEFTLABEL, RIGHTLABEL);
}

int CKvAcZZSteel::UpdateFromDbImp(int flags)
{
    // The labels are reset before the base update, so that update already works with the reset
    // ones.
    if (m_followPro)
        ResetOwnLabels();
    return CKvAcSteelBarEnt::UpdateFromDbImp(flags);
}

const ACHAR* const CKvAcFloorBoard::KVDBFLOORBOARD = L"KVACFLOORBOARD";
const ACHAR* const CKvAcFloorBoard::BDWIDTHKEY = L"bdkd";

const FieldTable<CKvAcFloorBoard>& CKvAcFloorBoard::fieldTable()
{
    // All five fields came with version 2, so a version 1 record has none of them to read.
    static const FieldTable<CKvAcFloorBoard> table = {
        addedIn(2, field(L"begin", &CKvAcFloorBoard::m_begin)),
        addedIn(2, field(L"end", &CKvAcFloorBoard::m_end)),
        addedIn(2, field(L"bulge", &CKvAcFloorBoard::m_bulge, FieldRole::Bulge)),
        addedIn(2, field(L"alignment", &CKvAcFloorBoard::m_alignment)),
        addedIn(2, field(L"width", &CKvAcFloorBoard::m_width, FieldRole::Length)),
    };
    return table;
}

CKvAcFloorBoard::CKvAcFloorBoard(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge, int alignment,
                                 double width, const CString& name)
    : m_begin(flat(begin)), m_end(flat(end)), m_bulge(bulge), m_alignment(alignment), m_width(width)
{
    SetName(name);
    // GetBorder reads the members set in the initialiser list, so the insert point and direction
    // can be taken from it here. A null border gives no direction, and the X direction then keeps
    // its default.
    SetInsertPt(GetBorder().GetPointLCent());
    if (!GetBorder().IsNull())
        SetVctX(GetBorder().GetVectorLCent());
}

CGeBorder CKvAcFloorBoard::GetBorder() const { return CGeBorder(m_begin, m_end, m_bulge); }

bool CKvAcFloorBoard::operator==(const CKvAcFloorBoard& other) const
{
    return GetComId() == other.GetComId() && sameBorder(GetBorder(), other.GetBorder()) &&
           m_alignment == other.m_alignment && kvcommon::CompareDbl(m_width, other.m_width) == 0;
}

int CKvAcFloorBoard::GetBound(AcDbPolyline& poly) const
{
    const CGeBorder border = GetBorder();
    // Without a segment or a positive width there is no band to make, and the base class's bound
    // is given instead.
    if (border.IsNull() || m_width <= 0.0)
        return CKvAcSteelBarEnt::GetBound(poly);
    // Alignment decides how the width is split about the segment. For a width of 200, 1 gives 200
    // left and 0 right, 3 gives 0 and 200, and other values give 100 each; the two parts add up to
    // the width.
    const double left = m_alignment == 1 ? m_width : m_alignment == 3 ? 0.0 : m_width / 2.0;
    KvOutline::band(border, left, m_width - left).toPolyline(poly);
    return 1;
}
