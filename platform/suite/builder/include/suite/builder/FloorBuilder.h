#pragma once
// Draws the members of a floor as the suite's drawing modules do: each member an entity of its
// class in model space, carrying its component id, on the layer of its component type.
#include <map>
#include <string>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "suite/models/AxisExport.h"

class AcDbDatabase;
class AcDbEntity;
class CKvAcEntity;

namespace tessarel::suite {

// A point of an outline or of a beam's course, with the bulge of the segment that starts there.
struct BuilderVertex {
    AcGePoint3d pt;
    double bulge = 0.0;
};

enum class OpeningKind { kDoor, kWindow, kHole, kBayWindow };

// A column's own elevations: mode bit 1 gives it its own bottom, bit 2 its own top (the
// elevation mode of point members); without a bit it follows its storey and its component.
struct ColumnElevation {
    int mode = 0;
    double bottom = 0.0;
    double top = 0.0;
};

// The rebar the suite's slab, beam and wall commands draw, each kind an entity of its class.
enum class RebarKind {
    kSlabBar,     // CKvAcBanJin, with the extended-data application name of its kind
    kNegativeBar, // CKvAcBanKBFJ (cross-span negative bar), likewise
    kSupportBar,  // CKvAcZZSteel
    kFloorBoard,  // CKvAcFloorBoard
    kChair,       // CKvAcChengJin
    kRaftChair,   // CKvAcChengJin_FB
    kRadialBar,   // CKvAcFSJ, with the application name of its kind
    kUShapedBar,  // CKvAcUXFBJ
    kBarZone,     // CKvAcBanJinArea
    kHangerBar,   // CKvAcDiaoJin
    kJunctionBar, // CKvAcZJGJ
    kMasonryBar,  // CKvAcQTJJ
};

// One rebar entity. Fields a kind does not use are ignored.
struct RebarSpec {
    RebarKind kind = RebarKind::kSlabBar;
    int comId = -1;
    AcGePoint3d at;                           // insert point
    AcGeVector3d dirX = AcGeVector3d::kXAxis; // X direction
    std::vector<BuilderVertex> outline;       // none: the entity has no outline of its own
    // Slab, negative and radial bars: the application name; empty gives the one the slab
    // commands write for the component's type (none for a type without one).
    std::wstring appName;
    double left = 0.0, right = 0.0;       // negative bars: end values; support bars: widths;
                                          // masonry reinforcement: lengths into the supports
    double angle = 0.0;                   // junction bars: the corner angle
    AcDbObjectId mainBeam, secondaryBeam; // hanger bars
    std::wstring leftLabel, rightLabel;   // negative and support bars: extension labels set
                                          // by hand (none: the component's defaults)
    AcGePoint3d begin, end;               // masonry reinforcement, negative bars: their line
                                          // (support bars: the drawn segment),
    double bulge = 0.0;                   //   its bulge,
    int type = 0;                         //   its type bits,
    AcDbObjectId wall;                    //   and its wall
    // Slab and raft-slab bars: the slabs and mat foundations they lie on, linked both ways as
    // the slab commands link them.
    AcDbObjectIdArray hosts = AcDbObjectIdArray();
};

// One single pit of a pit object: its outline, the mat foundation it is sunk into, its bottom
// elevation and the slope of each side (radians from the horizontal, one per outline edge).
struct PitSpec {
    std::vector<BuilderVertex> outline;
    AcDbObjectId mat;
    double bottom = 0.0;
    std::vector<double> slopes;
};

// A variable-section entry of a mat foundation: the mat it meets, two kind numbers and a size.
struct MatSectionSpec {
    AcDbObjectId mat;
    int kind = 0;
    int side = 0;
    double size = 0.0;
};

// The top of a slab or raft slab: its elevation (the member carries no depth of its own: its
// bottom is the same), and for a sloped top three points of the top plane (z their elevations).
// A spiral slab carries the suite's spiral mark (ComAct::HasLx).
struct SlabTop {
    double top = 0.0;
    std::vector<AcGePoint3d> slope; // none, or three points
    bool spiral = false;
};

// The entity class of a beam: ordinary, coupling, concealed or ring beam.
enum class BeamKind { kBeam, kCoupling, kConcealed, kRing };

class FloorBuilder {
public:
    // The database must outlive the builder; entity classes are registered on construction.
    explicit FloorBuilder(AcDbDatabase& db);

