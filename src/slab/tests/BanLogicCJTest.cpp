// Chairs of slabs and raft slabs, the point inside a slab they stand at, and U-shaped raft edge
// bars.
#include <gtest/gtest.h>

#include "slab/tests/SlabFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/geometry/GeArea.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// Builds slabs, raft slabs and rebar areas in a test drawing, has the slab logic place chairs or
// edge bars on them, and reads the results back from the drawing. The component in
// CSLComponentManager is shared state: calls that take no component id need it set first, while
// CreateCJBy is handed one. Chair values are copied out by readChair, and links are then asked for
// from both ends, bar to slab and slab to bar. Cases that must make nothing search the whole
// database, because an untouched output id alone would not prove it.
class Chairs : public SlabFloor {
protected:
    struct Chair {
        bool found = false;
        const AcRxClass* cls = nullptr;
        AcGePoint3d at;
        AcGeVector3d dirX;
        int boundVerts = 0;
        AcGePoint3d firstVertex;
    };
    // The callback copies the values out, so the tests compare plain data and hold no open entity.
    // boundVerts stays 0 when GetBound refuses, which tells a chair without an outline from one
    // that has it.
    static Chair readChair(AcDbObjectId id)
    {
        return readEntity<CKvAcChengJin>(id, Chair{}, [](const CKvAcChengJin& ent, Chair& chair) {
            chair.found = true;
            chair.cls = ent.isA();
            chair.at = ent.GetInsertPt();
            chair.dirX = ent.GetVctX();
            AcDbPolyline bound;
            if (ent.GetBound(bound)) {
                chair.boundVerts = static_cast<int>(bound.numVerts());
                bound.getPointAt(0, chair.firstVertex);
            }
        });
    }
    static void setCurrent(int comId) { CSLComponentManager::Instance()->SetCurComID(comId); }
    int count(const AcRxClass* cls) const
    {
        AcDbObjectIdArray found;
        SLPubFun::GetObjsOfKey(database.get(), cls, found);
        return found.length();
    }
};

