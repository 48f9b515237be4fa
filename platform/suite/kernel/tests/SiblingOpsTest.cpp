// The sibling modules' operations as the rebar module relies on them: every key answers, each
// operation claims exactly its entity classes, gives component id and type through the entity's
// component, outlines members with their long sides as vertices 0-1 and 2-3, and refreshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "../src/SiblingOpsOperation.h"
#include "FilerTestSupport.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbPolyline.h"
#include "cad/AdsRb.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/PropVariants.h"
#include "suite/kernel/RegisterForCmd.h"
#include "suite/kernel/RegistOpClaims.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SiblingOps.h"
#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

namespace {

using R = CRegistOpSingle;

// Gives each test a project on disk with one floor and two components, a drawing database, and the
// sibling operations registered. The registry and the open project are shared state outside the
// fixture, so TearDown has to take both back for the next test to start from the same point.
class SiblingOps : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running at the same time from deleting each
    // other's directories.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tessarel-sibling-ops-" + std::to_string(::getpid()));
    AcDbDatabase db;
    int beamCom = 0;
    int wallCom = 0;

    // The entity classes are registered before anything draws them, and a directory left behind by
    // an earlier run is removed before the project is created in it. The component ids come from
    // the project, so tests must use beamCom and wallCom and not assume numbers.
    void SetUp() override
    {
        tessarel::suite::registerEntityClasses();
        std::filesystem::remove_all(dir);
        auto& project = tessarel::suite::createProject(dir);
        const int floor = project.addFloor({0, L"第1层", 1, 3000, 0, 1, 1, L"F1.dwg"});
        beamCom = project.addComponent({0, 101, floor, L"KL1", L""});
        wallCom = project.addComponent({0, 302, floor, L"Q1", L""});
        tessarel::suite::registerSiblingOperations();
    }
    // The operations go first and the project is closed before its directory is removed, so the
    // files are no longer in use by an open project when they are deleted.
    void TearDown() override
    {
        tessarel::suite::unregisterSiblingOperations();
        tessarel::suite::closeProject();
        std::filesystem::remove_all(dir);
    }

    AcDbObjectId append(AcDbEntity* entity) { return filertest::appendChecked(db, entity); }

    // Draws a member of class T from (0,0) to (6000,0), 300 wide, and hands it to the database.
    // The bulge bends its axis into an arc, 0 keeping it straight. A comId of -1 means that
    // SetComId is not called, which gives the tests a member without a component.
    template <class T>
    AcDbObjectId appendLineMember(double bulge, int comId = -1)
    {
        auto* member = new T;
        member->SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), bulge));
        member->SetWidth(300);
        if (comId != -1)
            member->SetComId(comId);
        return append(member);
    }

    // Looks the key up in the registry. A fatal assertion cannot be used in a function that
    // returns a value, so a missing key is reported as a failure and null comes back; a caller
    // that goes on to use the pointer relies on the key being registered.
    static CGjOp* opOf(int key)
    {
        CGjOp* op = nullptr;
        EXPECT_EQ(R::GetMe(key, op), 1) << "key " << key;
        return op;
    }
};

