// The slab-bar initialisers: the hosts a bar keeps, its radial data and the extended outline of
// a cross-span negative bar.
#include "calc/GJ_BanJinInit.h"
#include "calc/GJ_BanKBFJInit.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "ElevationFloor.h"
#include "OutlineChecks.h"
#include "cad/AcDbExtents.h"
#include "suite/arxbase/DataOP.h"
#include "suite/calc/ComputeData.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/GeArea.h"

namespace {

using namespace calc_test;

using tessarel::suite::BuilderVertex;
using tessarel::suite::RebarKind;
using tessarel::suite::RebarSpec;

// Copies the handles in stored order, so comparing the result with a vector also checks the order
// in which hosts were kept.
std::vector<AcDbHandle> handlesOf(const KvArray<AcDbHandle>& handles)
{
    std::vector<AcDbHandle> out;
    for (INT_PTR i = 0; i < handles.GetSize(); ++i)
        out.push_back(handles[i]);
    return out;
}

// Each candidate host differs from the others in one respect that a host rule may look at. There
// is a slab and a mat on level 2, a slab on level 1, a slab to be erased, and a column that is on
// the right level but of the wrong class.
class GJ_BanJinInitTest : public ElevationFloor {
protected:
    void SetUp() override
    {
        // The base set-up comes first because component() and the builder need the project, and
        // component() files its record under the floor id set there.
        ElevationFloor::SetUp();
        slabCom = component(401);
        matCom = component(507);
        slabOnLevel = builder->addSlab(slabCom, rectangle(0, 0, 4000, 3000));
        slabBelow = builder->addSlab(slabCom, rectangle(4000, 0, 8000, 3000));
        erasedSlab = builder->addSlab(slabCom, rectangle(8000, 0, 12000, 3000));
        mat = builder->addMat(matCom, rectangle(0, 3000, 4000, 6000));
        column = builder->addColumn(component(201), {0, 0, 0}, 500, 500);
        // The column gets level 2 like the bars, so where it is left out its class is the reason
        // and not its level.
        for (AcDbObjectId id : {slabOnLevel, mat, column})
            edit<CKvAcEntity>(id, [](CKvAcEntity& e) { e.SetLevel(2); });
        edit<CKvAcEntity>(slabBelow, [](CKvAcEntity& e) { e.SetLevel(1); });
    }

    // A bar of the kind on level 2 listing every candidate host, the erased slab erased after.
    AcDbObjectId bar(RebarKind kind, int comType)
    {
        RebarSpec spec;
        spec.kind = kind;
        spec.comId = component(comType);
        // This order is the one in which hosts are expected back. The slab to be erased comes
        // first, so an initialiser that stopped at it would lose all the others.
        spec.hosts.append(erasedSlab);
        spec.hosts.append(slabOnLevel);
        spec.hosts.append(column);
        spec.hosts.append(slabBelow);
        spec.hosts.append(mat);
        const AcDbObjectId id = builder->addRebar(spec);
        edit<CKvAcEntity>(id, [](CKvAcEntity& e) { e.SetLevel(2); });
        return id;
    }
    // Call this after the bars are made, since bar() lists the slab as a host while it still
    // exists. The bars are then left with an id whose object is erased.
    void eraseSlab() { edit<CKvAcEntity>(erasedSlab, [](CKvAcEntity& e) { e.erase(); }); }