    // What the layer of a member follows: its component's type, and the layer of that type.
    void setComponentType(int comId, int comType);
    void setTypeLayer(int comType, const std::wstring& layer, int color);
    std::wstring layerOf(int comId) const;

    // The storey the members added next stand in: columns and walls from its base to its top,
    // beams with their top at its top. Before any storey is set members carry elevations 0 and 0.
    void setStorey(double baseElevation, double storeyHeight);
    // With it on, the members added next carry elevation data of their kind, as the suite's
    // drawing modules give it, following their components' defaults: columns and openings a
    // point, walls and beams a line, slabs and holes an area (their entity elevations as its
    // values). Off at start.
    void setElevationData(bool on) { m_elevationData = on; }

    // Any suite member made by the caller: put on the layer of its component's type and added
    // to model space (the builder takes it over).
    AcDbObjectId addMember(CKvAcEntity* member);

    AcDbObjectId addColumn(int comId, const AcGePoint3d& at, double width, double depth,
                           const ColumnElevation& own = {});
    AcDbObjectId addWall(int comId, const AcGePoint3d& from, const AcGePoint3d& to, double thickness,
                         double bulge = 0.0);
    // A door-frame wall (CKvAcMKQ) along its centre line, standing as a wall does.
    AcDbObjectId addDoorFrameWall(int comId, const AcGePoint3d& from, const AcGePoint3d& to, double thickness,
                                 double bulge = 0.0);
    // The hole of a door-frame wall, at the middle of its axis: its width, height and the height
    // of its bottom above the wall's bottom.
    void setDoorFrameHole(AcDbObjectId wall, double width, double height, double bottom = 0.0);
    // Foundations, standing in their storey as columns do: an isolated footing (CKvAcDuJi) and the
    // member of operation key 80 (CKvAcJiChuDot), each a width x depth rectangle centred on `at`;
    // a strip footing (CKvAcTiaoJi) and the member of operation key 3 (CKvAcJiChuLine, the
    // component type 501 kind), each a band of the width along its axis.
    AcDbObjectId addFooting(int comId, const AcGePoint3d& at, double width, double depth);
    AcDbObjectId addDotFoundation(int comId, const AcGePoint3d& at, double width, double depth);
    AcDbObjectId addStripFooting(int comId, const AcGePoint3d& from, const AcGePoint3d& to, double width,
                                 double bulge = 0.0);
    AcDbObjectId addLineFoundation(int comId, const AcGePoint3d& from, const AcGePoint3d& to, double width,
                                   double bulge = 0.0);
    // One beam entity per piece, joined end to end: piece k runs from course[k] to course[k + 1]
    // with course[k].bulge.
    AcDbObjectIdArray addBeam(int comId, const std::vector<BuilderVertex>& course, double width, double height,
                              BeamKind kind = BeamKind::kBeam);
    // A sloped piece: its top at its start and at its end (its elevation line), mm.
    void setBeamTops(AcDbObjectId piece, double startTop, double endTop);
    // A piece whose top lies in the tilted plane of the normal (over an arc, an elliptic slope),
    // with those tops at its ends.
    void setBeamTopPlane(AcDbObjectId piece, double startTop, double endTop, const AcGeVector3d& normal);
    // An arch beam piece rising by the arch height above its ends' tops.
    void setArchHeight(AcDbObjectId piece, double archHeight);
    // The slab and one hole entity per hole outline, linked both ways.
    AcDbObjectId addSlab(int comId, const std::vector<BuilderVertex>& outline,
                         const std::vector<std::vector<BuilderVertex>>& holes = {}, const SlabTop& top = {});
    // A raft slab (CKvAcMtjc, the mat foundation) over the outline.
    AcDbObjectId addMat(int comId, const std::vector<BuilderVertex>& outline, const SlabTop& top = {});
    // An opening on the wall, `offset` along it from its start; linked both ways with the wall.
    // `facing` is the side it faces (CKvAcDwhEnt::GetKQDirc).
    AcDbObjectId addOpening(int comId, OpeningKind kind, AcDbObjectId wall, double offset, double width,
                            int facing = 0);
    // The integers another module of the suite keeps on a column ("PoleOfGjModel", slot ->
    // value); slots not given stay unset.
    void setColumnGjData(AcDbObjectId column, const std::map<int, int>& slots);
    // The variable-section entries of a mat foundation (CBanExport::GetMTJCBJMInfo).
    void setMatSections(AcDbObjectId mat, const std::vector<MatSectionSpec>& sections);
    // A pit object (CKvAcSTJSJ) holding the single pits, outlined by the first; each pit's mat
    // lists the object among its pits.
    AcDbObjectId addPits(int comId, const std::vector<PitSpec>& pits);
    // A rebar entity of the spec's kind, on the layer of its component's type.
    AcDbObjectId addRebar(const RebarSpec& spec);
    // A container holding the entities, on layer "0".
    AcDbObjectId addContainer(const AcDbObjectIdArray& ents);
    // The application name the slab commands write on bars of the component type; "" for none.
    static std::wstring slabBarAppName(int comType);
    // Axis lines through the given x and y positions, overhanging the grid by `overhang`.
    AcDbObjectIdArray addAxisGrid(const std::vector<double>& xs, const std::vector<double>& ys,
                                  double overhang = 1000.0);