TEST_F(SiblingOps, EachKey_ClaimsExactlyItsEntityClasses)
{
    const std::map<int, std::vector<AcRxClass*>> claims = {
        {R::EOp_Qiang, {CKvAcWall::desc(), CKvAcMKQ::desc()}},
        {R::EOp_Zhu, {CKvAcPole::desc()}},
        {R::EOp_JiChu, {CKvAcDuJi::desc(), CKvAcTiaoJi::desc(), CKvAcPitOfWell::desc()}},
        {R::EOp_ZZ3, {CKvAcJiChuLine::desc()}},
        {R::EOp_FaBan, {CKvAcMtjc::desc()}},
        {R::EOp_Dwh12, {CKvAcDoor::desc()}},
        {R::EOp_Dwh13, {CKvAcWindow::desc()}},
        {R::EOp_Dwh14, {CKvAcQiangHole::desc()}},
        {R::EOp_Dwh15, {CKvAcPc::desc()}},
        {R::EOp_Dwh16, {CKvAcPc_Diff::desc()}},
        {R::EOp_XBanTwin, {}},
        {R::EOp_Ban, {CKvAcBan::desc()}},
        {R::EOp_Liang, {CKvAcLiang::desc()}},
        {R::EOp_QL, {CKvAcQuanLiang::desc()}},
        {R::EOp_LianLiang, {CKvAcLianLiang::desc()}},
        {R::EOp_AnLiang, {CKvAcAnLiang::desc()}},
        {R::EOp_HeXinQu, {CKvAcHeXinQu::desc()}},
        {R::EOp_QTJJ, {CKvAcQTJJ::desc()}},
        {R::EOp_ZZ80, {CKvAcJiChuDot::desc()}},
    };
    // Every claimed class, and classes no sibling claims (the module's own and finishes).
    std::vector<AcRxClass*> classes = {CKvAcLiangZZ::desc(), CKvAcBanJin::desc(), CKvAcDiaoJin::desc(),
                                       CKvAcWallDerocate::desc(), CKvAcBanHole::desc(), CKvAcSGD::desc()};
    // The claimed classes are added behind the unclaimed ones, and one entity is drawn per entry.
    // That keeps classes[i] and ids[i] in step, which the loop over all pairs below depends on.
    for (const auto& [key, claimed] : claims)
        classes.insert(classes.end(), claimed.begin(), claimed.end());
    std::vector<AcDbObjectId> ids;
    for (AcRxClass* cls : classes)
        ids.push_back(append(static_cast<AcDbEntity*>(cls->constructor()())));

    for (const auto& [key, claimed] : claims) {
        CGjOp* op = opOf(key);
        ASSERT_NE(op, nullptr);
        // The class it answers holds every class it claims, and is the one class where it has one.
        const AcRxClass* within = op->GetMyEntClass();
        // An operation without any class answers null and the others must not. Where several
        // classes are claimed the answer can be a common base, so the check is isDerivedFrom;
        // equality is asked for a single class alone.
        EXPECT_EQ(within == nullptr, claimed.empty()) << "key " << key;
        for (const AcRxClass* cls : claimed)
            EXPECT_TRUE(within && cls->isDerivedFrom(within)) << "key " << key;
        if (claimed.size() == 1) {
            EXPECT_EQ(within, claimed.front()) << "key " << key;
        }
        for (size_t i = 0; i < classes.size(); ++i) {
            const bool mine = std::find(claimed.begin(), claimed.end(), classes[i]) != claimed.end();
            EXPECT_EQ(op->IsMyEnt(ids[i]), mine ? 1 : 0) << "key " << key << ", class "
                                                         << tessarel::toUtf8(classes[i]->name());
        }
    }
}

// A sibling key's list is what its IsMyEnt claims, in drawing order, as made and after
// entities of each claimed class are erased, added and restored.
TEST_F(SiblingOps, GetObjsOfKey_ListsWhatIsMyEntClaims_ThroughChanges)
{
    std::map<int, std::vector<const AcRxClass*>> claimed;
    // Tries a whole range of keys instead of a fixed list, so a sibling registered under another
    // key in the range is picked up too. The two casts also leave out operations that are not
    // siblings, as those have no Classes() to draw from.
    for (int key = -40; key <= 200; ++key) {
        CGjOp* op = nullptr;
        if (R::GetMe(key, op) != 1 || !op)
            continue;
        if (const auto* sibling = dynamic_cast<const tessarel::suite::kernel::CSiblingOp*>(op))
            claimed[key] = sibling->Classes();
        else if (const auto* slab = dynamic_cast<const tessarel::suite::kernel::CSiblingSlabOp*>(op))
            claimed[key] = slab->Classes();
    }
    // Without this a registry that answered few or no keys would let the loops below pass with
    // hardly anything compared.
    ASSERT_GT(claimed.size(), 10u);
    std::vector<const AcRxClass*> classes = {CKvAcLiangZZ::desc(), CKvAcBanJin::desc(), CKvAcSGD::desc()};
    for (const auto& [key, of] : claimed)
        classes.insert(classes.end(), of.begin(), of.end());
    std::vector<AcDbObjectId> ids;
    // Each call draws a further entity of every class and appends its id, so ids stays in drawing
    // order across the batches. The expected lists are built by walking it and inherit that order.
    auto drawEach = [&] {
        for (const AcRxClass* cls : classes)
            ids.push_back(append(static_cast<AcDbEntity*>(cls->constructor()())));
    };
    // Changes entries from, from + 2, from + 4 and so on. The last argument of the open lets it
    // reach erased objects, without which they could not be restored. The restoring step runs over
    // the second batch as well, whose entities were not erased, so it leaves everything present.
    auto setErased = [&](std::size_t from, bool erasing) {
        for (std::size_t i = from; i < ids.size(); i += 2) {
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, ids[i], AcDb::kForWrite, true));
            entity->erase(erasing);
            entity->close();
        }
    };
    // The steps build on one another in the same database and must run in this order: the second
    // batch is drawn while half of the first is erased, and the restore then brings entities back
    // that are older than the newest ones.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"as drawn", drawEach},
        {"every other erased", [&] { setErased(0, true); }},
        {"more drawn", drawEach},
        {"the erased restored", [&] { setErased(0, false); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        for (const auto& [key, of] : claimed) {
            CGjOp* op = opOf(key);
            AcDbObjectIdArray expected, listed;
            // Erased ids are asked about as well, so the list is held to whatever IsMyEnt says of
            // them and not to a separate notion of what is present.
            for (const AcDbObjectId& id : ids)
                if (op->IsMyEnt(id))
                    expected.append(id);
            SLPubFun::GetObjsOfKey(&db, key, listed);
            EXPECT_EQ(listed, expected) << name << ", key " << key;
        }
    }
}

