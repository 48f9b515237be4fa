// The rebar-side runs of the preparer: one parameter per member of the kind of its component,
// filled from its entity; segments and progress of the whole-floor run; the one-member run.
#include "PreparerFloor.h"

#include <cmath>
#include <optional>

#include "cad/AcDbPolyline.h"
#include "cad/AcGeMatrix3d.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/base/KvFormat.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/EntBG.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/AxisPosition.h"
#include "suite/project/CWorkSegInfo.h"

namespace {

using ::testing::ElementsAre;

// The fixture adds the rebar side to the floor of PreparerFloor. One helper groups a support line
// with its beams, the others turn the raw pointers a run hands out into owned maps or plain handle
// lists.
class CalParmGJ : public PreparerFloor {
protected:
    // Release is a static call, so the axis positions do not belong to the fixture object. They
    // are dropped before the base tears down, so that the grid of one test, three axes across in
    // one and two in another, does not reach the next.
    void TearDown() override
    {
        CAxisPosition::Release();
        PreparerFloor::TearDown();
    }
    // Adds a support line and ties it to the beams by one group; the group is the only link
    // between them that is made here. The beams are copied first, so the caller's list keeps its
    // length. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    AcDbObjectId support(const AcDbObjectIdArray& beams)
    {
        const AcDbObjectId id = builder->addMember(new CKvAcLiangZZ);
        AcDbObjectIdArray members = beams;
        members.append(id);
        AcDbObjectId group;
        EXPECT_EQ(GroupFun::createGroup(members, L"", group), Acad::eOk);
        return id;
    }
    // The parameters by handle; the caller's array is emptied and its parameters deleted.
    static std::map<AcDbHandle, std::unique_ptr<const CGJ_EntParm>> take(CArray<const CGJ_EntParm*>& parms)
    {
        std::map<AcDbHandle, std::unique_ptr<const CGJ_EntParm>> byHandle;
        // If two parameters had the same handle, reset would delete the earlier one and keep the
        // later, so the size of the map counts distinct members and not parameters.
        for (INT_PTR i = 0; i < parms.GetSize(); ++i)
            byHandle[parms[i]->m_handle].reset(parms[i]);
        // The map owns the objects from here on. Emptying the array leaves no pointers that would
        // dangle once the map goes, and lets the caller pass the same array to a further run.
        parms.RemoveAll();
        return byHandle;
    }
    // A rebar-side run over the members of one kind of component: no error, the parameters by
    // handle.
    std::map<AcDbHandle, std::unique_ptr<const CGJ_EntParm>> parmsOfKind(UINT comType)
    {
        CCalParmPreparer preparer;
        preparer.SetCalMode(CProjectVar::RUNMODE_GJ);
        CUIntArray types;
        // The single entry limits the run to members whose component has this type: the pit test
        // below places a mat and a slab too and still gets two parameters.
        types.Add(comType);
        CArray<const CGJ_EntParm*> parms;
        CArray<CCalError*> errors;
        preparer.GetCalParm_GJ(floorId, types, parms, errors);
        EXPECT_EQ(errors.GetSize(), 0);
        return take(parms);
    }
    // Keeps the order of the run, which the map of take loses. It reads through the pointers, so
    // it has to be called before take hands the parameters to a map that may die at once.
    static std::vector<AcDbHandle> handles(const CArray<const CGJ_EntParm*>& parms)
    {
        std::vector<AcDbHandle> out;
        for (INT_PTR i = 0; i < parms.GetSize(); ++i)
            out.push_back(parms[i]->m_handle);
        return out;
    }
};

// A floor that cannot be opened is told by the alert alone, with the floor's number in its text.
// No error record is made, so a caller that looks only at the two arrays sees an empty result.
TEST_F(CalParmGJ, FloorWithoutDrawing_OneAlertAndNothingElse)
{
    CCalParmPreparer preparer;
    CArray<const CGJ_EntParm*> parms;
    CArray<CCalError*> errors;
    preparer.GetCalParm_GJ(firstFloor, parms, errors);
    EXPECT_THAT(tessarel::cad::alerts(),
                ElementsAre(L"打开该层楼（" + std::to_wstring(firstFloor) + L"）对应的数据库失败!"));
    EXPECT_EQ(parms.GetSize(), 0);
    EXPECT_EQ(errors.GetSize(), 0);
}

TEST_F(CalParmGJ, WholeFloor_ParametersOfTheirKindsSegmentsAndOneProgressLine)
{
    builder->addAxisGrid({0, 6000}, {0, 6000});
    const int column = component(201);
    const int beamCom = component(101);
    const AcDbObjectId c = builder->addColumn(column, {0, 0, 0}, 500, 500);
    // Two points make one beam piece, so the three parameters expected below are the column, this
    // piece and the support line.
    const AcDbObjectIdArray beams = builder->addBeam(beamCom, {{{0, 3000, 0}}, {{6000, 3000, 0}}}, 300, 600);
    const AcDbObjectId zz = support(beams);

    CCalParmPreparer preparer;
    preparer.SetCalMode(CProjectVar::RUNMODE_GJ);
    // Even a null id with the origin as point counts as a selection: the floor has an axis grid,
    // yet the column's axis index stays at -1 below.
    preparer.SetSelEnt(AcDbObjectId(), AcGePoint3d());
    CArray<const CGJ_EntParm*> parms;
    CArray<CCalError*> errors;
    ::testing::internal::CaptureStderr();
    preparer.GetCalParm_GJ(floorId, parms, errors);
    // The capture ends right after the run and the whole text is compared, so a second progress
    // line, or one for each member, would fail the test.
    const std::string progress = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.GetSize(), 0);
    EXPECT_EQ(progress, "正在准备3层钢筋计算用数据......\n");