    static constexpr const wchar_t* kAxisLayer = CAxisExport::kAxisLayer;

private:
    AcDbObjectId append(AcDbEntity* entity, const std::wstring& layer);
    void linkBarToHosts(AcDbObjectId bar, const AcDbObjectIdArray& hosts);
    int comTypeOf(int comId) const;
    template <class T> AcDbObjectId addDotMember(int comId, const AcGePoint3d& at, double width, double depth);
    template <class T>
    AcDbObjectId addLineMember(int comId, const AcGePoint3d& from, const AcGePoint3d& to, double width,
                               double bulge);
    void giveDotData(CKvAcEntity& member, int ownMode = 0) const;
    void giveLineData(CKvAcEntity& member) const;
    void giveAreaData(CKvAcEntity& member) const;
    void giveSlabTop(CKvAcEntity& member, const SlabTop& top) const;
    void ensureLayer(const std::wstring& layer, int color);

    struct TypeLayer {
        std::wstring name;
        int color = 7;
    };
    struct Storey {
        bool set = false;
        double base = 0.0;
        double top = 0.0;
    };
    AcDbDatabase& m_db;
    Storey m_storey;
    bool m_elevationData = false;
    std::map<int, int> m_comTypes;
    std::map<int, TypeLayer> m_typeLayers;
};

// A generated floor of bays x bays square bays: a column at every grid node, a beam of
// `beamKind` along every grid line between two nodes (each in `beamPieces` pieces, 1 to 3),
// perimeter walls; with `secondaryBeams`, one secondary beam across each bay, from the middle of
// its lower beam to the middle of its upper one.
struct GridFloorSpec {
    int bays = 1;
    double span = 6000.0;
    int beamPieces = 1;
    int columnComId = -1;
    int beamComId = -1;
    int wallComId = -1;
    double columnSize = 500.0;
    double beamWidth = 300.0;
    double beamHeight = 600.0;
    double wallThickness = 200.0;
    BeamKind beamKind = BeamKind::kBeam;
    bool secondaryBeams = false;
    int secondaryBeamComId = -1;
    double secondaryBeamWidth = 250.0;
    double secondaryBeamHeight = 500.0;
    int slabComId = -1; // with a component: one slab over each bay, corner to corner
};

struct GridFloorIds {
    AcDbObjectIdArray columns;
    AcDbObjectIdArray beams; // every piece
    AcDbObjectIdArray walls;
    AcDbObjectIdArray secondaryBeams;
    AcDbObjectIdArray slabs; // row by row from the origin
};

GridFloorIds buildGridFloor(FloorBuilder& builder, const GridFloorSpec& spec);

} // namespace tessarel::suite