TEST_F(SiblingOps, GetComIdAndType_ComeFromTheEntitysComponent)
{
    const AcDbObjectId beam = appendLineMember<CKvAcLiang>(0.0, beamCom);
    const AcDbObjectId wall = appendLineMember<CKvAcWall>(0.0, wallCom);
    const AcDbObjectId bare = appendLineMember<CKvAcLiang>(0.0);
    // The entity carries a component id, but the project has no component 99999. It differs from
    // bare, which has no id at all, and both must leave the type unanswered.
    const AcDbObjectId unknown = appendLineMember<CKvAcLiang>(0.0, 99999);

    int comId = 0;
    int type = 0;
    EXPECT_EQ(opOf(R::EOp_Liang)->GetComId(beam, comId), 1);
    EXPECT_EQ(comId, beamCom);
    EXPECT_EQ(opOf(R::EOp_Liang)->GetComType(beam, type), 1);
    EXPECT_EQ(type, 101);
    EXPECT_EQ(opOf(R::EOp_Qiang)->GetComType(wall, type), 1);
    EXPECT_EQ(type, 302);

    // The 7s are markers: after three calls that answer 0 they must still be there, which shows
    // that a failed query does not write to its output argument.
    comId = 7;
    type = 7;
    EXPECT_EQ(opOf(R::EOp_Liang)->GetComId(bare, comId), 0);
    EXPECT_EQ(opOf(R::EOp_Liang)->GetComType(bare, type), 0);
    EXPECT_EQ(opOf(R::EOp_Liang)->GetComType(unknown, type), 0);
    EXPECT_EQ(comId, 7);
    EXPECT_EQ(type, 7);

    // A beam is given the wall's component on purpose. Its type then reads 302 although its class
    // is still the beam class and the beam operation is the one asked, so the type is taken from
    // the component.
    EXPECT_EQ(opOf(R::EOp_Liang)->SetComId(bare, wallCom), 1);
    EXPECT_EQ(opOf(R::EOp_Liang)->GetComType(bare, type), 1);
    EXPECT_EQ(type, 302);
}

// The lookup starts from the component alone, with no entity drawn: type 101 leads to the beam
// operation and 302 to the wall one.
TEST_F(SiblingOps, GetMeByComId_FindsTheSiblingOfTheComponentsType)
{
    CGjOp* op = nullptr;
    ASSERT_EQ(R::GetMeByComId(beamCom, op), 1);
    EXPECT_EQ(op, opOf(R::EOp_Liang));
    ASSERT_EQ(R::GetMeByComId(wallCom, op), 1);
    EXPECT_EQ(op, opOf(R::EOp_Qiang));
}

// Selects the class to draw. It is kept apart from the key because the key is a run-time number,
// while appendLineMember needs its class as a template argument, which the switch below supplies.
enum class Band { kBeam, kWall, kCoupling, kFoundation };
struct LongSideCase {
    int key;
    Band band;
    double bulge;
};