    int slabCom = -1, matCom = -1;
    AcDbObjectId slabOnLevel, slabBelow, erasedSlab, mat, column;
    CComputeData computeData;
};

TEST_F(GJ_BanJinInitTest, EachKindKeepsItsHostClassesOnItsLevel)
{
    // The parameter classes each have their own host list, so a case carries functions that make
    // the matching parameter and initialiser and reach that list. The cast in hosts is valid only
    // for the parameter made by the same case.
    struct Case {
        const char* name;
        RebarKind kind;
        int comType;
        std::function<std::unique_ptr<CGJ_EntParm>()> parm;
        std::function<std::unique_ptr<CGJ_ParmInit>()> init;
        std::function<const KvArray<AcDbHandle>&(CGJ_EntParm&)> hosts;
        std::vector<AcDbObjectId> expected;
    };
    const std::vector<Case> cases = {
        {"slab bar: same level, slab or mat", RebarKind::kSlabBar, 1101,
         [] { return std::make_unique<CGJ_BanJinParm>(); }, [] { return std::make_unique<CGJ_BanJinInit>(); },
         [](CGJ_EntParm& p) -> const KvArray<AcDbHandle>& { return static_cast<CGJ_BanJinParm&>(p).m_aHostHandles; },
         {slabOnLevel, mat}},
        {"chair: any level, slabs only", RebarKind::kChair, 1108,
         [] { return std::make_unique<CGJ_ChengJinParm>(); }, [] { return std::make_unique<CGJ_ChengJinIint>(); },
         [](CGJ_EntParm& p) -> const KvArray<AcDbHandle>& { return static_cast<CGJ_ChengJinParm&>(p).m_aHostHandles; },
         {slabOnLevel, slabBelow}},
        {"raft chair: mats only", RebarKind::kRaftChair, 1208,
         [] { return std::make_unique<CGJ_ChengJin_FBParm>(); },
         [] { return std::make_unique<CGJ_ChengJin_FBIint>(); },
         [](CGJ_EntParm& p) -> const KvArray<AcDbHandle>& {
             return static_cast<CGJ_ChengJin_FBParm&>(p).m_aHostHandles;
         },
         {mat}},
        {"radial bar: any level, slab or mat", RebarKind::kRadialBar, 1110,
         [] { return std::make_unique<CGJ_FSJParm>(); }, [] { return std::make_unique<CGJ_FSJInint>(); },
         [](CGJ_EntParm& p) -> const KvArray<AcDbHandle>& { return static_cast<CGJ_FSJParm&>(p).m_aHostHandles; },
         {slabOnLevel, slabBelow, mat}},
    };
    // All bars are made before the slab is erased, so each of them names the erased slab among its
    // hosts.
    std::vector<AcDbObjectId> bars;
    for (const Case& c : cases)
        bars.push_back(bar(c.kind, c.comType));
    eraseSlab();
    for (unsigned i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        auto parm = c.parm();
        auto init = c.init();
        EXPECT_EQ(init->InitParm(floorId, database.get(), bars[i], parm.get(), &computeData), 1) << c.name;
        // The cases name hosts by object id, while the parameters keep handles, so the expected
        // ids are converted before comparing.
        std::vector<AcDbHandle> expected;
        for (const AcDbObjectId& host : c.expected)
            expected.push_back(host.handle());
        EXPECT_EQ(handlesOf(c.hosts(*parm)), expected) << c.name;
        // Another class, or none, is refused before the drawing is read.
        CGJ_WallParm other;
        EXPECT_EQ(init->InitParm(floorId, database.get(), bars[i], &other, &computeData), 0) << c.name;
        EXPECT_EQ(init->InitParm(floorId, database.get(), bars[i], nullptr, &computeData), 0) << c.name;
    }
}

TEST_F(GJ_BanJinInitTest, RadialDataIsCopiedAndMissingDataGivesZeros)
{
    const AcDbObjectId plain = bar(RebarKind::kSlabBar, 1101);
    const AcDbObjectId radial = bar(RebarKind::kSlabBar, 1102);
    // The four fields are an integer 1, the centre, the radius and a point on the edge. They agree
    // with each other: from x 100 to x 1600 at the same y is the radius of 1500. They are attached
    // to one of the two bars only.
    KVData_Im::CDataOP data(L"FSJinOfGjModel", database.get());
    data.SetInt(1, 1);
    data.SetPoint(2, AcGePoint3d(100, 200, 0));
    data.SetDouble(3, 1500);
    data.SetPoint(4, AcGePoint3d(1600, 200, 0));
    ASSERT_EQ(data.SetDataToObj(radial), Acad::eOk);

    CGJ_BanJinInit init;
    CGJ_BanJinParm withData, without;
    // A radius of 9 set beforehand shows that a bar without radial data gets its fields written to
    // zero, not left as they were.
    without.m_dRadialRadius = 9;
    EXPECT_EQ(init.InitParm(floorId, database.get(), radial, &withData, &computeData), 1);
    EXPECT_EQ(withData.m_ptRadialCenter, AcGePoint3d(100, 200, 0));
    EXPECT_EQ(withData.m_dRadialRadius, 1500);
    EXPECT_EQ(withData.m_ptRadialEdge, AcGePoint3d(1600, 200, 0));
    EXPECT_EQ(init.InitParm(floorId, database.get(), plain, &without, &computeData), 1);
    EXPECT_EQ(without.m_ptRadialCenter, AcGePoint3d::kOrigin);
    EXPECT_EQ(without.m_dRadialRadius, 0);
    EXPECT_EQ(without.m_ptRadialEdge, AcGePoint3d::kOrigin);
}

// A negative bar across a 4000 x 3000 zone along y, with its four lengths.
class GJ_BanKBFJInitTest : public GJ_BanJinInitTest {
protected:
    // points must be 0, 1 or 2, since the line below has two points. Each point is stored with a
    // bulge of 0, so the two lists stay equally long and the bar is straight, running up the
    // middle of the zone at x 2000.
    void fillBar(CGJ_BanKBFJParm& parm, int points)
    {
        AcDbPolyline zone;
        for (const BuilderVertex& v : rectangle(0, 0, 4000, 3000))
            zone.addVertexAt(zone.numVerts(), AcGePoint2d(v.pt.x, v.pt.y));
        zone.setClosed(true);
        parm.m_bound.ResignFrom(zone);
        CGJ_EntityData& data = parm.GetEntityData();
        const AcGePoint3d pts[] = {{2000, 0, 0}, {2000, 3000, 0}};
        for (int i = 0; i < points; ++i) {
            data.pts.append(pts[i]);
            data.bulges.append(0.0);
        }
        // Going by the sums the next test expects, the first and third lengths belong to the start
        // of the bar, 300 + 100 = 400, and the second and fourth to its end, 400 + 200 = 600.
        for (double length : {300.0, 400.0, 100.0, 200.0})
            data.lengths.append(length);
    }
    // The parameter of a negative bar whose data holds the first points of the bar's line.
    int initBar(CGJ_BanKBFJParm& parm, int points)
    {
        // The bar in the drawing supplies the hosts, while the zone and the line come from the
        // parameter. They have to be filled in before InitParm, which builds the extended outline
        // from them.
        const AcDbObjectId id = bar(RebarKind::kNegativeBar, 1103);
        fillBar(parm, points);
        CGJ_BanKBFJInit init;
        return init.InitParm(floorId, database.get(), id, &parm, &computeData);
    }
};

TEST_F(GJ_BanKBFJInitTest, ZoneAcrossTheBarIsLengthenedByEachSidesSum)
{
    CGJ_BanKBFJParm parm;
    ASSERT_EQ(initBar(parm, 2), 1);

    // The bottom edge lies on the start side (100 + 300), the top edge on the end side (200 + 400);
    // the two edges along the bar get none.
    ASSERT_EQ(parm.m_aExtendPolys.GetSize(), 2);
    // The order of the two polygons is not laid down, so their y spans are collected and sorted:
    // the one below the zone comes first. The size check above is fatal because both entries are
    // read by index later.
    std::vector<std::pair<double, double>> spans;
    for (INT_PTR i = 0; i < parm.m_aExtendPolys.GetSize(); ++i) {
        const AcDbPolyline& poly = *parm.m_aExtendPolys[i];
        EXPECT_TRUE(poly.isClosed());
        EXPECT_EQ(poly.numVerts(), 4u);
        const AcDbExtents e = extentsOf(poly);
        EXPECT_NEAR(e.minPoint().x, 0, 1e-6);
        EXPECT_NEAR(e.maxPoint().x, 4000, 1e-6);
        spans.emplace_back(e.minPoint().y, e.maxPoint().y);
    }
    std::sort(spans.begin(), spans.end());
    // The strip at the start reaches 400 down from the zone's edge at y 0, and the one at the end
    // 600 up from the edge at y 3000. Both keep the full width of 4000.
    EXPECT_NEAR(spans[0].first, -400, 1e-6);
    EXPECT_NEAR(spans[0].second, 0, 1e-6);
    EXPECT_NEAR(spans[1].first, 3000, 1e-6);
    EXPECT_NEAR(spans[1].second, 3600, 1e-6);

    // The joined outline runs from -400 to 3600, which is 4000 high. The zone's 12,000,000 and the
    // strips' 1,600,000 and 2,400,000 add up to the 16,000,000 checked below, so the parts join
    // without gap or overlap.
    const AcDbExtents e = extentsOf(parm.m_extendBound);
    EXPECT_NEAR(e.minPoint().x, 0, 1e-6);
    EXPECT_NEAR(e.maxPoint().x, 4000, 1e-6);
    EXPECT_NEAR(e.minPoint().y, -400, 1e-6);
    EXPECT_NEAR(e.maxPoint().y, 3600, 1e-6);
    CGeArea extended;
    ASSERT_TRUE(extended.ResignFrom(parm.m_extendBound));
    EXPECT_NEAR(extended.GetArea(), 4000.0 * 4000.0, 1e-3) << "one rectangle, not a hull";
    // The slab on level 1 and the column are left out. So is the third slab, which is not erased
    // in this test but was never put on level 2 either.
    EXPECT_EQ(handlesOf(parm.m_aHostHandles), (std::vector<AcDbHandle>{slabOnLevel.handle(), mat.handle()}));
}

// A single point gives the bar no direction, so neither end of the zone can be lengthened. This
// counts as success with an empty polygon list, not as a failure.
TEST_F(GJ_BanKBFJInitTest, BarDataOfOnePointGivesNoPolygonsAndStillAnswers1)
{
    CGJ_BanKBFJParm parm;
    EXPECT_EQ(initBar(parm, 1), 1);
    EXPECT_EQ(parm.m_aExtendPolys.GetSize(), 0);
    // The zone alone is still one area.
    const AcDbExtents e = extentsOf(parm.m_extendBound);
    // The extended outline is still filled in and equals the zone itself, y 0 to 3000, so a caller
    // can use it without asking whether polygons were made.
    EXPECT_NEAR(e.minPoint().y, 0, 1e-6);
    EXPECT_NEAR(e.maxPoint().y, 3000, 1e-6);
}

// The strips must lie outside the zone whichever way its outline turns. If the outward side were
// taken from the drawing direction alone, a clockwise zone would get them on the inside.
TEST_F(GJ_BanKBFJInitTest, ClockwiseZoneGetsTheSamePolygons)
{
    AcDbPolyline zone;
    for (const BuilderVertex& v : {BuilderVertex{{0, 0, 0}}, BuilderVertex{{0, 3000, 0}},
                                   BuilderVertex{{4000, 3000, 0}}, BuilderVertex{{4000, 0, 0}}})
        zone.addVertexAt(zone.numVerts(), AcGePoint2d(v.pt.x, v.pt.y));
    zone.setClosed(true);
    CGJ_BanKBFJParm parm;
    // The parameter only lends its line and lengths here. The zone that fillBar stores in it is
    // not passed on; the clockwise one above is.
    fillBar(parm, 2);
    AcDbPolyline extended;
    KvArray<AcDbPolyline*> polys;
    // Called directly, without a bar in the drawing, so the result depends on the zone and the bar
    // data alone.
    EXPECT_EQ(CGJ_BanKBFJInit::GetExtendBound(zone, extended, parm.GetEntityData(), polys), 1);
    const AcDbExtents e = extentsOf(extended);
    EXPECT_NEAR(e.minPoint().y, -400, 1e-6);
    EXPECT_NEAR(e.maxPoint().y, 3600, 1e-6);
    EXPECT_EQ(polys.GetSize(), 2);
    // The polygons are handed out as plain pointers, and with a list of its own the caller has to
    // delete them.
    for (INT_PTR i = 0; i < polys.GetSize(); ++i)
        delete polys[i];
}

} // namespace