    auto byHandle = take(parms);
    // An ASSERT, because the lookups below use at, which throws for a handle that is not in the
    // map.
    ASSERT_EQ(byHandle.size(), 3u);
    const CGJ_EntParm* col = byHandle.at(c.handle()).get();
    EXPECT_TRUE(col->IsKindOf(CGJ_PoleParm::desc()));
    EXPECT_EQ(col->GetComId(), column);
    EXPECT_EQ(col->GetComtype(), 201);
    EXPECT_EQ(col->m_bound.GetBorderCount(), 4);
    EXPECT_EQ(col->m_nAxis1, -1) << "a selection skips the axis positions";

    const auto* line = dynamic_cast<const CGJ_LiangZZParm*>(byHandle.at(zz.handle()).get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetComtype(), 1015);
    // The support line was added without a component, hence the id -1, while its parameter still
    // reports a type.
    EXPECT_EQ(line->GetComId(), -1);
    EXPECT_EQ(line->m_nFloorId, floorId);
    const auto* beam = dynamic_cast<const CGJ_LiangParm*>(byHandle.at(beams[0].handle()).get());
    ASSERT_NE(beam, nullptr);
    // The beam finds its support through the group made by support; nothing was set on the beam
    // itself.
    EXPECT_EQ(beam->m_zzHandle, zz.handle());

    // Segments are assigned with a selection too: none here, so -1.
    CWorkSegInfo info;
    const CString text = KvFormat::ToCStr(KvFun::cad::Id2Handle(c));
    // The entry is looked up by component and handle text. This check shows that the run dealt
    // with the column at all; the -1 on the next line would not tell that by itself.
    EXPECT_EQ(info.HasAssignWorkSeg(column, text, 9999), 1);
    EXPECT_EQ(info.GetWorkSegInfo_GJ(column, text), -1);
}

// No selection is set here, unlike in the whole-floor test, so the axis positions are filled.
TEST_F(CalParmGJ, Positions_AreTheStoredOnesAndASupportCombinesItsBeams)
{
    builder->addAxisGrid({0, 6000, 12000}, {0, 6000});
    const int beamCom = component(101);
    // Three points give two pieces, from x 0 to 6000 and from 6000 to 12000, both at y 3000
    // between the two cross axes. The second piece therefore lies at 2-3/A-B.
    const AcDbObjectIdArray beams =
        builder->addBeam(beamCom, {{{0, 3000, 0}}, {{6000, 3000, 0}}, {{12000, 3000, 0}}}, 300, 600);
    const AcDbObjectId zz = support(beams);
    CCalParmPreparer preparer;
    preparer.SetCalMode(CProjectVar::RUNMODE_GJ);
    CArray<const CGJ_EntParm*> parms;
    CArray<CCalError*> errors;
    ::testing::internal::CaptureStderr();
    preparer.GetCalParm_GJ(floorId, parms, errors);
    ::testing::internal::GetCapturedStderr();
    auto byHandle = take(parms);
    EXPECT_EQ(byHandle.at(beams[1].handle())->m_strAxis, L"2-3/A-B");
    const CGJ_EntParm* line = byHandle.at(zz.handle()).get();
    EXPECT_EQ(line->m_strAxis, L"1-3/A-B");
    // The indices count from zero where the text counts from 1 and A. The support spans both
    // pieces, so 1-3 becomes 0 and 2, and A-B becomes 0 and 1.
    EXPECT_EQ((std::vector<int>{line->m_nAxis1, line->m_nAxis2, line->m_nAxis3, line->m_nAxis4}),
              (std::vector<int>{0, 2, 0, 1}));
}