TEST_F(SiblingOps, GetBoundary_VerticesZeroOneAndTwoThreeAreTheLongSides)
{
    // Beams, walls, coupling beams and the axis foundations of key 3.
    for (const LongSideCase& c : {LongSideCase{R::EOp_Liang, Band::kBeam, 0.0},
                                  LongSideCase{R::EOp_Qiang, Band::kWall, 0.0},
                                  LongSideCase{R::EOp_Liang, Band::kBeam, 0.25},
                                  LongSideCase{R::EOp_Qiang, Band::kWall, -0.25},
                                  LongSideCase{R::EOp_LianLiang, Band::kCoupling, 0.0},
                                  LongSideCase{R::EOp_LianLiang, Band::kCoupling, 0.25},
                                  LongSideCase{R::EOp_ZZ3, Band::kFoundation, 0.0}}) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " bulge " + std::to_string(c.bulge));
        AcDbObjectId id;
        switch (c.band) {
        case Band::kBeam: id = appendLineMember<CKvAcLiang>(c.bulge); break;
        case Band::kWall: id = appendLineMember<CKvAcWall>(c.bulge); break;
        case Band::kCoupling: id = appendLineMember<CKvAcLianLiang>(c.bulge); break;
        case Band::kFoundation: id = appendLineMember<CKvAcJiChuLine>(c.bulge); break;
        }
        AcGePoint3dArray pts;
        AcGeDoubleArray bulges;
        ASSERT_NE(opOf(c.key)->GetBoundary(id, pts, bulges), 0);
        ASSERT_EQ(pts.length(), 4);
        // Both long sides run the member's length (their chords, for an arc member) at the two
        // faces, 300 apart; the arcs sit on vertices 0 and 2, the ends are straight.
        const double chord = c.bulge == 0.0 ? 6000.0 : 0.0;
        // Lengths are compared for straight members alone. At bulge 0.25 a chord of 6000 has the
        // radius 6000 * 1.0625 / (4 * 0.25) = 6375, so a face offset by 150 has a chord of about
        // 6141 or 5859, not 6000.
        if (chord > 0.0) {
            EXPECT_NEAR(pts[0].distanceTo(pts[1]), 6000.0, 1e-6);
            EXPECT_NEAR(pts[2].distanceTo(pts[3]), 6000.0, 1e-6);
        }
        EXPECT_NEAR(pts[1].distanceTo(pts[2]), 300.0, 1e-6);
        EXPECT_NEAR(pts[3].distanceTo(pts[0]), 300.0, 1e-6);
        EXPECT_NEAR(bulges[0], c.bulge, 1e-9);
        // The outline goes round the member, so the second long side is run in the opposite
        // direction to the first. The same bend passed backwards has the opposite sign: 0.25 at
        // vertex 0 becomes -0.25 at vertex 2.
        EXPECT_NEAR(bulges[2], -c.bulge, 1e-9);
        EXPECT_EQ(bulges[1], 0.0);
        EXPECT_EQ(bulges[3], 0.0);

        AcDbPolyline poly;
        // The polyline overload must describe the same four corners. The outline is closed by its
        // flag and not by repeating the first vertex, hence 4 and not 5.
        ASSERT_EQ(opOf(c.key)->GetBoundary(id, poly), 1);
        EXPECT_EQ(poly.numVerts(), 4u);
        EXPECT_TRUE(poly.isClosed());
    }
}

TEST_F(SiblingOps, GetBoundary_WithoutOutlineOrObjectAnswersZeroAndLeavesTheArraysAlone)
{
    // SetWidth is left out, so the wall has an axis but no area to outline.
    auto* widthless = new CKvAcWall;
    widthless->SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
    const AcDbObjectId noOutline = append(widthless);

    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    // The arrays start with one entry each, so clearing them or appending to them before giving up
    // would be noticed after the two failed calls.
    pts.append(AcGePoint3d(1, 2, 3));
    bulges.append(0.5);
    EXPECT_EQ(opOf(R::EOp_Qiang)->GetBoundary(noOutline, pts, bulges), 0);
    EXPECT_EQ(opOf(R::EOp_Qiang)->GetBoundary(AcDbObjectId(), pts, bulges), 0);
    ASSERT_EQ(pts.length(), 1);
    EXPECT_EQ(pts[0], AcGePoint3d(1, 2, 3));
    ASSERT_EQ(bulges.length(), 1);
}

TEST_F(SiblingOps, UpDateFromDb_RefreshesEveryIdInTurn)
{
    const AcDbObjectId first = appendLineMember<CKvAcLiang>(0.0);
    const AcDbObjectId second = appendLineMember<CKvAcLiang>(0.0);
    AcDbObjectIdArray ids;
    ids.append(first);
    // The null id sits between two good ones. The call answers 0 because of it, yet the beam
    // behind it must be refreshed all the same, so the loop may not stop at the first failure.
    ids.append(AcDbObjectId());
    ids.append(second);

    EXPECT_EQ(opOf(R::EOp_Liang)->UpDateFromDb(ids, 3), 0); // the null id is not refreshed
    for (AcDbObjectId id : {first, second}) {
        CKvAcLiang* beam = nullptr;
        ASSERT_EQ(acdbOpenObject(beam, id, AcDb::kForRead), Acad::eOk);
        // Exactly 1 also rules out a beam being refreshed twice in the one call.
        EXPECT_EQ(beam->GetInvalidateCount(), 1);
        beam->close();
    }
}

