// The members a run works on, the pre-treatment that takes members out, and the analysis of
// outlines that changed since the last run.
#include "PreparerFloor.h"

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<AcDbObjectId> ids(const AcArray<AcDbObjectId>& list)
{
    return std::vector<AcDbObjectId>(list.asArrayPtr(), list.asArrayPtr() + list.length());
}

class CalParmSelect : public PreparerFloor {
protected:
    AcDbObjectId axisLine(const wchar_t* layer)
    {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(database->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
        if (!table->has(layer)) {
            auto* record = new AcDbLayerTableRecord;
            record->setName(layer);
            if (table->add(record) == Acad::eOk)
                record->close();
        }
        table->close();
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
        line->setLayer(layer);
        AcDbObjectId id;
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, database->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        space->appendAcDbEntity(id, line);
        line->close();
        space->close();
        return id;
    }
    // Two walls of one component along y 0 and 3000, listed first, second, first.
    AcArray<AcDbObjectId> twoWallsFirstMetTwice(AcDbObjectId& first, AcDbObjectId& second)
    {
        const int wall = component(302);
        first = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
        second = builder->addWall(wall, {0, 3000, 0}, {6000, 3000, 0}, 200);
        AcArray<AcDbObjectId> list;
        list.append(first);
        list.append(second);
        list.append(first);
        return list;
    }
    // The outline the run kept of the member is the one SLPubFun::GetBound reads now, vertex for
    // vertex.
    static void expectKeptAsBoundReads(const PreparerProbe& run, const AcDbObjectId& id)
    {
        AcDbPolyline expected;
        ASSERT_TRUE(SLPubFun::GetBound(id, expected));
        const AcDbPolyline& kept = *run.m_boundMap.at(id);
        EXPECT_EQ(kept.closed(), expected.closed());
        EXPECT_EQ(kept.elevation(), expected.elevation());
        ASSERT_EQ(kept.numVerts(), expected.numVerts());
        for (unsigned v = 0; v < kept.numVerts(); ++v) {
            AcGePoint2d a, b;
            double bulgeA = 0.0, bulgeB = 0.0, startA = 0.0, startB = 0.0, endA = 0.0, endB = 0.0;
            kept.getPointAt(v, a);
            expected.getPointAt(v, b);
            kept.getBulgeAt(v, bulgeA);
            expected.getBulgeAt(v, bulgeB);
            kept.getWidthsAt(v, startA, endA);
            expected.getWidthsAt(v, startB, endB);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_EQ(bulgeA, bulgeB);
            EXPECT_EQ(startA, startB);
            EXPECT_EQ(endA, endB);
        }
    }
    // The analysis of a preparer's first run: the number of outlines it stored.
    static std::size_t firstAnalysis(const AcArray<AcDbObjectId>& list)
    {
        PreparerProbe first;
        first.AnalyseTypeModify(list);
        return first.m_boundMap.size();
    }
};

TEST_F(CalParmSelect, WholeFloor_ListsByKindAndRunMode)
{
    const int wall = component(302);
    const int slabBar = component(1101);
    const AcDbObjectId w = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    const AcDbObjectId support = place<CKvAcLiangZZ>(component(1015), nullptr);
    const AcDbObjectId bar = place<CKvAcBanJin>(slabBar, nullptr);
    // A slab of a type outside both calculations is listed among the slabs all the same.
    const AcDbObjectId slab = areaMember<CKvAcBan>(component(9999), rect(0, 0, 4000, 3000));
    const AcDbObjectId outline = areaMember<CKvAcWQWBX>(component(302), rect(0, 0, 100, 100));
    const AcDbObjectIdArray grid = builder->addAxisGrid({0}, {0});
    ASSERT_EQ(grid.length(), 2);
    axisLine(L"KV_轴网AID");
    axisLine(L"0");

    PreparerProbe quantity;
    quantity.InitFromDb(floorId, database.get());
    EXPECT_THAT(ids(quantity.m_calIds), ElementsAre(w));
    EXPECT_THAT(ids(quantity.m_floorIds), ElementsAre(w));
    EXPECT_THAT(ids(quantity.m_banIds), ElementsAre(slab));
    EXPECT_THAT(ids(quantity.m_wqwbxIds), ElementsAre(outline));
    EXPECT_THAT(ids(quantity.m_axisLineIds), ElementsAre(grid[0], grid[1]));

    PreparerProbe rebar;
    rebar.SetCalMode(CProjectVar::RUNMODE_GJ);
    rebar.InitFromDb(floorId, database.get());
    EXPECT_THAT(ids(rebar.m_calIds), ElementsAre(w, support, bar));
    EXPECT_THAT(ids(rebar.m_banIds), ElementsAre(slab));
}

TEST_F(CalParmSelect, ByTypesAndByHandles_EveryTypedMemberIsAFloorMember)
{
    const int wall = component(302);
    const int column = component(201);
    const int slab = component(401);
    const AcDbObjectId w = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    const AcDbObjectId c = builder->addColumn(column, {0, 0, 0}, 500, 500);
    const AcDbObjectId s = areaMember<CKvAcBan>(slab, rect(0, 0, 4000, 3000));

    PreparerProbe byTypes;
    CUIntArray types;
    types.Add(201);
    types.Add(401);
    byTypes.InitFromDb(floorId, database.get(), types);
    EXPECT_THAT(ids(byTypes.m_calIds), ElementsAre(c, s));
    EXPECT_THAT(ids(byTypes.m_floorIds), ElementsAre(w, c, s));
    EXPECT_THAT(ids(byTypes.m_banIds), ElementsAre(s));

    PreparerProbe byHandles;
    KvArray<AcDbHandle> handles;
    handles.Add(s.handle());
    handles.Add(w.handle());
    byHandles.InitFromDb(floorId, database.get(), handles);
    EXPECT_THAT(ids(byHandles.m_calIds), ElementsAre(w, s));
    EXPECT_THAT(ids(byHandles.m_banIds), IsEmpty());
}

TEST_F(CalParmSelect, PreTreat_RemovedMembersReachTheLogOnly)
{
    const int wall = component(302);
    const int column = component(201);
    const AcDbObjectId w = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    // A column whose outline is a point.
    const AcDbObjectId point = place<CKvAcPole>(column, nullptr, [&](CKvAcPole& p) {
        p.SetPoly(*polyline(rect(0, 0, 0.1, 0.1), true));
    });
    PreparerProbe preparer;
    preparer.InitFromDb(floorId, database.get());
    ASSERT_THAT(ids(preparer.m_calIds), ElementsAre(w, point));
    CArray<CCalError*> errors;
    log.clear();
    preparer.PreTreat(floorId, database.get(), errors);
    EXPECT_THAT(ids(preparer.m_calIds), ElementsAre(w));
    EXPECT_THAT(ids(preparer.m_floorIds), ElementsAre(w));
    EXPECT_EQ(errors.GetSize(), 0);
    EXPECT_THAT(log, ElementsAre(::testing::StartsWith("KVERROR 1001: 预处理发现点构件，已移除出计算队列!,构件名称:C201,")));
}

TEST_F(CalParmSelect, AnalyseTypeModify_UnchangedOutlineLosesItsFlagsChangedOneKeepsThem)
{
    AcDbObjectId same, moved;
    // The wall met twice keeps its first outline.
    const AcArray<AcDbObjectId> list = twoWallsFirstMetTwice(same, moved);
    EXPECT_EQ(firstAnalysis(list), 2u);
    for (AcDbObjectId id : {same, moved})
        edit<CKvAcEntity>(id, [](CKvAcEntity& e) { e.AppendTypeModify(2 | 8 | 16); });
    edit<CKvAcWall>(moved, [](CKvAcWall& e) { e.SetBorder(CGeBorder({0, 3500, 0}, {6000, 3500, 0})); });
    PreparerProbe second;
    second.AnalyseTypeModify(list);
    EXPECT_EQ(second.m_typeModifyMap.at(same), 16);
    EXPECT_EQ(second.m_typeModifyMap.at(moved), 2 | 8 | 16);
    // The moved wall's new outline is stored: a third analysis finds it unchanged.
    PreparerProbe third;
    third.AnalyseTypeModify(list);
    EXPECT_EQ(third.m_typeModifyMap.at(moved), 16);
}

TEST_F(CalParmSelect, AnalyseTypeModify_MemberMetTwiceShowsItsFlagsAfterBothWritesKnownFlagsStay)
{
    AcDbObjectId moved, known;
    const AcArray<AcDbObjectId> list = twoWallsFirstMetTwice(moved, known);
    firstAnalysis(list);
    // The first visit stores the new outline, the second finds it unchanged and clears the flags.
    for (const bool preset : {false, true}) {
        SCOPED_TRACE(preset ? "flags known before" : "no flags known");
        for (AcDbObjectId id : {moved, known})
            edit<CKvAcEntity>(id, [](CKvAcEntity& e) { e.AppendTypeModify(2 | 8 | 16); });
        const double y = preset ? 1000 : 500;
        edit<CKvAcWall>(moved, [y](CKvAcWall& e) { e.SetBorder(CGeBorder({0, y, 0}, {6000, y, 0})); });
        PreparerProbe run;
        if (preset)
            run.m_typeModifyMap[known] = 99;
        run.AnalyseTypeModify(list);
        EXPECT_EQ(run.m_typeModifyMap.at(moved), 16);
        EXPECT_EQ(run.m_typeModifyMap.at(known), preset ? 99 : 16);
    }
}

// The outline kept of each member is the one SLPubFun::GetBound reads, vertex for vertex: walls
// straight and arced, a beam course with an arc piece, a column, a slab with an arc edge and a
// foundation.
TEST_F(CalParmSelect, AnalyseTypeModify_KeepsTheOutlineTheMembersBoundReadGives)
{
    AcArray<AcDbObjectId> list;
    list.append(builder->addWall(component(302), {0, 0, 0}, {6000, 0, 0}, 200));
    list.append(builder->addWall(component(302), {0, 3000, 0}, {6000, 3000, 0}, 240, 0.4));
    const AcDbObjectIdArray beams =
        builder->addBeam(component(101), {{{0, 6000, 0}, 0.0}, {{6000, 6000, 0}, -0.3}, {{9000, 9000, 0}}}, 300, 600);
    list.append(beams);
    list.append(builder->addColumn(component(201), {6000, 0, 0}, 500, 400));
    list.append(builder->addSlab(component(1001),
                                 {{{0, 0, 0}, 0.0}, {{6000, 0, 0}, 0.25}, {{6000, 6000, 0}, 0.0}, {{0, 6000, 0}, 0.0}}));
    list.append(builder->addFooting(component(501), {0, 0, 0}, 1200, 1000));
    PreparerProbe run;
    run.AnalyseTypeModify(list);
    ASSERT_EQ(run.m_boundMap.size(), static_cast<std::size_t>(list.length()));
    for (int i = 0; i < list.length(); ++i) {
        SCOPED_TRACE(i);
        expectKeptAsBoundReads(run, list[i]);
        EXPECT_EQ(run.m_typeModifyMap.count(list[i]), 1u);
    }
}

// After the pre-treatment, the outline kept of each member is still the one SLPubFun::GetBound
// reads when the type-modify pass comes: of members the pre-treatment read and left as they were,
// of a slab it tidied, of a column and a slab written between the two, of a wall and beams.
TEST_F(CalParmSelect, AnalyseTypeModify_AfterThePreTreatmentKeepsTheOutlineTheBoundReadGivesThen)
{
    const int columns = component(201);
    const AcDbObjectId wall = builder->addWall(component(302), {0, 0, 0}, {6000, 0, 0}, 200);
    builder->addBeam(component(101), {{{0, 6000, 0}, 0.0}, {{6000, 6000, 0}, -0.3}, {{9000, 9000, 0}}}, 300, 600);
    const AcDbObjectId kept = builder->addColumn(columns, {6000, 0, 0}, 500, 400);
    const AcDbObjectId moved = builder->addColumn(columns, {0, 6000, 0}, 500, 400);
    builder->addSlab(component(1001), {{{0, 0, 0}, 0.0}, {{6000, 0, 0}, 0.25}, {{6000, 6000, 0}, 0.0}, {{0, 6000, 0}, 0.0}});
    // Needless vertices on the first side: a slab of this type is tidied by the pre-treatment.
    const AcDbObjectId tidied = place<CKvAcBan>(component(702), nullptr, [&](CKvAcBan& ban) {
        ban.SetPoly(*polyline({{0, 0, 0}, {2000, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}}, true));
    });
    const AcDbObjectId reshaped = builder->addSlab(component(702), {{{0, 0, 0}}, {{3000, 0, 0}}, {{3000, 3000, 0}}});
    PreparerProbe run;
    run.InitFromDb(floorId, database.get());
    CArray<CCalError*> errors;
    run.PreTreat(floorId, database.get(), errors);
    ASSERT_EQ(errors.GetSize(), 0);
    {
        CKvAcPole* column = nullptr;
        ASSERT_EQ(acdbOpenObject(column, moved, AcDb::kForWrite), Acad::eOk);
        column->SetPoly(*polyline(rect(100, 6100, 300, 300), true));
        column->close();
        CKvAcBan* slab = nullptr;
        ASSERT_EQ(acdbOpenObject(slab, reshaped, AcDb::kForWrite), Acad::eOk);
        slab->SetPoly(*polyline({{0, 0, 0}, {2500, 0, 0}, {0, 2500, 0}}, true));
        slab->close();
    }
    run.AnalyseTypeModify(run.m_floorIds);
    ASSERT_EQ(run.m_boundMap.size(), static_cast<std::size_t>(run.m_floorIds.length()));
    for (const AcDbObjectId& id : {wall, kept, moved, tidied, reshaped})
        EXPECT_EQ(run.m_boundMap.count(id), 1u);
    for (int i = 0; i < run.m_floorIds.length(); ++i) {
        SCOPED_TRACE(i);
        expectKeptAsBoundReads(run, run.m_floorIds[i]);
    }
    EXPECT_EQ(run.m_boundMap.at(tidied)->numVerts(), 4u);
    EXPECT_EQ(run.m_boundMap.at(reshaped)->numVerts(), 3u);
}

} // namespace