TEST_F(CalParmGJ, CreateCalParm_PitsTakeTheirMatAndAMemberWithoutOutlineGivesNone)
{
    const int pitCom = component(510);
    const AcDbObjectId mat = builder->addMat(component(507), {{{-5000, -5000, 0}}, {{5000, -5000, 0}}, {{5000, 5000, 0}}, {{-5000, 5000, 0}}});
    // This pit lies inside the mat, which reaches from -5000 to 5000, and is attached to it. The
    // loose one starts at x 8000, beyond the mat, and has no attachment, so its mat handle must
    // stay null.
    const AcDbObjectId inMat = areaMember<CKvAcPitOfWell>(pitCom, rect(0, 0, 1000, 1000));
    edit<CKvAcEntity>(inMat, [&](CKvAcEntity& e) { e.SetAttach(mat); });
    const AcDbObjectId loose = areaMember<CKvAcPitOfWell>(pitCom, rect(8000, 0, 1000, 1000));
    // A slab with an empty polyline has no outline to make an area from.
    const AcDbObjectId bare = place<CKvAcBan>(component(401), nullptr, [](CKvAcBan& slab) {
        slab.SetPoly(AcDbPolyline());
    });

    auto byHandle = parmsOfKind(510);
    ASSERT_EQ(byHandle.size(), 2u);
    EXPECT_EQ(static_cast<const CGJ_PitOfWellParm*>(byHandle.at(inMat.handle()).get())->m_mtjcHandle, mat.handle());
    EXPECT_TRUE(static_cast<const CGJ_PitOfWellParm*>(byHandle.at(loose.handle()).get())->m_mtjcHandle.isNull());

    // The slab is asked for directly, since the run above takes type 510 alone. The answer for a
    // member without an outline is a null pointer, which callers have to check for.
    PreparerProbe probe;
    EXPECT_EQ(probe.CreateCalParm_GJ(floorId, bare), nullptr);
}