TEST_F(SiblingOps, GetVariant_OpeningsAnswerTheirCentreOutline_OthersNothing)
{
    // The door gets a bulge so that the centre line has an arc to carry. A straight one would read
    // 0, the same as a bulge that was lost.
    const AcDbObjectId door = appendLineMember<CKvAcDoor>(0.25);
    const AcDbObjectId wall = appendLineMember<CKvAcWall>(0.0);
    CPropVariants props;
    ASSERT_EQ(opOf(R::EOp_Dwh12)->GetVariant(door, L"centPly", props), 1);
    CPropVariant value;
    ASSERT_EQ(props.GetValue(L"centPly", value), 1);
    const AcDbPolyline* centre = value.GetAsPolylineRef();
    ASSERT_NE(centre, nullptr);
    // The centre line is open, from one end of the border to the other. A polyline keeps a
    // segment's bulge at the vertex where the segment starts, so it is read at 0 and the far end
    // at 1.
    ASSERT_EQ(centre->numVerts(), 2u);
    AcGePoint3d pt;
    double bulge = 0.0;
    centre->getPointAt(1, pt);
    centre->getBulgeAt(0, bulge);
    EXPECT_EQ(pt, AcGePoint3d(6000, 0, 0));
    EXPECT_DOUBLE_EQ(bulge, 0.25);
    EXPECT_FALSE(centre->isClosed());

    // One set serves all three refused calls, so the GetValue after them shows that none of them
    // stored anything: neither the unknown name, nor the wall put to the door operation, nor the
    // wall operation itself.
    CPropVariants none;
    EXPECT_EQ(opOf(R::EOp_Dwh12)->GetVariant(door, L"other", none), 0);
    EXPECT_EQ(opOf(R::EOp_Dwh12)->GetVariant(wall, L"centPly", none), 0) << "not its opening";
    EXPECT_EQ(opOf(R::EOp_Qiang)->GetVariant(wall, L"centPly", none), 0);
    EXPECT_EQ(none.GetValue(L"centPly", value), 0);
    EXPECT_EQ(CPropVariant().GetAsPolylineRef(), nullptr);
}

TEST_F(SiblingOps, GetSelFilter_SelectsTheClaimedTypeNamesOnly)
{
    resbuf* filter = nullptr;
    ASSERT_EQ(opOf(R::EOp_Qiang)->GetSelFilter(filter), 1);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->restype, 0); // the entity type name group
    // Both claimed types share a single string, separated by a comma, in the order in which the
    // operation claims them. That is why the filter is one node long and has no next one.
    EXPECT_EQ(std::wstring(filter->resval.rstring),
              std::wstring(CKvAcWall::desc()->dxfName()) + L"," + CKvAcMKQ::desc()->dxfName());
    EXPECT_EQ(filter->rbnext, nullptr);
    // The filter was allocated for the caller, who has to release it.
    acutRelRb(filter);

    for (int key : {R::EOp_XBanTwin}) {
        resbuf* none = nullptr;
        // An operation that claims no class has no names to filter by. It answers 0 and leaves the
        // pointer null, so there is nothing to release.
        EXPECT_EQ(opOf(key)->GetSelFilter(none), 0);
        EXPECT_EQ(none, nullptr);
    }
}

TEST_F(SiblingOps, Registration_IsOnceAndUnregisterTakesEveryKeyAway)
{
    CGjOp* beams = opOf(R::EOp_Liang);
    EXPECT_TRUE(CRegisterForCmd::IsRegistForDeleteCmd(beams));
    // Registering a second time must keep the operations already there, since callers may hold
    // pointers such as beams.
    tessarel::suite::registerSiblingOperations();
    EXPECT_EQ(opOf(R::EOp_Liang), beams);

    tessarel::suite::unregisterSiblingOperations();
    CGjOp* op = nullptr;
    for (int key : {R::EOp_Qiang, R::EOp_Liang, R::EOp_QTJJ, R::EOp_ZZ80})
        EXPECT_EQ(R::GetMe(key, op), 0) << "key " << key;
    // A second unregister in a row has to be harmless and must not stop a later registration. The
    // fixture counts on this too, because some tests end with the siblings already taken out
    // before TearDown unregisters them.
    tessarel::suite::unregisterSiblingOperations();
    tessarel::suite::registerSiblingOperations();
    EXPECT_EQ(R::GetMe(R::EOp_Liang, op), 1);
}

