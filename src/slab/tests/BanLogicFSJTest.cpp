// Radial bars: the radial record and flag, and the radial-bar entity at a corner.
#include <gtest/gtest.h>

#include <numbers>

#include "slab/tests/SlabFloor.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// Checks two ways of storing radial bars: a flag and a data record put on an ordinary slab bar,
// and a separate CKvAcFSJ entity set at a slab corner. For the first, a straight bar is made,
// SetFSJ and SetFSJXData are applied on their own, and the values are read back through the logic.
// For the second, CreateCornerFSJ takes the component current in CSLComponentManager, so that has
// to be set before the call. Links to the slab are then checked from both ends.
class RadialBars : public SlabFloor {
protected:
    // The starting values are ones the tests do not store, so a field that still holds them was
    // not filled by the load.
    struct Radial {
        int loaded = -1;
        int mode = -7;
        AcGePoint3d centre{-1, -1, -1}, edge{-1, -1, -1};
        double radius = -1;
    };
    Radial read(AcDbObjectId id)
    {
        Radial r;
        r.loaded = logic().GetFSJXData(id, r.mode, r.centre, r.radius, r.edge);
        return r;
    }
    // -1 means the id could not be opened as a slab bar, which keeps it apart from a bar whose
    // flag is 0.
    static int isFSJ(AcDbObjectId id)
    {
        CKvAcBanJin* bar = nullptr;
        if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk)
            return -1;
        const int flag = bar->IsFSJ();
        bar->close();
        return flag;
    }
    AcDbObjectId straightBar(AcDbObjectId slabId)
    {
        AcGePoint3d pt(3000, 1000, 0);
        AcGeVector3d dir(1, 0, 0);
        AcDbObjectId id;
        EXPECT_EQ(logic().BuildSLGJ(component(1101), slabId, pt, 1, dir, id), 1);
        return id;
    }
    static void setCurrent(int comId) { CSLComponentManager::Instance()->SetCurComID(comId); }
};

TEST_F(RadialBars, FreeAndArcEdgeRecords_ReadBackSlotBySlot_TheFlagMarksTheBar)
{
    const AcDbObjectId s = slab(component(401), rect(0, 0, 6000, 6000));
    const CGeBorder edge(AcGePoint3d(6000, 0, 0), AcGePoint3d(6000, 6000, 0), 0.5);
    // The first row is a free centre with zero edge point. The second derives its centre and
    // radius from the arc edge: with a chord of 6000 and bulge 0.5 the arc rises 1500, which gives
    // a radius of 3750.
    const struct {
        int mode;
        AcGePoint3d centre;
        double radius;
        AcGePoint3d edge;
    } cases[] = {{0, {0, 0, 0}, 2500.0, {0, 0, 0}},
                 {1, KvFun::geo::GetOrigin(edge.GetPointBegin(), edge.GetPointEnd(), edge.GetBulge()),
                  edge.GetPointBegin().distanceTo(
                      KvFun::geo::GetOrigin(edge.GetPointBegin(), edge.GetPointEnd(), edge.GetBulge())),
                  edge.GetPointLCent()}};
    for (const auto& c : cases) {
        const AcDbObjectId id = straightBar(s);
        // The flag and the record are stored by separate calls; neither read below stands in for
        // the other.
        logic().SetFSJ(id, 1);
        ASSERT_EQ(logic().SetFSJXData(id, c.mode, c.centre, c.radius, c.edge), 1);
        EXPECT_EQ(isFSJ(id), 1);
        const Radial r = read(id);
        EXPECT_EQ(r.loaded, Acad::eOk);
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_TRUE(r.centre.isEqualTo(c.centre)) << c.mode;
        EXPECT_DOUBLE_EQ(r.radius, c.radius);
        EXPECT_TRUE(r.edge.isEqualTo(c.edge)) << c.mode;
    }
}

TEST_F(RadialBars, Record_IsWrittenWhole_AnEarlierSlotOfTheNameGoes)
{
    const AcDbObjectId id = straightBar(slab(component(401), rect(0, 0, 6000, 6000)));
    KVData_Im::CDataOP earlier(L"FSJinOfGjModel", database.get());
    // Slot 7 is not one that SetFSJXData fills, so it could only survive if the new record were
    // merged into the old one.
    earlier.SetInt(7, 42);
    ASSERT_EQ(earlier.SetDataToObj(id), Acad::eOk);
    ASSERT_EQ(logic().SetFSJXData(id, 0, {0, 0, 0}, 100, {0, 0, 0}), 1);
    KVData_Im::CDataOP back(L"FSJinOfGjModel", database.get());
    ASSERT_EQ(back.GetDataFromObj(id), Acad::eOk);
    EXPECT_FALSE(back.HasData(7));
    EXPECT_TRUE(back.HasData(4));
}