TEST_F(CalParmGJ, SupportBar_CarriesItsDrawnSegment)
{
    tessarel::suite::RebarSpec spec;
    spec.kind = tessarel::suite::RebarKind::kSupportBar;
    spec.comId = component(1105);
    spec.begin = AcGePoint3d(0, 0, 0);
    spec.end = AcGePoint3d(3000, 0, 0);
    spec.left = spec.right = 800;
    // The outline reaches 800 past both ends of the bar, from -800 to 3800. The parameter must
    // carry the segment from 0 to 3000, so a border taken from the outline's extent would show.
    spec.outline = {{{-800, -100, 0}}, {{3800, -100, 0}}, {{3800, 100, 0}}, {{-800, 100, 0}}};
    const AcDbObjectId bar = builder->addRebar(spec);
    auto byHandle = parmsOfKind(1105);
    ASSERT_EQ(byHandle.count(bar.handle()), 1u);
    const auto* p = dynamic_cast<const CGJ_ZZSteelParm*>(byHandle.at(bar.handle()).get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_border.GetPointBegin(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(p->m_border.GetPointEnd(), AcGePoint3d(3000, 0, 0));
}

// A member that gets no parameter does not stop the run: the wall beside it still gets its own,
// and the failure becomes one error record that names the member.
TEST_F(CalParmGJ, MemberWithoutAParameterKind_OneRecordWithItsNameAndInsertPoint)
{
    const int finish = component(701);
    const AcDbObjectId face = builder->addWall(finish, {1000, 2000, 0}, {3000, 2000, 0}, 20);
    const int wall = component(302);
    const AcDbObjectId w = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    CCalParmPreparer preparer;
    preparer.SetCalMode(CProjectVar::RUNMODE_GJ);
    CUIntArray types;
    types.Add(701);
    types.Add(302);
    CArray<const CGJ_EntParm*> parms;
    CArray<CCalError*> errors;
    // Cleared so that the match at the end can only come from this run and not from building the
    // floor.
    log.clear();
    preparer.GetCalParm_GJ(floorId, types, parms, errors);
    EXPECT_THAT(handles(parms), ElementsAre(w.handle()));
    take(parms);
    ASSERT_EQ(errors.GetSize(), 1);
    EXPECT_EQ(errors[0]->m_hdl, face.handle());
    EXPECT_EQ(errors[0]->m_iComId, finish);
    // The insert point is the middle of the wall's line: from (1000,2000) to (3000,2000) gives
    // (2000,2000,0).
    EXPECT_EQ(errors[0]->m_strMsg, L"BuildCalParm_GJ失败,构件名称:C701,插入点:(2000,2000,0)");
    EXPECT_THAT(log, ::testing::Contains(::testing::HasSubstr("BuildCalParm_GJ失败"))) << "written to the error log";
    // The error records belong to the caller, like the parameters, and have to be deleted here.
    deleteErrors(errors);
}

TEST_F(CalParmGJ, OneMember_ABeamBringsItsSupportAndAColumnDoesNot)
{
    const int beamCom = component(101);
    const int column = component(201);
    const AcDbObjectIdArray beams = builder->addBeam(beamCom, {{{0, 0, 0}}, {{6000, 0, 0}}}, 300, 600);
    const AcDbObjectId zz = support(beams);
    const AcDbObjectId c = builder->addColumn(column, {0, 0, 0}, 500, 500);
    CArray<CGeArea> areas;
    CGeArea area;
    // The area runs from -1000 to 7000 in x and from -1000 to 1000 in y, so the beam and the
    // column both lie within it.
    area.ResignFrom(*polyline(rect(-1000, -1000, 8000, 2000), true));
    areas.Add(area);

    CCalParmPreparer preparer;
    preparer.SetCalMode(CProjectVar::RUNMODE_GJ);
    CArray<const CGJ_EntParm*> parms;
    CArray<CCalError*> errors;
    preparer.GetOneCalParm_GJ(floorId, beamCom, beams[0], areas, parms, errors);
    std::vector<AcDbHandle> got = handles(parms);
    // The handles are copied out first, as the parameters die with the map that take returns. take
    // also empties the array, so the second call starts from nothing and its list holds the column
    // alone.
    take(parms);
    EXPECT_THAT(got, ElementsAre(beams[0].handle(), zz.handle()));
    preparer.GetOneCalParm_GJ(floorId, column, c, areas, parms, errors);
    got = handles(parms);
    take(parms);
    EXPECT_THAT(got, ElementsAre(c.handle()));
    EXPECT_EQ(errors.GetSize(), 0);
}

// A parameter's area is its member's outline as the member stands when the parameter is made, read
// as the old rule did (the member's own closed outline, else its operation's), border for border
// and bit for bit: after the type pass read the outlines, members are moved, recoloured, moved and
// moved back, or left; asked in the pass's order and in reverse; a copy of the preparer made after
// the pass serves the same after the original is gone.
TEST_F(CalParmGJ, CreateCalParm_AreaIsTheOutlineTheMemberHasWhenItIsMade)
{
    struct Member {
        const char* name;
        AcDbObjectId id;
    };
    std::vector<Member> members = {
        {"straight wall", builder->addWall(component(302), {0, 0, 0}, {6000, 0, 0}, 200)},
        {"arced wall", builder->addWall(component(302), {0, 3000, 0}, {6000, 3000, 0}, 240, 0.4)},
        {"column", builder->addColumn(component(201), {6000, 0, 0}, 500, 400)},
        {"footing", builder->addFooting(component(503), {0, 0, 0}, 1200, 1000)},
    };
    // Three points give two pieces, the first straight and the second arced by its bulge of -0.3,
    // so both kinds of beam outline are covered.
    const AcDbObjectIdArray beams =
        builder->addBeam(component(101), {{{0, 6000, 0}, 0.0}, {{6000, 6000, 0}, -0.3}, {{9000, 9000, 0}}}, 300, 600);
    for (int i = 0; i < beams.length(); ++i)
        members.push_back({"beam piece", beams[i]});
    AcArray<AcDbObjectId> list;
    for (const Member& m : members)
        list.append(m.id);

    // The member is closed again before anything else opens it: an object still open for write
    // cannot be opened for read by the preparer or by expectedArea. The lambda returns nothing,
    // which the ASSERT in it needs.
    auto write = [](AcDbObjectId id, const std::function<void(CKvAcEntity&)>& change) {
        CKvAcEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        change(*entity);
        entity->close();
    };
    auto move = [&](AcDbObjectId id, double dx, double dy) {
        write(id, [&](CKvAcEntity& e) { e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0))); });
    };
    struct Step {
        const char* name;
        std::function<void(AcDbObjectId)> change; // null: left as the pass read it
    };
    // The steps part a change of the member from a change of its outline. Recolouring touches the
    // member but not its shape; moving there and back may leave the last bits of a coordinate
    // different, which is why the result is held against the outline as it stands and not against
    // the first one.
    const std::vector<Step> steps = {
        {"left", nullptr},
        {"moved", [&](AcDbObjectId id) { move(id, 700, 250); }},
        {"recoloured", [&](AcDbObjectId id) { write(id, [](CKvAcEntity& e) { e.setColorIndex(3); }); }},
        {"moved and moved back", [&](AcDbObjectId id) {
             move(id, 700, 250);
             move(id, -700, -250);
         }},
        {"recoloured and moved", [&](AcDbObjectId id) {
             write(id, [](CKvAcEntity& e) { e.setColorIndex(5); });
             move(id, -300, 0);
         }},
    };
    // The old rule: the member's own closed outline, else its operation's.
    auto expectedArea = [](AcDbObjectId id) {
        AcDbPolyline outline;
        bool own = false;
        {
            CKvAcEntity* entity = nullptr;
            EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
            if (entity) {
                own = AcEntPubFun::GetClosedBoundOf(*entity, outline) != 0;
                entity->close();
            }
        }
        if (!own) {
            EXPECT_TRUE(SLPubFun::GetBound(id, outline));
        }
        CGeArea area;
        area.ResignFrom(outline);
        return area;
    };
    // EXPECT_EQ compares the numbers with no tolerance. The ASSERT on the count keeps the loop
    // within both areas; failing, it leaves this lambda only, and the next member is still
    // checked.
    auto expectSameArea = [](const CGeArea& expected, const CGeArea& got) {
        ASSERT_EQ(got.GetBorderCount(), expected.GetBorderCount());
        for (int b = 0; b < got.GetBorderCount(); ++b) {
            const CGeBorder e = expected.GetBorder(b), g = got.GetBorder(b);
            EXPECT_EQ(g.GetPointBegin().x, e.GetPointBegin().x) << b;
            EXPECT_EQ(g.GetPointBegin().y, e.GetPointBegin().y) << b;
            EXPECT_EQ(g.GetPointBegin().z, e.GetPointBegin().z) << b;
            EXPECT_EQ(g.GetPointEnd().x, e.GetPointEnd().x) << b;
            EXPECT_EQ(g.GetPointEnd().y, e.GetPointEnd().y) << b;
            EXPECT_EQ(g.GetPointEnd().z, e.GetPointEnd().z) << b;
            EXPECT_EQ(g.GetBulge(), e.GetBulge()) << b;
        }
    };
    // Twenty rounds: two ways to hold the preparer, two orders, five steps. The changes are not
    // undone and add up. One pass over the steps shifts each member by 700 - 300 = 400 in x and by
    // 250 in y, so after all four passes it stands 1600 and 1000 from its start.
    for (const bool copied : {false, true})
        for (const bool reversed : {false, true})
            for (const Step& step : steps) {
                // A new preparer for each round, so that its type pass reads the members where the
                // earlier rounds left them. The pass must come before the change, or there would
                // be no older outline to tell from the present one.
                auto original = std::make_unique<PreparerProbe>();
                original->AnalyseTypeModify(list);
                std::unique_ptr<PreparerProbe> copy;
                if (copied) {
                    copy = std::make_unique<PreparerProbe>(*original);
                    // The original is destroyed before the copy is used, so a copy that merely
                    // pointed into it would fail here.
                    original.reset();
                }
                PreparerProbe& run = copied ? *copy : *original;
                if (step.change)
                    for (const Member& m : members)
                        step.change(m.id);
                for (std::size_t i = 0; i < members.size(); ++i) {
                    // In reverse, the six members are taken from index 5 down to 0, while the list
                    // given to the pass keeps its order.
                    const Member& m = members[reversed ? members.size() - 1 - i : i];
                    SCOPED_TRACE(std::string(m.name) + ", " + step.name + (copied ? ", copied preparer" : "") +
                                 (reversed ? ", asked in reverse" : ""));
                    std::unique_ptr<CGJ_EntParm> parm(run.CreateCalParm_GJ(floorId, m.id));
                    ASSERT_TRUE(parm);
                    expectSameArea(expectedArea(m.id), parm->m_bound);
                }
            }
}

} // namespace