// An operation of the module's own: it claims no object, the odd handles, or every object.
class HandleOp : public CGjOp {
public:
    enum Claims { kNone, kOdd, kAll };
    explicit HandleOp(Claims claims) : m_claims(claims) {}
    // The callback runs before anything else, even for a null id or an operation that claims
    // nothing, so a test can change the registry or the drawing in the middle of a question. With
    // kOdd, handle 27 is claimed and 28 is not.
    int IsMyEnt(AcDbObjectId id) override
    {
        if (onAsked)
            onAsked();
        if (id.isNull() || m_claims == kNone)
            return 0;
        return m_claims == kAll || id.handle().value() % 2 == 1 ? 1 : 0;
    }
    int IsMyComType(int) override { return 0; }
    int GetSelFilter(resbuf*&) override { return 0; }
    std::function<void()> onAsked;

private:
    Claims m_claims;
};

// The first operation in registration order whose IsMyEnt claims the object, asked by place.
CGjOp* firstClaiming(AcDbObjectId id)
{
    for (int i = 0;; ++i) {
        // The list is fetched again for every place, so an operation registered by the one just
        // asked is met later in the same walk. With a list taken once up front it would be missed.
        // The walk ends when i reaches the current length.
        AcArray<CGjOp*> ops;
        R::GetAllOps(ops);
        if (i >= ops.length())
            return nullptr;
        if (ops[i] && ops[i]->IsMyEnt(id))
            return ops[i];
    }
}

TEST_F(SiblingOps, GetMeByEnt_IsTheFirstOperationWhoseIsMyEntClaims_ThroughRegistryChanges)
{
    std::vector<AcDbObjectId> ids = {AcDbObjectId()};
    for (AcRxClass* cls : {CKvAcWall::desc(), CKvAcPole::desc(), CKvAcLiang::desc(), CKvAcBan::desc(),
                           CKvAcMtjc::desc(), CKvAcDoor::desc(), CKvAcLiangZZ::desc(), CKvAcJiChuDot::desc(),
                           CKvAcLianLiang::desc(), CKvAcDiaoJin::desc()})
        for (int copy = 0; copy < 2; ++copy)
            ids.push_back(append(static_cast<AcDbEntity*>(cls->constructor()())));
    // Place 0 is the null id and the classes follow in pairs: walls at 1 and 2, poles at 3 and 4,
    // beams at 5 and 6. One pole and one beam are erased while the other of each pair stays, so
    // both states of a class are asked about.
    for (const std::size_t erased : {std::size_t{3}, std::size_t{6}}) {
        AcDbObject* object = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(object, ids[erased], AcDb::kForWrite));
        object->erase();
        object->close();
    }
    HandleOp odd(HandleOp::kOdd), all(HandleOp::kAll), registering(HandleOp::kNone);
    constexpr int kOdd = 9101, kAll = 9102, kRegistering = 9103, kLate = 9104;
    // Compares GetMeByEnt with the plain walk for every id, in the return value and in the
    // operation found. Where the walk finds nothing, op itself is not looked at.
    auto answersAsTheWalk = [&](const char* step) {
        for (const AcDbObjectId id : ids) {
            CGjOp* walked = firstClaiming(id);
            CGjOp* op = nullptr;
            EXPECT_EQ(R::GetMeByEnt(id, op), walked ? 1 : 0) << step << ", handle " << id.handle().value();
            if (walked) {
                EXPECT_EQ(op, walked) << step << ", handle " << id.handle().value();
            }
        }
    };
    answersAsTheWalk("siblings only");
    // Operations of the module's own before and after the siblings.
    tessarel::suite::unregisterSiblingOperations();
    // Registered while the siblings are out, odd comes first in the order and takes objects with
    // odd handles away from their siblings. The operation all, added last, gets what remains apart
    // from the null id.
    R::RegistMe(kOdd, &odd);
    tessarel::suite::registerSiblingOperations();
    R::RegistMe(kAll, &all);
    answersAsTheWalk("own operations around the siblings");
    // A sibling replaced by an operation of the module's own under its key, then put back.
    CGjOp* beams = opOf(R::EOp_Liang);
    // odd now stands under two keys, its own and the beams'. A lookup that remembers its answers
    // by class has to drop the beam entry here, because this operation decides by handle.
    R::RegistMe(R::EOp_Liang, &odd);
    answersAsTheWalk("beam key taken over");
    R::RegistMe(R::EOp_Liang, beams);
    R::UnRegistMe(kOdd, &odd);
    answersAsTheWalk("beam key back, odd operation gone");
    // An operation that, asked, registers another after it, which the same question then meets.
    tessarel::suite::unregisterSiblingOperations();
    R::UnRegistMe(kAll, &all);
    registering.onAsked = [&] {
        registering.onAsked = nullptr;
        R::RegistMe(kLate, &all);
    };
    // Goes in ahead of the siblings, so it is asked before them, and what it registers while being
    // asked lands behind them in the order.
    R::RegistMe(kRegistering, &registering);
    tessarel::suite::registerSiblingOperations();
    // A drop bar no sibling claims: the operation registered meanwhile takes it.
    CGjOp* op = nullptr;
    EXPECT_EQ(R::GetMeByEnt(ids.back(), op), 1);
    EXPECT_EQ(op, &all);
    R::UnRegistMe(kLate, &all);
    // This callback registers the same operation under the same key whenever it is asked, so the
    // registry is written to during every question of the comparison.
    registering.onAsked = [&] { R::RegistMe(kLate, &all); };
    answersAsTheWalk("registering while asked");
    // Cleared before the late operation is taken out; otherwise the next question would register
    // it again.
    registering.onAsked = nullptr;
    R::UnRegistMe(kLate, &all);
    R::UnRegistMe(kRegistering, &registering);
    answersAsTheWalk("siblings again");
}

