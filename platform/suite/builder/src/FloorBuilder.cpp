/*
 * Builds the members of a floor as entities in the model space of one drawing. An add method
 * creates the entity, sets its component, shape and elevations, and passes it to append, which
 * finds or makes the layer, adds the entity, closes it and returns its id; later changes reopen it
 * by that id. Component types, type layers and the storey are shared state read at the moment a
 * member is added, so they have to be set beforehand and do not alter members already drawn.
 */
#include "suite/builder/FloorBuilder.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "MemberOpen.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/geometry/GeBorder.h"

namespace tessarel::suite {
namespace {

// The layer of a component type nobody named: the suite's drawing modules take it from the
// project's layer table; without one we guess a name of our own per type.
std::wstring fallbackLayer(int comType)
{
    // comTypeOf gives -1 for an unknown component, which lands on layer "0" here; type 5 gives
    // "构件_5".
    return comType < 0 ? std::wstring(L"0") : L"构件_" + std::to_wstring(comType);
}

void fillPolyline(AcDbPolyline& poly, const std::vector<BuilderVertex>& outline)
{
    // A vertex's bulge shapes the segment to the next vertex; on the last one it shapes the
    // closing segment back to the first. The z of the points is not carried over.
    for (unsigned i = 0; i < outline.size(); ++i)
        poly.addVertexAt(i, AcGePoint2d(outline[i].pt.x, outline[i].pt.y), outline[i].bulge);
    poly.setClosed(true);
}

void rectangleAbout(const AcGePoint3d& at, double width, double depth, AcDbPolyline& outline)
{
    // Width runs along x and depth along y, with the point in the middle. About (100, 50), 40 by
    // 20 gives (80, 40), (120, 40), (120, 60), (80, 60), counterclockwise.
    const double hw = width / 2, hd = depth / 2;
    fillPolyline(outline, {{AcGePoint3d(at.x - hw, at.y - hd, at.z)},
                           {AcGePoint3d(at.x + hw, at.y - hd, at.z)},
                           {AcGePoint3d(at.x + hw, at.y + hd, at.z)},
                           {AcGePoint3d(at.x - hw, at.y + hd, at.z)}});
}

// The beam piece's elevation line: its tops, its bottoms its height below them.
void giveTops(AcDbObjectId piece, std::unique_ptr<OdBGLine> line)
{
    // The piece must already have its height, because the bottoms are derived from it. With height
    // 500, tops of 3000 and 3300 give bottoms of 2500 and 2800.
    auto* beam = openForWrite<CKvAcLiang>(piece);
    if (!beam)
        throw std::invalid_argument("only a beam piece can be sloped");
    const double startTop = line->GetStartDingBG(), endTop = line->GetEndDingBG();
    line->SetDiBG(startTop - beam->GetHeight(), endTop - beam->GetHeight());
    // The tops are the piece's own: the elevation rules take them instead of the component's.
    line->SetBGMode(OdBGData::kOwnDingBG);
    line->SetDefault(0);
    beam->SetBGData(std::move(line));
    // The beam's own pair of elevations has room for one end only, so it takes the start; the
    // slope itself lives in the line data.
    beam->SetDingBG(startTop);
    beam->SetDiBG(startTop - beam->GetHeight());
    beam->close();
}

// Picks the class for the kind; kBeam leaves the switch and gets the plain class. The caller owns
// the result until it goes to append.
CKvAcLiang* newBeam(BeamKind kind)
{
    switch (kind) {
    case BeamKind::kCoupling: return new CKvAcLianLiang;
    case BeamKind::kConcealed: return new CKvAcAnLiang;
    case BeamKind::kRing: return new CKvAcQuanLiang;
    case BeamKind::kBeam: break;
    }
    return new CKvAcLiang;
}

} // namespace

FloorBuilder::FloorBuilder(AcDbDatabase& db) : m_db(db)
{
    // Done in the constructor so that the entity classes are registered before this builder
    // creates any member.
    registerEntityClasses();
}

void FloorBuilder::setComponentType(int comId, int comType)
{
    m_comTypes[comId] = comType;
}

void FloorBuilder::setTypeLayer(int comType, const std::wstring& layer, int color)
{
    m_typeLayers[comType] = {layer, color};
}

int FloorBuilder::comTypeOf(int comId) const
{
    auto type = m_comTypes.find(comId);
    // -1 stands for a component whose type was never set; layerOf and fallbackLayer both accept
    // it.
    return type == m_comTypes.end() ? -1 : type->second;
}

std::wstring FloorBuilder::layerOf(int comId) const
{
    const int comType = comTypeOf(comId);
    auto layer = m_typeLayers.find(comType);
    return layer == m_typeLayers.end() ? fallbackLayer(comType) : layer->second.name;
}

void FloorBuilder::ensureLayer(const std::wstring& layer, int color)
{
    AcDbLayerTable* table = nullptr;
    if (m_db.getLayerTable(table, AcDb::kForWrite) != Acad::eOk)
        throw std::runtime_error("the drawing's layer table cannot be opened");
    // The colour counts only when the layer is created; a layer already in the drawing keeps its
    // own.
    if (!table->has(layer.c_str())) {
        auto* record = new AcDbLayerTableRecord;
        record->setName(layer.c_str());
        AcCmColor colour;
        colour.setColorIndex(static_cast<Adesk::UInt16>(color));
        record->setColor(colour);
        // Once added, the record belongs to the table and may only be closed. If the table refuses
        // it, it is still ours to delete.
        if (table->add(record) == Acad::eOk)
            record->close();
        else
            delete record;
    }
    table->close();
}

// Takes over the entity and closes it, so callers must not use their pointer afterwards, only the
// returned id.
AcDbObjectId FloorBuilder::append(AcDbEntity* entity, const std::wstring& layer)
{
    // Callers pass only a layer name, so the colour is looked up by name among the type layers. If
    // several types share the layer, the last one met decides; a layer no type names gets 7.
    int color = 7;
    for (const auto& [type, known] : m_typeLayers)
        if (known.name == layer)
            color = known.color;
    ensureLayer(layer, color);
    entity->setLayer(layer.c_str());
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId id;
    if (m_db.getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        delete entity;
        throw std::runtime_error("the drawing's block table cannot be opened");
    }
    Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    // The block table is needed only for the lookup. It is closed at once, while the model space
    // record stays open for the append.
    table->close();
    if (es == Acad::eOk)
        es = space->appendAcDbEntity(id, entity);
    if (space)
        space->close();
    // An entity the database did not take still belongs to this method and is deleted; one it took
    // may only be closed.
    if (es != Acad::eOk) {
        delete entity;
        throw std::runtime_error("an entity cannot be added to model space");
    }
    entity->close();
    return id;
}

AcDbObjectId FloorBuilder::addMember(CKvAcEntity* member)
{
    if (!member)
        throw std::invalid_argument("no member to add");
    // The layer follows the component id the member already carries, so SetComId has to come
    // before this call. Elevations are left as the caller set them.
    return append(member, layerOf(member->GetComId()));
}

// Copies the member's two elevations into its data object, so both must be set before the call.
// The other give...Data methods depend on the same order.
void FloorBuilder::giveDotData(CKvAcEntity& member, int ownMode) const
{
    if (!m_elevationData)
        return;
    auto dot = std::make_unique<OdBGDot>(member.GetDiBG(), member.GetDingBG());
    // Elevations given on the member carry the mark the elevation rules look for.
    dot->SetBGMode(ownMode);
    // The default flag is the reverse of the mark: mode 0 sets it to 1, any own elevation sets it
    // to 0.
    dot->SetDefault(ownMode == 0 ? 1 : 0);
    member.SetBGData(std::move(dot));
}

void FloorBuilder::giveLineData(CKvAcEntity& member) const
{
    if (!m_elevationData)
        return;
    // Both ends get the same top and the same bottom, which makes the member level. For a beam,
    // giveTops later sets data with two different ends.
    auto line = std::make_unique<OdBGLine>(member.GetDingBG(), member.GetDingBG());
    line->SetDiBG(member.GetDiBG(), member.GetDiBG());
    member.SetBGData(std::move(line));
}

void FloorBuilder::giveAreaData(CKvAcEntity& member) const
{
    if (!m_elevationData)
        return;
    auto area = std::make_unique<OdBGArea>();
    area->SetBG(member.GetDiBG(), member.GetDingBG());
    member.SetBGData(std::move(area));
}

// Needs the member's outline to be set already, since a spiral top without slope points reads it
// back. The slope is either empty or exactly three points.
void FloorBuilder::giveSlabTop(CKvAcEntity& member, const SlabTop& top) const
{
    if (top.slope.size() != 0 && top.slope.size() != 3)
        throw std::invalid_argument("a sloped slab top needs three points");
    member.SetDiBG(top.top);
    member.SetDingBG(top.top);
    giveAreaData(member);
    // A flat top is finished here. Past this point area data is set even when m_elevationData is
    // off, because the slope has no other place on the member.
    if (top.slope.empty() && !top.spiral)
        return;
    auto area = std::make_unique<OdBGArea>();
    area->SetBG(top.top, top.top);
    std::vector<AcGePoint3d> plane = top.slope;
    // A spiral given without a slope still needs three points for SetPts. The first three outline
    // vertices are taken at the height of the top, which makes a level plane.
    if (plane.empty()) {
        AcDbPolyline outline;
        member.GetBound(outline);
        for (unsigned i = 0; i < outline.numVerts() && i < 3; ++i) {
            AcGePoint3d pt;
            outline.getPointAt(i, pt);
            plane.push_back(AcGePoint3d(pt.x, pt.y, top.top));
        }
    }
    // Three points fix the plane, so the third fills the fourth place as well.
    area->SetPts(plane[0], plane[1], plane[2], plane[2]);
    area->SetBGMode(OdBGData::kOwnDingBG);
    area->SetDefault(0);
    area->SetAreaBGType(top.spiral ? 1 : 0);
    member.SetBGData(std::move(area));
}

void FloorBuilder::setStorey(double baseElevation, double storeyHeight)
{
    // Keeps absolute elevations: base 3000 with storey height 3300 gives a top of 6300.
    m_storey = {true, baseElevation, baseElevation + storeyHeight};
}

AcDbObjectId FloorBuilder::addColumn(int comId, const AcGePoint3d& at, double width, double depth,
                                     const ColumnElevation& own)
{
    auto* column = new CKvAcPole;
    column->SetComId(comId);
    // Only the two ownership bits are kept. Each decides for its own end: with kOwnDingBG alone
    // the top comes from own.top and the bottom from the storey base.
    column->SetBGMode(own.mode & (CKvAcDotEnt::kOwnDiBG | CKvAcDotEnt::kOwnDingBG));
    column->SetDiBG(own.mode & CKvAcDotEnt::kOwnDiBG ? own.bottom : m_storey.base);
    column->SetDingBG(own.mode & CKvAcDotEnt::kOwnDingBG ? own.top : m_storey.top);
    column->SetInsertPt(at);
    AcDbPolyline outline;
    rectangleAbout(at, width, depth, outline);
    column->SetPoly(outline);
    giveDotData(*column, column->GetBGMode());
    return append(column, layerOf(comId));
}

// Common path of the members that stand at a point. They take the storey's base and top, and these
// are set before giveDotData because it copies them.
template <class T>
AcDbObjectId FloorBuilder::addDotMember(int comId, const AcGePoint3d& at, double width, double depth)
{
    auto* member = new T;
    member->SetComId(comId);
    member->SetDiBG(m_storey.base);
    member->SetDingBG(m_storey.top);
    member->SetInsertPt(at);
    AcDbPolyline outline;
    rectangleAbout(at, width, depth, outline);
    member->SetPoly(outline);
    giveDotData(*member);
    return append(member, layerOf(comId));
}

// Common path of the members that follow an axis from one point to another; a bulge other than 0
// bends the axis into an arc. The elevations again precede the data made from them.
template <class T>
AcDbObjectId FloorBuilder::addLineMember(int comId, const AcGePoint3d& from, const AcGePoint3d& to, double width,
                                         double bulge)
{
    auto* member = new T;
    member->SetComId(comId);
    member->SetBorder(CGeBorder(from, to, bulge));
    member->SetWidth(width);
    member->SetDiBG(m_storey.base);
    member->SetDingBG(m_storey.top);
    giveLineData(*member);
    return append(member, layerOf(comId));
}

AcDbObjectId FloorBuilder::addWall(int comId, const AcGePoint3d& from, const AcGePoint3d& to, double thickness,
                                   double bulge)
{
    return addLineMember<CKvAcWall>(comId, from, to, thickness, bulge);
}

AcDbObjectId FloorBuilder::addDoorFrameWall(int comId, const AcGePoint3d& from, const AcGePoint3d& to,
                                            double thickness, double bulge)
{
    // setDoorFrameHole opens its wall as this class, so a wall meant to get such a hole is made
    // through this method.
    return addLineMember<CKvAcMKQ>(comId, from, to, thickness, bulge);
}

AcDbObjectId FloorBuilder::addFooting(int comId, const AcGePoint3d& at, double width, double depth)
{
    return addDotMember<CKvAcDuJi>(comId, at, width, depth);
}

AcDbObjectId FloorBuilder::addDotFoundation(int comId, const AcGePoint3d& at, double width, double depth)
{
    return addDotMember<CKvAcJiChuDot>(comId, at, width, depth);
}

AcDbObjectId FloorBuilder::addStripFooting(int comId, const AcGePoint3d& from, const AcGePoint3d& to, double width,
                                           double bulge)
{
    return addLineMember<CKvAcTiaoJi>(comId, from, to, width, bulge);
}

AcDbObjectId FloorBuilder::addLineFoundation(int comId, const AcGePoint3d& from, const AcGePoint3d& to,
                                             double width, double bulge)
{
    return addLineMember<CKvAcJiChuLine>(comId, from, to, width, bulge);
}

AcDbObjectIdArray FloorBuilder::addBeam(int comId, const std::vector<BuilderVertex>& course, double width,
                                        double height, BeamKind kind)
{
    if (course.size() < 2)
        throw std::invalid_argument("a beam needs at least two points");
    AcDbObjectIdArray pieces;
    // One piece for each pair of neighbouring points, so a course of three points returns two ids
    // in course order. A piece takes the bulge of its starting point; that of the last point has
    // no segment and is not used.
    for (size_t k = 0; k + 1 < course.size(); ++k) {
        CKvAcLiang* beam = newBeam(kind);
        beam->SetComId(comId);
        beam->SetBorder(CGeBorder(course[k].pt, course[k + 1].pt, course[k].bulge));
        beam->SetWidth(width);
        beam->SetHeight(height);
        // The beam hangs from the storey top: top 6300 and height 600 give a bottom of 5700. Until
        // setStorey has been called, the piece keeps the elevations it was constructed with.
        if (m_storey.set) {
            beam->SetDiBG(m_storey.top - height);
            beam->SetDingBG(m_storey.top);
        }
        giveLineData(*beam);
        pieces.append(append(beam, layerOf(comId)));
    }
    return pieces;
}

void FloorBuilder::setBeamTops(AcDbObjectId piece, double startTop, double endTop)
{
    giveTops(piece, std::make_unique<OdBGLine>(startTop, endTop));
}

void FloorBuilder::setBeamTopPlane(AcDbObjectId piece, double startTop, double endTop, const AcGeVector3d& normal)
{
    // A vector of no length has no direction to normalize; any other length is accepted, as the
    // normal is passed on at unit length.
    if (normal.isZeroLength())
        throw std::invalid_argument("a top plane needs a normal");
    giveTops(piece, std::make_unique<OdBGLine>(startTop, endTop, true, normal.normal()));
}

void FloorBuilder::setArchHeight(AcDbObjectId piece, double archHeight)
{
    auto* beam = openForWrite<CKvAcLiang>(piece);
    if (!beam)
        throw std::invalid_argument("only a beam piece can be an arch");
    // The arch bit is added to the type, so the bits already set stay.
    beam->SetLiangType(beam->GetLiangType() | CKvAcLiang::kArch);
    beam->SetGongGao(archHeight);
    beam->close();
}

AcDbObjectId FloorBuilder::addSlab(int comId, const std::vector<BuilderVertex>& outline,
                                   const std::vector<std::vector<BuilderVertex>>& holes, const SlabTop& top)
{
    if (outline.size() < 3)
        throw std::invalid_argument("a slab outline needs at least three points");
    auto* slab = new CKvAcBan;
    slab->SetComId(comId);
    AcDbPolyline slabOutline;
    fillPolyline(slabOutline, outline);
    slab->SetPoly(slabOutline);
    giveSlabTop(*slab, top);
    // The slab goes in first because each hole stores the slab's id, and an id exists only after
    // append.
    AcDbObjectId slabId = append(slab, layerOf(comId));
    for (const auto& holeOutline : holes) {
        auto* hole = new CKvAcBanHole;
        hole->SetComId(comId);
        AcDbPolyline holePoly;
        fillPolyline(holePoly, holeOutline);
        hole->SetPoly(holePoly);
        hole->AppendBan(slabId);
        giveAreaData(*hole);
        AcDbObjectId holeId = append(hole, layerOf(comId));
        // The link runs both ways. append closed the slab, so it is reopened for each hole to take
        // that hole's id.
        if (auto* open = openForWrite<CKvAcBan>(slabId)) {
            open->AppendHole(holeId);
            open->close();
        }
    }
    return slabId;
}

AcDbObjectId FloorBuilder::addMat(int comId, const std::vector<BuilderVertex>& outline, const SlabTop& top)
{
    if (outline.size() < 3)
        throw std::invalid_argument("a raft slab outline needs at least three points");
    auto* mat = new CKvAcMtjc;
    mat->SetComId(comId);
    AcDbPolyline matOutline;
    fillPolyline(matOutline, outline);
    mat->SetPoly(matOutline);
    giveSlabTop(*mat, top);
    return append(mat, layerOf(comId));
}

AcDbObjectId FloorBuilder::addOpening(int comId, OpeningKind kind, AcDbObjectId wallId, double offset, double width,
                                      int facing)
{
    auto* wall = openForWrite<CKvAcWall>(wallId);
    if (!wall)
        throw std::invalid_argument("an opening needs a wall");
    // What is needed is copied out and the wall is closed at once; it has to be free to be opened
    // for writing again at the end.
    CGeBorder axis = wall->GetBorder();
    double thickness = wall->GetQH();
    wall->close();
    // The place of the opening is worked out along the straight line between the wall's ends,
    // which an arc does not follow.
    if (axis.IsArc())
        throw std::invalid_argument("openings are placed in straight walls only");
    // At unit length the direction makes offset and width plain distances from the wall's begin.
    // In a wall from (0, 0) to (6000, 0), offset 1000 and width 900 give an axis from (1000, 0) to
    // (1900, 0).
    AcGeVector3d along = (axis.GetPointEnd() - axis.GetPointBegin()).normal();
    AcGePoint3d begin = axis.GetPointBegin() + along * offset;

    CKvAcDwhEnt* opening = nullptr;
    switch (kind) {
    case OpeningKind::kDoor: opening = new CKvAcDoor; break;
    case OpeningKind::kWindow: opening = new CKvAcWindow; break;
    case OpeningKind::kHole: opening = new CKvAcQiangHole; break;
    case OpeningKind::kBayWindow: opening = new CKvAcPc; break;
    }
    opening->SetComId(comId);
    opening->SetBorder(CGeBorder(begin, begin + along * width));
    // SetWidth takes the size across the wall, so it gets the wall's thickness; the opening's own
    // width is the length of its border.
    opening->SetWidth(thickness);
    opening->AppendQiang(wallId);
    opening->SetKQDirc(facing);
    giveDotData(*opening);
    AcDbObjectId id = append(opening, layerOf(comId));
    // The wall's half of the link has to wait for append, which yields the opening's id.
    if (auto* open = openForWrite<CKvAcWall>(wallId)) {
        open->AppendDWH(id);
        open->close();
    }
    return id;
}

AcDbObjectIdArray FloorBuilder::addAxisGrid(const std::vector<double>& xs, const std::vector<double>& ys,
                                            double overhang)
{
    AcDbObjectIdArray lines;
    // Without values in both directions there are no extremes to run the lines between, and the
    // iterators below could not be dereferenced.
    if (xs.empty() || ys.empty())
        return lines;
    auto [xMin, xMax] = std::minmax_element(xs.begin(), xs.end());
    auto [yMin, yMax] = std::minmax_element(ys.begin(), ys.end());
    // Each line spans the extremes of the other direction plus the overhang: ys of 0 and 4000 with
    // overhang 500 run from -500 to 4500. The ids come back with the x lines first, each group in
    // the order given.
    for (double x : xs)
        lines.append(append(new AcDbLine(AcGePoint3d(x, *yMin - overhang, 0), AcGePoint3d(x, *yMax + overhang, 0)),
                            kAxisLayer));
    for (double y : ys)
        lines.append(append(new AcDbLine(AcGePoint3d(*xMin - overhang, y, 0), AcGePoint3d(*xMax + overhang, y, 0)),
                            kAxisLayer));
    return lines;
}

} // namespace tessarel::suite