TEST_F(Chairs, RectangularSlab_OneChairAtItsCentre_OverItsOutline_LinkedBothWays)
{
    // CreateCJOnBans takes no component id, so the current one has to be in place before the call.
    setCurrent(component(1108));
    const AcDbObjectId s = slab(component(401), rect(0, 0, 6000, 4000));
    AcDbObjectIdArray made;
    EXPECT_EQ(logic().CreateCJOnBans(ids({s}), made), 1);
    ASSERT_EQ(made.length(), 1);
    const Chair chair = readChair(made[0]);
    EXPECT_EQ(chair.cls, CKvAcChengJin::desc());
    // The centre of 6000 x 4000 is (3000, 2000), which is also the middle of the line between
    // opposite corners.
    EXPECT_TRUE(chair.at.isEqualTo({3000, 2000, 0}));
    EXPECT_TRUE(chair.dirX.isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_EQ(chair.boundVerts, 4);
    AcDbObjectIdArray hosts, bars;
    logic().GetBanOnBanJin(made[0], hosts);
    EXPECT_EQ(hosts, ids({s}));
    logic().GetBanJinOnBan(s, bars);
    EXPECT_EQ(bars, made);
    EXPECT_EQ(appOf(made[0], L"BANJIN"), CString()) << "chairs carry no application name";
}

TEST_F(Chairs, LShapedSlab_TheFirstCandidateInsideIsTaken)
{
    // Points of the borders: begin, middle, end each. Candidate 0 joins (3000, 1000) and
    // (0, 3000), outside the L; candidate 1 joins (2100, 1000) and (0, 1500).
    const std::vector<tessarel::suite::BuilderVertex> l = {
        {{3000, 1000, 0}}, {{1200, 1000, 0}}, {{1200, 3000, 0}}, {{0, 3000, 0}}, {{0, 0, 0}}, {{3000, 0, 0}}};
    AcDbPolyline outline;
    polyOf(l, outline);
    CGeArea area;
    ASSERT_TRUE(area.ResignFrom(outline));
    AcGePoint3d pt;
    ASSERT_EQ(logic().GetInnerPoint(area, pt), 1);
    // The middle of (2100, 1000) and (0, 1500) is (1050, 1250), inside the upright leg because x
    // is below 1200. Candidate 0 would give (1500, 2000), beyond both legs.
    EXPECT_TRUE(pt.isEqualTo({1050, 1250, 0}));

    setCurrent(component(1108));
    const AcDbObjectId s = slab(component(401), l);
    AcDbObjectIdArray made;
    logic().CreateCJOnBans(ids({s}), made);
    ASSERT_EQ(made.length(), 1);
    // The chair must stand at the very point GetInnerPoint gave for the same outline.
    EXPECT_TRUE(readChair(made[0]).at.isEqualTo({1050, 1250, 0}));
}

TEST_F(Chairs, RaftSlabs_GetRaftChairsLinkedToThem)
{
    setCurrent(component(1208));
    const AcDbObjectId mat = builder->addMat(component(507), rect(0, 0, 2000, 2000));
    AcDbObjectIdArray made;
    EXPECT_EQ(logic().CreateFBCJOnBans(ids({mat}), made), 1);
    ASSERT_EQ(made.length(), 1);
    EXPECT_EQ(readChair(made[0]).cls, CKvAcChengJin_FB::desc());
    AcDbObjectIdArray hosts;
    logic().GetBanOnBanJin(made[0], hosts);
    EXPECT_EQ(hosts, ids({mat}));

    AcDbObjectId id;
    // The middle of this raft slab is (1000, 1000), so (500, 500) can only come from the argument.
    EXPECT_EQ(logic().CreateFBCJ(mat, {500, 500, 0}, id), 1);
    EXPECT_TRUE(readChair(id).at.isEqualTo({500, 500, 0})) << "a given point is taken as it is";
}

TEST_F(Chairs, ChairOfARebarArea_TakesTheAreasOutline_AndNoLink)
{
    tessarel::suite::RebarSpec spec;
    spec.kind = tessarel::suite::RebarKind::kBarZone;
    spec.outline = rect(100, 100, 900, 700);
    const AcDbObjectId area = builder->addRebar(spec);
    AcDbObjectId id;
    // The component is passed in here, so this test sets no current one.
    EXPECT_EQ(logic().CreateCJBy(component(1108), area, {500, 400, 0}, id), 1);
    const Chair chair = readChair(id);
    EXPECT_EQ(chair.boundVerts, 4);
    // The rebar area's outline starts at (100, 100), so this vertex shows that the bound was taken
    // from the host.
    EXPECT_TRUE(chair.firstVertex.isEqualTo({100, 100, 0}));
    AcDbObjectIdArray hosts, bars;
    // 11 is the answer where no link is stored; a linked bar answers 0.
    EXPECT_EQ(logic().GetBanOnBanJin(id, hosts), 11);
    EXPECT_EQ(logic().GetBanJinOnBan(area, bars), 11);
}

TEST_F(Chairs, NoComponent_NoChairAndNoEdgeBar)
{
    setCurrent(-1);
    const AcDbObjectId s = slab(component(401), rect(0, 0, 2000, 2000));
    AcDbObjectId id;
    AcDbObjectIdArray made;
    EXPECT_EQ(logic().CreateCJ(s, {1000, 1000, 0}, id), 0);
    EXPECT_EQ(logic().CreateCJBy(-1, s, {1000, 1000, 0}, id), 0);
    // The batch call answers 1 even though no chair was made, so its result says nothing about
    // success and the array has to be looked at.
    EXPECT_EQ(logic().CreateCJOnBans(ids({s}), made), 1);
    EXPECT_TRUE(made.isEmpty());
    EXPECT_EQ(logic().CreateUXFBJ(CGeBorder({0, 0, 0}, {2000, 0, 0}, 0.0), id), 0);
    EXPECT_EQ(count(CKvAcChengJin::desc()), 0);
    EXPECT_EQ(count(CKvAcUXFBJ::desc()), 0);
}

TEST_F(Chairs, HostWithoutOutline_OrShrunkToAPoint_GetsNoChair)
{
    const int comId = component(1108);
    // A square of side 0.5 counts as a point, so it gives no usable bound.
    const AcDbObjectId point = slab(component(401), rect(0, 0, 0.5, 0.5));
    AcDbObjectId id;
    EXPECT_EQ(logic().CreateCJBy(comId, point, {0, 0, 0}, id), 0);
    EXPECT_EQ(logic().CreateCJBy(comId, AcDbObjectId(), {0, 0, 0}, id), 0);
    EXPECT_EQ(count(CKvAcChengJin::desc()), 0);
}

TEST_F(Chairs, EdgeBarAlongAnArc_CarriesTheBulgeOnItsFirstVertex_NoLinkNoName)
{
    const int comId = component(1206);
    setCurrent(comId);
    const AcDbObjectId mat = builder->addMat(component(507), rect(0, 0, 4000, 4000));
    const CGeBorder edge({0, 0, 0}, {4000, 0, 0}, -0.3);
    AcDbObjectId id;
    EXPECT_EQ(logic().CreateUXFBJ(edge, id), 1);
    CKvAcUXFBJ* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
    AcDbPolyline path;
    ASSERT_TRUE(bar->GetUXFBJ(path));
    // Both start at values the test does not expect, so a read that fails to fill them is noticed.
    double first = 0, second = 1;
    path.getBulgeAt(0, first);
    path.getBulgeAt(1, second);
    EXPECT_DOUBLE_EQ(first, -0.3);
    // A polyline bulge belongs to the segment that starts at its vertex; the last vertex of this
    // open path starts none, so it stays 0.
    EXPECT_DOUBLE_EQ(second, 0.0);
    EXPECT_TRUE(bar->GetInsertPt().isEqualTo(edge.GetPointLCent()));
    EXPECT_TRUE(bar->GetVctX().isEqualTo(edge.GetVectorLCent()));
    EXPECT_EQ(bar->GetComId(), comId);
    // The bar is closed before the link queries go back to it by id.
    bar->close();
    AcDbObjectIdArray hosts, bars;
    EXPECT_EQ(logic().GetBanOnBanJin(id, hosts), 11);
    // The bar runs along the raft slab's lower edge, and still no link is made from that position.
    EXPECT_EQ(logic().GetBanJinOnBan(mat, bars), 11);
    EXPECT_EQ(logic().CreateUXFBJ(CGeBorder(), id), 0);
}

} // namespace