// Operations claiming by class alone, some classes claimed by two, in several orders, with one
// that must be asked put among them: each object goes to the first claimant in order.
TEST_F(SiblingOps, GetMeByEnt_ClassClaimedTwice_IsTheFirstClaimantInOrder)
{
    using tessarel::suite::kernel::CSiblingOp;
    // With the real siblings gone, the operations made here decide alone. All of them are local
    // objects, so they must be out of the registry again before the test ends.
    tessarel::suite::unregisterSiblingOperations();
    CSiblingOp beamsAndWalls({CKvAcLiang::desc(), CKvAcWall::desc()}, {});
    CSiblingOp beams({CKvAcLiang::desc()}, {});
    CSiblingOp polesAndWalls({CKvAcPole::desc(), CKvAcWall::desc()}, {});
    HandleOp odd(HandleOp::kOdd);
    std::vector<AcDbObjectId> ids = {AcDbObjectId()};
    for (AcRxClass* cls : {CKvAcLiang::desc(), CKvAcWall::desc(), CKvAcPole::desc(), CKvAcBan::desc()})
        for (int copy = 0; copy < 2; ++copy)
            ids.push_back(append(static_cast<AcDbEntity*>(cls->constructor()())));
    // In the first order a wall goes to beamsAndWalls, in the second to polesAndWalls. In the
    // fourth, a beam goes to beams before odd is asked, while a wall goes to odd or to
    // beamsAndWalls depending on its handle. No class list holds the slab, so odd alone can take
    // it.
    const std::vector<std::vector<CGjOp*>> orders = {
        {&beamsAndWalls, &beams, &polesAndWalls},
        {&beams, &polesAndWalls, &beamsAndWalls},
        {&polesAndWalls, &beamsAndWalls, &beams},
        {&beams, &odd, &beamsAndWalls, &polesAndWalls},
        {&odd, &polesAndWalls, &beams},
    };
    for (std::size_t order = 0; order < orders.size(); ++order) {
        for (std::size_t k = 0; k < orders[order].size(); ++k)
            R::RegistMe(9301 + static_cast<int>(k), orders[order][k]);
        for (const AcDbObjectId id : ids) {
            CGjOp* op = nullptr;
            const int found = R::GetMeByEnt(id, op);
            CGjOp* walked = firstClaiming(id);
            EXPECT_EQ(found, walked ? 1 : 0) << "order " << order << ", handle " << id.handle().value();
            EXPECT_EQ(found ? op : nullptr, walked) << "order " << order << ", handle " << id.handle().value();
        }
        // Each operation is taken out under the key it was given, so the next order starts from an
        // empty set of these keys and its sequence is decided by its own registrations.
        for (std::size_t k = 0; k < orders[order].size(); ++k)
            R::UnRegistMe(9301 + static_cast<int>(k), orders[order][k]);
    }
}

