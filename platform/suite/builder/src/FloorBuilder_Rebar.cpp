// Rebar entities drawn as the suite's slab, beam and wall commands draw them.
#include "suite/builder/FloorBuilder.h"

#include <stdexcept>

#include "cad/AcDbObject.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "mfc/CString.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/entities/KvAcSteelBarEnt.h"

namespace tessarel::suite {
namespace {

// Builds the rebar entity a RebarSpec describes: addRebar has the entity class chosen by kind,
// sets the fields common to all bars, lets setKindFields fill in what the concrete class adds, and
// then appends the entity to the drawing. The application name and the links to the hosts work on
// the object id, so they follow the append. addContainer gathers entities that are already drawn.
// A kind outside the switch throws before anything is allocated.
CKvAcSteelBarEnt* newRebar(RebarKind kind)
{
    switch (kind) {
    case RebarKind::kSlabBar: return new CKvAcBanJin;
    case RebarKind::kNegativeBar: return new CKvAcBanKBFJ;
    case RebarKind::kSupportBar: return new CKvAcZZSteel;
    case RebarKind::kFloorBoard: return new CKvAcFloorBoard;
    case RebarKind::kChair: return new CKvAcChengJin;
    case RebarKind::kRaftChair: return new CKvAcChengJin_FB;
    case RebarKind::kRadialBar: return new CKvAcFSJ;
    case RebarKind::kUShapedBar: return new CKvAcUXFBJ;
    case RebarKind::kBarZone: return new CKvAcBanJinArea;
    case RebarKind::kHangerBar: return new CKvAcDiaoJin;
    case RebarKind::kJunctionBar: return new CKvAcZJGJ;
    case RebarKind::kMasonryBar: return new CKvAcQTJJ;
    }
    throw std::invalid_argument("unknown rebar kind");
}

bool carriesAppName(RebarKind kind)
{
    return kind == RebarKind::kSlabBar || kind == RebarKind::kNegativeBar || kind == RebarKind::kRadialBar;
}

// Labels given by the description are set by hand: the bar no longer follows its component.
void setLabels(CKvAcSteelBarEnt& bar, const wchar_t* leftKey, const wchar_t* rightKey, const RebarSpec& spec)
{
    // An empty label leaves the entity's own value alone, so either side can be given without the
    // other.
    if (!spec.leftLabel.empty())
        bar.SetLabelValue(leftKey, CString(spec.leftLabel.c_str()));
    if (!spec.rightLabel.empty())
        bar.SetLabelValue(rightKey, CString(spec.rightLabel.c_str()));
}

// What only some kinds carry.
void setKindFields(CKvAcSteelBarEnt* bar, const RebarSpec& spec)
{
    // Begin equal to end counts as no line given; the negative bar and the support bar then skip
    // their geometry.
    const bool hasLine = !spec.begin.isEqualTo(spec.end);
    const bool labelled = !spec.leftLabel.empty() || !spec.rightLabel.empty();
    if (auto* negative = CKvAcBanKBFJ::cast(bar)) {
        negative->SetValueLeft(spec.left);
        negative->SetValueRight(spec.right);
        if (hasLine) {
            // A bulge belongs to the segment that starts at its point, so the end point gets 0.0.
            negative->AddPoint(spec.begin, spec.bulge);
            negative->AddPoint(spec.end, 0.0);
        }
        setLabels(*negative, CKvAcBanKBFJ::LEFTLABEL, CKvAcBanKBFJ::RIGHTLABEL, spec);
        if (labelled)
            negative->SetStretchType(1);
    } else if (auto* support = CKvAcZZSteel::cast(bar)) {
        if (hasLine)
            support->SetInfo(AcGePoint2d(spec.begin.x, spec.begin.y), AcGePoint2d(spec.end.x, spec.end.y), spec.bulge,
                             spec.left, spec.right, support->GetName());
        // Set outside the hasLine test, so that a support bar without a line gets its widths too.
        support->SetLeftWidth(spec.left);
        support->SetRightWidth(spec.right);
        setLabels(*support, CKvAcZZSteel::LEFTLABEL, CKvAcZZSteel::RIGHTLABEL, spec);
        if (labelled)
            support->SetFollowPro(false);
    } else if (auto* hanger = CKvAcDiaoJin::cast(bar)) {
        hanger->SetLiang(spec.mainBeam, spec.secondaryBeam);
    } else if (auto* junction = CKvAcZJGJ::cast(bar)) {
        junction->SetAngle(spec.angle);
    } else if (auto* masonry = CKvAcQTJJ::cast(bar)) {
        masonry->SetBeginPt(spec.begin);
        masonry->SetEndPt(spec.end);
        masonry->SetBulge(spec.bulge);
        masonry->SetType(spec.type);
        // All kinds share the spec's one left/right pair; for this kind it feeds ZSRCD and YSRCD.
        masonry->SetZSRCD(spec.left);
        masonry->SetYSRCD(spec.right);
        // The wall is stored as the text of its handle, and a null id stores nothing.
        if (!spec.wall.isNull())
            masonry->SetWallHdl(KvFun::cad::Handle2Str(spec.wall));
    }
}

} // namespace

std::wstring FloorBuilder::slabBarAppName(int comType)
{
    // A type without a case, such as 1105, gives an empty name, which addRebar takes as "attach
    // none".
    switch (comType) {
    case 1101: return L"DIJIN";
    case 1102: return L"MJ";
    case 1103: return L"KBFJ";
    case 1104: return L"SCSXGJ";
    case 1106: return L"WDJ";
    case 1110: return L"BANFSJ";
    case 1201: return L"FABAN_DJ";
    case 1202: return L"FABAN_MJ";
    case 1203: return L"FABAN_KBFJ";
    case 1204: return L"FABAN_ZCJ";
    case 1210: return L"FBANFSJ";
    default: return L"";
    }
}

AcDbObjectId FloorBuilder::addRebar(const RebarSpec& spec)
{
    CKvAcSteelBarEnt* bar = newRebar(spec.kind);
    bar->SetComId(spec.comId);
    bar->SetInsertPt(spec.at);
    bar->SetVctX(spec.dirX);
    if (!spec.outline.empty()) {
        AcDbPolyline outline;
        for (unsigned i = 0; i < spec.outline.size(); ++i)
            outline.addVertexAt(i, AcGePoint2d(spec.outline[i].pt.x, spec.outline[i].pt.y), spec.outline[i].bulge);
        // Closing adds the segment from the last vertex back to the first, so the outline need not
        // repeat its first point; the last vertex's bulge shapes that segment.
        outline.setClosed(true);
        bar->SetPoly(outline);
    }
    setKindFields(bar, spec);
    const AcDbObjectId id = append(bar, layerOf(spec.comId));
    if (carriesAppName(spec.kind)) {
        // A name in the spec wins over the one derived from the component's type: with none given,
        // a bar of type 1103 gets "KBFJ".
        const std::wstring app = spec.appName.empty() ? slabBarAppName(comTypeOf(spec.comId)) : spec.appName;
        if (!app.empty() && !CKVGeoOpr::AppendAppName(id, CString(app.c_str()), 0, 0, CString()))
            throw std::runtime_error("a slab bar cannot carry its application name");
    }
    linkBarToHosts(id, spec.hosts);
    return id;
}

AcDbObjectId FloorBuilder::addContainer(const AcDbObjectIdArray& ents)
{
    // The container takes object ids, so its entities must have been appended to the drawing
    // before this call.
    auto* container = new CKvAcKcEntContainer;
    for (int i = 0; i < ents.length(); ++i)
        container->AppendEnt(ents[i]);
    return append(container, L"0");
}

} // namespace tessarel::suite