// A member's top, bottom, planes and readings in its parameter are what its readings as
// BGOpr::GetEntBG gives them make of them (the old rule, a second open of the member): members
// with top and bottom, a sloped beam, a slab and a mat with tilted tops, members with readings
// left at their defaults, a pit; before and after the elevation set-up.
TEST_F(CalParmGJ, CreateCalParm_ElevationsAreThoseOfTheMembersReadings)
{
    struct Member {
        const char* name;
        AcDbObjectId id;
    };
    std::vector<Member> members = {
        {"column", builder->addColumn(component(201, {{L"dibg", L"0"}, {L"dbg", L"cg"}}), {0, 0, 0}, 500, 500)},
        {"wall", builder->addWall(component(302, {{L"dibg", L"-500"}, {L"dbg", L"2800"}}), {0, 0, 0}, {6000, 0, 0}, 200)},
        {"footing", builder->addFooting(component(503), {6000, 6000, 0}, 1200, 1000)},
        {"slab", builder->addSlab(component(1001, {{L"hd", L"120"}}),
                                  {{{0, 0, 0}}, {{6000, 0, 0}}, {{6000, 6000, 0}}, {{0, 6000, 0}}})},
        {"tilted slab", builder->addSlab(component(1001, {{L"hd", L"150"}}),
                                         {{{6000, 0, 0}}, {{12000, 0, 0}}, {{12000, 6000, 0}}, {{6000, 6000, 0}}}, {},
                                         {0.0, {{6000, 0, 3000}, {12000, 0, 3600}, {12000, 6000, 3000}}})},
        {"mat", builder->addMat(component(507), {{{-5000, -5000, 0}}, {{5000, -5000, 0}}, {{5000, 5000, 0}}, {{-5000, 5000, 0}}})},
        {"column without readings", builder->addColumn(component(201), {9000, 0, 0}, 400, 400)},
    };
    const AcDbObjectIdArray beams = builder->addBeam(component(101, {{L"jm", L"300*600"}}),
                                                     {{{0, 6000, 0}, 0.0}, {{6000, 6000, 0}, -0.3}, {{9000, 9000, 0}}}, 300, 600);
    for (int i = 0; i < beams.length(); ++i)
        members.push_back({"beam piece", beams[i]});
    AcDbObjectIdArray ids;
    for (const Member& m : members)
        ids.append(m.id);

    // The old rule's elevations; false where the member's readings have neither kind.
    struct Elevations {
        double top = 0.0, bottom = 0.0;
        // An empty optional means that the readings gave no plane; the parameter must then still
        // have its default plane.
        std::optional<AcGePlane> topPlane, bottomPlane;
        AcGeDoubleArray tops, bottoms;
    };
    // Turns the normal only when its z is negative and keeps the point, so the plane stays the
    // same set of points: a normal of (0,0,-1) becomes (0,0,1).
    auto upward = [](const AcGePlane& plane) {
        return plane.normal().z < 0.0 ? AcGePlane(plane.pointOnPlane(), -plane.normal()) : plane;
    };
    auto oldRule = [&](AcDbObjectId id, Elevations& e) {
        boost::shared_ptr<CEntBG> bg = BGOpr::GetEntBG(id);
        if (!bg)
            return false;
        // Kind 1 is read as the bottoms and kind 2 as the tops. A call that succeeds with an empty
        // list counts as no reading.
        const bool hasBottom = bg->GetBG(1, 0, e.bottoms) && !e.bottoms.isEmpty();
        const bool hasTop = bg->GetBG(2, 0, e.tops) && !e.tops.isEmpty();
        if (!hasBottom && !hasTop)
            return false;
        // The planes are built from the readings first; only then are the top and bottom planes
        // asked for.
        bg->GenPlane();
        if (const AcGePlane* top = bg->GetDingPlane(0))
            e.topPlane = upward(*top);
        if (const AcGePlane* bottom = bg->GetDiPlane())
            e.bottomPlane = upward(*bottom);
        // Several readings come down to one number by the highest top and the lowest bottom: tops
        // of 3000, 3600 and 3000 would give 3600.
        if (hasTop)
            e.top = *std::max_element(e.tops.begin(), e.tops.end());
        if (hasBottom)
            e.bottom = *std::min_element(e.bottoms.begin(), e.bottoms.end());
        return true;
    };
    // Exactly equal: the same readings give the same numbers.
    auto coordinates = [](const AcGePlane& p) {
        // Plain numbers are compared because the equality of AcGe planes works within a tolerance,
        // which would hide small differences.
        return std::vector<double>{p.pointOnPlane().x, p.pointOnPlane().y, p.pointOnPlane().z,
                                   p.normal().x,       p.normal().y,       p.normal().z};
    };
    auto expectPlane = [&](const AcGePlane& got, const AcGePlane& expected) {
        EXPECT_EQ(coordinates(got), coordinates(expected));
    };
    // The loop skips members without a parameter or readings. This count keeps the test from
    // passing when it has skipped more of them than it should.
    int withReadings = 0;
    // The round without the set-up has to come first, as what setUp does to the members is not
    // taken back.
    for (const bool setUpFirst : {false, true}) {
        if (setUpFirst)
            setUp(ids);
        PreparerProbe preparer;
        preparer.AnalyseTypeModify(ids);
        for (const Member& m : members) {
            SCOPED_TRACE(std::string(m.name) + (setUpFirst ? ", after the set-up" : ""));
            Elevations expected;
            const bool has = oldRule(m.id, expected);
            std::unique_ptr<CGJ_EntParm> parm(preparer.CreateCalParm_GJ(floorId, m.id));
            // A slab's parameter is made by its own initialiser, not here.
            if (!parm || !has)
                continue;
            ++withReadings;
            // A parameter that nothing has filled, as the source of the defaults. Where a kind of
            // reading is missing, the parameter must keep this value and not the 0.0 that
            // Elevations starts with.
            const CGJ_EntParm fresh;
            EXPECT_EQ(parm->m_dBGUp, expected.tops.isEmpty() ? fresh.m_dBGUp : expected.top);
            EXPECT_EQ(parm->m_dBGDown, expected.bottoms.isEmpty() ? fresh.m_dBGDown : expected.bottom);
            expectPlane(parm->m_dingPlane, expected.topPlane.value_or(fresh.m_dingPlane));
            expectPlane(parm->m_diPlane, expected.bottomPlane.value_or(fresh.m_diPlane));
            AcGeDoubleArray tops, bottoms;
            // Each member that gets here must have tops, while bottoms may be missing if the
            // member's own readings have none.
            EXPECT_EQ(parm->GetBGData().GetBG(2, 0, tops), 1);
            EXPECT_EQ(parm->GetBGData().GetBG(1, 0, bottoms) != 0, !expected.bottoms.isEmpty());
            EXPECT_EQ(std::vector<double>(tops.begin(), tops.end()),
                      std::vector<double>(expected.tops.begin(), expected.tops.end()));
            EXPECT_EQ(std::vector<double>(bottoms.begin(), bottoms.end()),
                      std::vector<double>(expected.bottoms.begin(), expected.bottoms.end()));
            const AcGePlane* keptTop = parm->GetBGData().GetDingPlane(0);
            EXPECT_EQ(keptTop != nullptr, expected.topPlane.has_value());
            if (keptTop && expected.topPlane) {
                // The readings are kept as read, before the plane is turned upward.
                EXPECT_EQ(std::abs(keptTop->normal().z), std::abs(expected.topPlane->normal().z));
            }
        }
    }
    // Every member but the two slabs, in both rounds.
    EXPECT_EQ(withReadings, 2 * static_cast<int>(members.size() - 2));
}