TEST_F(RadialBars, BarWithoutRecord_LeavesTheOutputs_AnswersTheLoad_OtherEntitiesGetNoFlag)
{
    const AcDbObjectId s = slab(component(401), rect(0, 0, 6000, 6000));
    const AcDbObjectId id = straightBar(s);
    const Radial r = read(id);
    // A missing record is reported through the returned status, and the outputs keep what the
    // caller put in them. Callers must therefore check the status before they use the values.
    EXPECT_EQ(r.loaded, Acad::eKeyNotFound);
    EXPECT_EQ(r.mode, -7);
    EXPECT_EQ(r.radius, -1);
    EXPECT_TRUE(r.centre.isEqualTo({-1, -1, -1}));
    EXPECT_EQ(isFSJ(id), 0);
    logic().SetFSJ(s, 1); // a slab: nothing happens
    // A null id is answered with 0 and not with a load status.
    EXPECT_EQ(logic().SetFSJXData(AcDbObjectId(), 0, {0, 0, 0}, 1, {0, 0, 0}), 0);
}

TEST_F(RadialBars, CornerBar_OnASlabIsTaggedAndLinked_OnARaftSlabTaggedForRafts_AnswersTheSlabOp)
{
    const AcDbObjectId s = slab(component(401), rect(0, 0, 6000, 6000));
    const AcDbObjectId mat = builder->addMat(component(507), rect(10000, 0, 16000, 6000));
    // The answer is 0 for the raft slab although its bar is made, tagged and linked, so a caller
    // cannot read 0 as nothing made and has to look at the id.
    const struct {
        int kind;
        AcDbObjectId host;
        const wchar_t* app;
        int answer;
    } cases[] = {{1110, s, L"BANFSJ", 1}, {1210, mat, L"FBANFSJ", 0}};
    for (const auto& c : cases) {
        const int comId = component(c.kind);
        setCurrent(comId);
        // Each corner is the lower left one of its own host, the raft slab starting at x 10000.
        const AcGePoint3d corner = c.kind == 1110 ? AcGePoint3d(0, 0, 0) : AcGePoint3d(10000, 0, 0);
        // The line runs from inside the slab out to the corner, for the first host from (1000,
        // 1000) to (0, 0). The order matters, because begin and end are compared separately below.
        const CGeBorder line(corner + AcGeVector3d(1000, 1000, 0), corner, 0.0);
        AcDbObjectId id;
        EXPECT_EQ(logic().CreateCornerFSJ(line, 5, c.host, std::numbers::pi / 2, id), c.answer) << c.kind;
        ASSERT_TRUE(KvFun::ent::IsObjectValid(id)) << "made either way";
        EXPECT_EQ(appOf(id, c.app), CString(c.app));
        AcDbObjectIdArray hosts, bars;
        EXPECT_EQ(logic().GetBanOnBanJin(id, hosts), 0);
        EXPECT_EQ(hosts, ids({c.host}));
        logic().GetBanJinOnBan(c.host, bars);
        // Exactly one bar is listed, so the link was stored once on the slab's side.
        EXPECT_EQ(bars, ids({id}));

        CKvAcFSJ* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(bar->GetComId(), comId);
        EXPECT_EQ(bar->GetNum(), 5);
        EXPECT_DOUBLE_EQ(bar->GetAng(), std::numbers::pi / 2);
        EXPECT_TRUE(bar->GetBeginPoint().isEqualTo(line.GetPointBegin()));
        EXPECT_TRUE(bar->GetEndPoint().isEqualTo(corner));
        // The bar stands at the line's own middle, not at the corner it belongs to.
        EXPECT_TRUE(bar->GetInsertPt().isEqualTo(line.GetPointLCent()));
        EXPECT_TRUE(bar->GetVctX().isEqualTo(line.GetVectorLCent()));
        // The name comes from the component, for example C1110 for kind 1110.
        EXPECT_EQ(bar->GetName(), CString(L"C") + CString(std::to_wstring(c.kind).c_str()));
        bar->close();
    }
}

TEST_F(RadialBars, CornerBar_NullLineOrNoCurrentComponent_MakesNothing)
{
    const AcDbObjectId s = slab(component(401), rect(0, 0, 6000, 6000));
    const CGeBorder line(AcGePoint3d(1000, 1000, 0), AcGePoint3d(0, 0, 0), 0.0);
    AcDbObjectId id;
    // Here the line is good and only the component is missing; the second call below has a
    // component and a null line, so each refusal has a single cause.
    setCurrent(-1);
    EXPECT_EQ(logic().CreateCornerFSJ(line, 5, s, std::numbers::pi / 2, id), 0);
    setCurrent(component(1110));
    EXPECT_EQ(logic().CreateCornerFSJ(CGeBorder(), 5, s, std::numbers::pi / 2, id), 0);
    AcDbObjectIdArray made;
    SLPubFun::GetObjsOfKey(database.get(), CKvAcFSJ::desc(), made);
    EXPECT_TRUE(made.isEmpty());
    AcDbObjectIdArray bars;
    // The slab still answers 11 for no links, so a refused call leaves no trace on its host
    // either.
    EXPECT_EQ(logic().GetBanJinOnBan(s, bars), 11);
}

} // namespace
