// What every entity offers: its component id, flags, label position and elevation data.
#include "EntityTestSupport.h"
#include "cad/AcDbLine.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;

namespace {

// Exercises entities loose on the stack and in the fixture's drawing, where values are set in one
// scoped open and read back in the next. Two table-driven tests ask a static reader for a value by
// object id, then open the same object for read and demand the same answer, failures included. The
// legality check is static state shared between entities, so a test that installs one has to take
// it out again.
TEST_F(EntityTest, ComId_NegativeIdsRefusedMinusOneClearsLegalityAsTheProjectSays)
{
    CKvAcPole column;
    EXPECT_EQ(column.GetComId(), -1);
    EXPECT_EQ(column.HasComId(), 0);
    EXPECT_EQ(column.SetComId(12), 1);
    EXPECT_EQ(column.HasComId(), 1);
    EXPECT_EQ(column.IsComIdLegal(), 1);
    EXPECT_EQ(column.SetComId(-5), 0);
    EXPECT_EQ(column.GetComId(), 12);

    // The check is asked at the time of the call: 12 was accepted earlier, and once this check
    // refuses it the column keeps 12 but stops being legal. The refused 40 likewise leaves 12 in
    // place.
    CKvAcEntity::SetComIdLegalCheck([](int id) { return id != 12 && id != 40; });
    EXPECT_EQ(column.IsComIdLegal(), 0);
    EXPECT_EQ(column.SetComId(40), 0);
    EXPECT_EQ(column.GetComId(), 12);
    // -1 is the one negative value taken here, because it stands for no component. Afterwards the
    // id is not legal, even though the installed check would answer true for -1.
    EXPECT_EQ(column.SetComId(-1), 1);
    EXPECT_EQ(column.HasComId(), 0);
    EXPECT_EQ(column.IsComIdLegal(), 0);
    CKvAcEntity::SetComIdLegalCheck(nullptr);
}

// The component id read without opening answers as the open for read does: the id where the
// open gives the entity, nothing where it fails (held for write, erased, not a suite entity, null).
TEST_F(EntityTest, ComIdOf_AnswersAsTheOpenForRead)
{
    auto* withCom = new CKvAcPole;
    withCom->SetComId(7);
    const AcDbObjectId column = append(withCom), noCom = append(new CKvAcPole);
    const AcDbObjectId erased = append(new CKvAcPole), written = append(new CKvAcPole);
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    {
        // The block closes the erased entity before the loop, so its case tests erasure and not a
        // leftover open for write.
        Opened<CKvAcPole> e(erased, AcDb::kForWrite);
        ASSERT_EQ(e->erase(), Acad::eOk);
    }
    // Stays open for write until the test ends, which is what makes the open for read of this
    // entity fail in the loop.
    Opened<CKvAcPole> holding(written, AcDb::kForWrite);
    const struct {
        const char* what;
        AcDbObjectId id;
    } cases[] = {{"a component's entity", column}, {"no component", noCom}, {"erased", erased},
                 {"held for write", written}, {"not a suite entity", line}, {"null", AcDbObjectId::kNull}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // -2 is neither a component id nor the -1 of an entity without one, so finding it
        // afterwards proves that a failed read left the argument alone. For the entity with no
        // component the read succeeds and gives -1.
        int comId = -2;
        const bool read = CKvAcEntity::ComIdOf(c.id, comId);
        CKvAcEntity* opened = nullptr;
        const bool opens = acdbOpenObject(opened, c.id, AcDb::kForRead) == Acad::eOk;
        EXPECT_EQ(read, opens);
        if (opens) {
            EXPECT_EQ(comId, opened->GetComId());
            // The plain pointer has no scope to close it, unlike Opened, so the close is done by
            // hand.
            opened->close();
        } else {
            EXPECT_EQ(comId, -2);
        }
    }
}

// The geometry stamp read without opening answers as the open for read shows it: the stamp where
// the class follows it, 0 where it does not or where the open fails (held for write, erased, not
// an entity, null); held for read elsewhere, or asked before its first stamp is drawn, the same.
TEST_F(EntityTest, GeometryStampOf_AnswersAsTheOpenForRead)
{
    const AcDbObjectId column = append(new CKvAcPole), fresh = append(new CKvAcPole);
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId support = append(new CKvAcLiangZZ);
    const AcDbObjectId erased = append(new CKvAcPole), written = append(new CKvAcPole);
    const AcDbObjectId reading = append(new CKvAcPole);
    {
        Opened<CKvAcPole> e(erased, AcDb::kForWrite);
        ASSERT_EQ(e->erase(), Acad::eOk);
    }
    {
        // Written and closed: the stamp moved, and is drawn anew when first asked.
        Opened<CKvAcPole> e(column, AcDb::kForWrite);
        e->SetComId(3);
    }
    Opened<CKvAcPole> holding(written, AcDb::kForWrite);
    // A read hold lets further readers in, so the open in the loop still works here, unlike with
    // the write hold above.
    Opened<CKvAcPole> held(reading, AcDb::kForRead);
    const struct {
        const char* what;
        AcDbObjectId id;
        bool freshFirst; // asked without opening before the open is
    } cases[] = {{"a member written since", column, false}, {"a member never asked", fresh, true},
                 {"a plain line", line, false},          {"a class keeping no stamp", support, false},
                 {"erased", erased, false},              {"held for write", written, false},
                 {"held for read", reading, false},      {"not an entity", db->modelSpaceId(), false},
                 {"null", AcDbObjectId::kNull, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For the fresh member this call comes before any open, so it is the one that draws the
        // first stamp. The open and the second call must then show that same number and not draw
        // another.
        const std::uint64_t first = c.freshFirst ? CKvAcEntity::GeometryStampOf(c.id) : 0;
        // Opened as AcDbEntity so that the plain line opens too; the model space record is no
        // entity and fails.
        AcDbEntity* opened = nullptr;
        std::uint64_t shown = 0;
        if (acdbOpenObject(opened, c.id, AcDb::kForRead) == Acad::eOk) {
            // A class that does not follow the stamp counts as 0, whatever geometryStamp itself
            // would answer.
            shown = opened->followsGeometryStamp() ? opened->geometryStamp() : 0;
            opened->close();
        }
        EXPECT_EQ(shown, CKvAcEntity::GeometryStampOf(c.id));
        if (c.freshFirst) {
            EXPECT_EQ(shown, first);
        }
    }
    // Where the open gives a stamp, one is given.
    EXPECT_NE(0u, CKvAcEntity::GeometryStampOf(column));
    // The loop compares two answers and would also pass if both were 0; these checks rule that out
    // for a member and for a plain line.
    EXPECT_NE(0u, CKvAcEntity::GeometryStampOf(line));
}

TEST_F(EntityTest, Flags_RefreshAndRedrawRequestsOnAnOpenEntity)
{
    auto* bar = new CKvAcSteelBarEnt;
    bar->SetInsertPt(AcGePoint3d(100, 100, 0));
    AcDbObjectId id = append(bar);
    {
        Opened<CKvAcSteelBarEnt> b(id, AcDb::kForWrite);
        EXPECT_EQ(b->UpdateFromDb(0), 1);
        b->Invalidate();
        // One Invalidate gives a count of one, so the refresh before it must not be counted.
        EXPECT_EQ(b->GetInvalidateCount(), 1);
        b->Set3DModified(1);
        // Clears the label bit alone and leaves the other show bits as they were.
        b->SetShowState(b->GetShowState() & ~CKvAcSteelBarEnt::kShowLabels);
        b->SetDesc(L"C8@200");
    }
    Opened<CKvAcSteelBarEnt> b(id);
    EXPECT_EQ(b->Is3DModified(), 1);
    EXPECT_EQ(b->GetShowState() & CKvAcSteelBarEnt::kShowLabels, 0);
    EXPECT_EQ(b->GetDesc(), CString(L"C8@200"));
    // A refresh placed the label at the bar's insert point.
    EXPECT_EQ(b->GetTextPosition(), AcGePoint3d(100, 100, 0));
}

TEST_F(EntityTest, Elevation_FlatAndSlopedReadings)
{
    CKvAcPole column;
    column.SetDiBG(-1000);
    column.SetDingBG(3000);
    column.SetBGMode(CKvAcDotEnt::kOwnDiBG | CKvAcDotEnt::kOwnDingBG);
    CEntBG flat;
    column.GetEntBG(flat);
    AcGeDoubleArray values;
    // A flat member answers the same elevation twice, here the -1000 set above.
    ASSERT_EQ(flat.GetBG(1, 0, values), 1);
    EXPECT_DOUBLE_EQ(values[0], -1000);
    EXPECT_DOUBLE_EQ(values[1], -1000);
    EXPECT_EQ(flat.GetBG(2, 1, values), 0);
    EXPECT_EQ(flat.GetBG(3, 0, values), 0);
    EXPECT_EQ(column.GetBGData(), nullptr);

    CKvAcWall wall;
    wall.SetDiBG(-600);
    wall.SetDingBG(0);
    // The elevation data passes to the wall with the unique_ptr; GetBGData only lends a pointer to
    // it.
    wall.SetBGData(std::make_unique<OdBGLine>(0.0, 900.0));
    ASSERT_NE(wall.GetBGData(), nullptr);
    EXPECT_TRUE(wall.GetBGData()->IsLean());
    // The kind has to be asserted before the static_cast below, which checks nothing itself.
    ASSERT_EQ(wall.GetBGData()->GetKind(), OdBGData::kLine);
    const auto* line = static_cast<const OdBGLine*>(wall.GetBGData());
    EXPECT_FALSE(line->IsEclipse());
    EXPECT_DOUBLE_EQ(line->GetEndDingBG(), 900);
    CEntBG sloped;
    wall.GetEntBG(sloped);
    ASSERT_EQ(sloped.GetBG(1, 0, values), 1);
    // The line's two values are offsets added to the base of -600: -600 + 0 = -600 at one end and
    // -600 + 900 = 300 at the other.
    EXPECT_DOUBLE_EQ(values[0], -600);
    EXPECT_DOUBLE_EQ(values[1], 300);
    // Equal offsets at both ends, or data with no line in it, do not count as leaning.
    EXPECT_FALSE(OdBGLine(100.0, 100.0).IsLean());
    EXPECT_FALSE(OdBGData().IsLean());
}

TEST_F(EntityTest, Members_HostLinksAndCoreZoneTexts)
{
    CKvAcWall wall;
    AcDbObjectId opening = append(new CKvAcDoor);
    EXPECT_EQ(wall.AppendDWH(opening), 1);
    EXPECT_EQ(wall.RemoveDWH(opening), 1);
    // The id went with the first removal, so the second finds nothing and answers 0.
    EXPECT_EQ(wall.RemoveDWH(opening), 0);
    wall.SetWidth(240);
    EXPECT_DOUBLE_EQ(wall.GetQH(), 240);

    CKvAcDuJi footing;
    AcDbObjectIdArray mats;
    mats.append(opening);
    footing.SetSliceMtjc(mats);
    EXPECT_EQ(footing.IsSliceByMtjc(), 1);
    footing.SetSliceByMtjc(0);
    // mats still holds the door's id here, so a length of 0 shows that the call replaces the
    // array's contents and does not add to them.
    footing.GetSliceMtjc(mats);
    EXPECT_EQ(mats.length(), 0);

    CKvAcHeXinQu core;
    core.SetInfo(AcGePoint3d(0, 0, 0), AcGePoint3d(600, 400, 0), L"YBZ1");
    core.SetDesc(L"8C16", L"A8@100", L"", L"C10");
    EXPECT_EQ(core.GetDesc(), CString(L"8C16\nA8@100\n附加纵筋 X向 "));
    // The corners span 600 by 400, which gives 240000.
    EXPECT_DOUBLE_EQ(core.GetArea(), 240000);
    core.InitTextPosition(100.0);
    EXPECT_EQ(core.GetTextPosition(), AcGePoint3d(300, 300, 0));
}

} // namespace