TEST_F(SiblingOps, ClaimsOf_IsWhatEachOperationsIsMyEntAnswers)
{
    std::vector<AcDbObjectId> ids = {AcDbObjectId()};
    for (AcRxClass* cls : {CKvAcWall::desc(), CKvAcPole::desc(), CKvAcLiang::desc(), CKvAcBan::desc(),
                           CKvAcDoor::desc(), CKvAcLiangZZ::desc(), CKvAcLianLiang::desc(), CKvAcDiaoJin::desc()})
        for (int copy = 0; copy < 2; ++copy)
            ids.push_back(append(static_cast<AcDbEntity*>(cls->constructor()())));
    AcDbObject* object = nullptr;
    // Places 5 and 6 are the two beams, so one is erased and the other stays to be claimed.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(object, ids[5], AcDb::kForWrite));
    object->erase();
    object->close();
    HandleOp odd(HandleOp::kOdd), all(HandleOp::kAll), none(HandleOp::kNone);
    // Builds the expected mask by asking the operations one at a time: bit k is set when ops[k]
    // claims the object, and a null entry leaves its bit at 0.
    auto claimsAsAsked = [&](const std::vector<CGjOp*>& ops, const char* step) {
        for (const AcDbObjectId id : ids) {
            unsigned want = 0;
            for (std::size_t k = 0; k < ops.size(); ++k)
                if (ops[k] && ops[k]->IsMyEnt(id))
                    want |= 1u << k;
            EXPECT_EQ(tessarel::suite::kernel::ClaimsOf(id, ops.data(), static_cast<int>(ops.size())), want)
                << step << ", handle " << id.handle().value();
        }
    };
    std::vector<CGjOp*> siblings;
    for (int key : {R::EOp_Liang, R::EOp_LianLiang, R::EOp_Zhu, R::EOp_Qiang, R::EOp_ZZ80, R::EOp_JiChu, R::EOp_ZZ3})
        siblings.push_back(opOf(key));
    claimsAsAsked(siblings, "siblings");
    // The position counts, not the operation: a live pole is claimed at places 0 and 3, so the
    // mask is 1 + 8 = 9.
    claimsAsAsked({opOf(R::EOp_Zhu), nullptr, opOf(R::EOp_Ban), opOf(R::EOp_Zhu), opOf(R::EOp_XBanTwin)},
                  "siblings, one twice, a null one and one claiming nothing");
    // Never put in the registry, so ClaimsOf has to work from the operations passed in. A live
    // beam is claimed by loose and by the beam sibling, bits 1 and 2, giving 6.
    tessarel::suite::kernel::CSiblingOp loose({CKvAcPole::desc(), CKvAcLiang::desc()}, {});
    claimsAsAsked({opOf(R::EOp_Qiang), &loose, opOf(R::EOp_Liang)}, "siblings and one not registered");
    // For a live beam with an even handle, the beam sibling and all answer, 2 + 8 = 10; an odd
    // handle adds bit 0 and makes 11. Entry 1 also keeps the beam operation's pointer for putting
    // it back below.
    std::vector<CGjOp*> mixed = {&odd, opOf(R::EOp_Liang), nullptr, &all, opOf(R::EOp_Ban), &none, opOf(R::EOp_Dwh12)};
    claimsAsAsked(mixed, "siblings among operations of the module's own and a null one");
    // A sibling replaced under its key: the registry changes, the operations asked stay.
    R::RegistMe(R::EOp_Liang, &odd);
    claimsAsAsked(mixed, "beam key taken over");
    claimsAsAsked(siblings, "siblings, the beams' one no longer registered");
    R::RegistMe(R::EOp_Liang, mixed[1]);
    claimsAsAsked(siblings, "siblings, the beams' one registered again");
    claimsAsAsked({mixed[1], mixed[1], &odd}, "one operation twice");

    // An operation of the module's own that erases the object it is asked about: the sibling
    // asked after it finds the object erased.
    const AcDbObjectId poles[2] = {append(new CKvAcPole), append(new CKvAcPole)};
    HandleOp eraser(HandleOp::kNone);
    AcDbObjectId asked;
    eraser.onAsked = [&] {
        AcDbObject* erasing = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(erasing, asked, AcDb::kForWrite));
        erasing->erase();
        erasing->close();
    };
    // The same sibling stands before and after the eraser. Reusing its first answer for the third
    // place would give 1 + 4 = 5, while the right mask is 1, as the pole is gone by then.
    CGjOp* const erasing[3] = {opOf(R::EOp_Zhu), &eraser, opOf(R::EOp_Zhu)};
    asked = poles[0];
    unsigned want = 0;
    for (int k = 0; k < 3; ++k)
        if (erasing[k]->IsMyEnt(poles[0]))
            want |= 1u << k;
    // The callback holds asked by reference, so setting it here is enough to aim the eraser at the
    // second pole.
    asked = poles[1];
    EXPECT_EQ(tessarel::suite::kernel::ClaimsOf(poles[1], erasing, 3), want);
    EXPECT_EQ(want, 1u);
}

} // namespace
