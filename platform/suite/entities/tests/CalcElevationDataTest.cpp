// What the calculation keeps on members: each kind of elevation data files with its entity, the
// extension data stores the computed elevations, the outline and the axis position only on an
// entity open for write, and a reader gives back the stored object; type-modify flags and hosts.
#include <algorithm>
#include <functional>

#include "EntityTestSupport.h"
#include "suite/entities/BGExData.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcMembers.h"

using namespace enttest;

namespace {

// Each case holds a factory rather than a finished object: the slab takes over the data it is
// given, so the test calls make once for the slab and again for a fresh object to compare kinds
// with. It also keeps the case copyable, which a unique_ptr member would not.
struct DataCase {
    const char* name;
    std::function<std::unique_ptr<OdBGData>()> make;
};

std::vector<DataCase> dataCases()
{
    return {
        {"Dot", [] {
             auto d = std::make_unique<OdBGDot>(-100, 2900);
             d->SetBGMode(1);
             return std::unique_ptr<OdBGData>(std::move(d));
         }},
        {"Line", [] {
             auto d = std::make_unique<OdBGLine>(3000, 3600);
             d->SetDiBG(2400, 3000);
             d->SetBGMode(3);
             d->SetDefault(0);
             return std::unique_ptr<OdBGData>(std::move(d));
         }},
        {"LineJD", [] {
             auto d = std::make_unique<OdBGLine_JD>();
             AcGeDoubleArray b, t;
             b.append(0);
             b.append(100);
             t.append(300);
             d->SetBG(b, t);
             d->SetBGMode(2);
             return std::unique_ptr<OdBGData>(std::move(d));
         }},
        {"Area", [] {
             // The four points do not lie on one plane. The first three give z = 2900 + 10x - 5y,
             // which is 2850 at (0, 10), while the fourth point is set to 2900. Its height can
             // therefore not be worked out from the others and has to be filed itself.
             auto d = std::make_unique<OdBGArea>();
             d->SetAreaBGType(1);
             d->SetPts({0, 0, 2900}, {10, 0, 3000}, {10, 10, 2950}, {0, 10, 2900});
             d->SetBG(2880, 3000);
             d->SetBGMode(2);
             return std::unique_ptr<OdBGData>(std::move(d));
         }},
    };
}

class ElevationDataFiling : public EntityTest, public ::testing::WithParamInterface<DataCase> {};

TEST_P(ElevationDataFiling, TheKindAndEveryValueComeBackFromADrawingFileAndFromDxf)
{
    auto* slab = new CKvAcBan;
    slab->SetPoly(*rectangle(0, 0, 10, 10));
    slab->SetBGData(GetParam().make());
    const AcDbObjectId id = append(slab);
    // Taken before either round trip, so that the drawing file and the DXF result are both held
    // against the same list of values.
    const auto before = filedValues(id);

    const AcDbObjectId back = reloaded(id);
    EXPECT_EQ(filedValues(back), before);
    {
        Opened<CKvAcEntity> entity(back);
        // An ASSERT, because the next line dereferences the pointer and must not run on null.
        ASSERT_NE(entity->GetBGData(), nullptr);
        EXPECT_EQ(entity->GetBGData()->GetKind(), GetParam().make()->GetKind());
    }
    EXPECT_EQ(filedValues(reloadedFromDxf(id)), before);
}

// GoogleTest builds the test names from these strings, so each case name must be unique and hold
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(EveryKind, ElevationDataFiling, ::testing::ValuesIn(dataCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElevationData, SlopeOfEachKind)
{
    OdBGArea level, warped;
    level.SetPts({0, 0, 3000}, {1, 0, 3000}, {1, 1, 3000}, {0, 1, 2000});
    // Copied before any type is set, so both objects have the same points and differ only in the
    // type given to the copy on the next line.
    warped = level;
    warped.SetAreaBGType(1);
    EXPECT_FALSE(level.IsLean()); // the fourth point is not on a type-0 plane
    EXPECT_TRUE(warped.IsLean());
    EXPECT_EQ(warped.IsLx(), 1);
    // With the same points, type 2 again counts as level although the fourth point lies 1000
    // lower; only type 1 made them a slope.
    level.SetAreaBGType(2);
    EXPECT_FALSE(level.IsLean());

    // The bottom list stays empty throughout, so the answer comes from the tops alone: 3000 and
    // 3000 are level, and a third top of 3200 makes a slope.
    OdBGLine_JD vertices;
    AcGeDoubleArray b, t;
    t.append(3000);
    t.append(3000);
    vertices.SetBG(b, t);
    EXPECT_FALSE(vertices.IsLean());
    t.append(3200);
    vertices.SetBG(b, t);
    EXPECT_TRUE(vertices.IsLean());
    EXPECT_TRUE(OdBGData().IsDefault());
}

class ExtensionData : public EntityTest {
protected:
    // Gives a bare wall with no extension data set on it. It returns the id and not the pointer,
    // so each test opens the wall in the mode it needs.
    AcDbObjectId member()
    {
        auto* wall = new CKvAcWall;
        wall->SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0)));
        return append(wall);
    }
};

TEST_F(ExtensionData, SettersNeedTheEntityOpenForWrite_GettersLeaveOutputsAloneWhenNothingIsStored)
{
    const AcDbObjectId id = member();
    // No open mode is passed here, unlike the tests that store something, so each setter below has
    // to answer 0.
    Opened<CKvAcEntity> entity(id);
    CBGDotForCal bg;
    EXPECT_EQ(CEntExDataManager::SetBGData(entity.get(), bg), 0);
    EXPECT_EQ(bg.WriteToEnt(entity.get()), 0);
    EXPECT_EQ(CEntExDataManager::SetAxisInfo(entity.get(), L"A", 1, 2, 3, 4), 0);
    EXPECT_EQ(CEntExDataManager::SetBound(entity.get(), *rectangle(0, 0, 1, 1)), 0);

    // The outputs start at values no getter would give by default, so one that cleared them to 0
    // before finding nothing would be noticed.
    double top = 7, bottom = 8;
    EXPECT_EQ(CEntExDataManager::GetBGInfo(entity.get(), top, bottom), 0);
    EXPECT_EQ(top, 7);
    EXPECT_EQ(bottom, 8);
    CString text = L"x";
    int i1 = 9, i2 = 9, i3 = 9, i4 = 9;
    EXPECT_EQ(CEntExDataManager::GetAxisInfo(entity.get(), text, i1, i2, i3, i4), 0);
    EXPECT_EQ(text, CString(L"x"));
    AcDbPolyline outline;
    EXPECT_EQ(CEntExDataManager::GetBound(entity.get(), outline), 0);
    EXPECT_EQ(outline.numVerts(), 0u);
}

TEST_F(ExtensionData, StoredElevationsOutlineAndAxis_ComeBackAfterAReload)
{
    const AcDbObjectId id = member();
    {
        Opened<CKvAcEntity> entity(id, AcDb::kForWrite);
        CBGLineForCal bg;
        bg.SetBG(0, 3000, 100, 3600);
        // These two are what GetBGInfo gives back as top and bottom. They are the highest and
        // lowest of the four elevations set above: 3600 and 0 out of 0, 3000, 100 and 3600.
        bg.SetMostBG(3600, 0);
        EXPECT_NE(bg.WriteToEnt(entity.get()), 0);
        EXPECT_EQ(CEntExDataManager::SetBound(entity.get(), *rectangle(0, -100, 4000, 100)), 1);
        EXPECT_EQ(CEntExDataManager::SetAxisInfo(entity.get(), L"1-A", 1, 2, 3, 4), 1);
    }
    const AcDbObjectId back = reloaded(id);
    Opened<CKvAcEntity> entity(back);
    double top = 0, bottom = 0;
    ASSERT_EQ(CEntExDataManager::GetBGInfo(entity.get(), top, bottom), 1);
    EXPECT_EQ(top, 3600);
    EXPECT_EQ(bottom, 0);
    AcDbPolyline outline;
    ASSERT_EQ(CEntExDataManager::GetBound(entity.get(), outline), 1);
    EXPECT_EQ(outline.numVerts(), 4u);
    CString text;
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    ASSERT_EQ(CEntExDataManager::GetAxisInfo(entity.get(), text, i1, i2, i3, i4), 1);
    EXPECT_EQ(text, CString(L"1-A"));
    // 1 + 2 + 3 + 4 = 10, so an output left at its starting 0 would make the sum too small.
    EXPECT_EQ(i1 + i2 + i3 + i4, 10);
}

TEST_F(ExtensionData, Reader_GivesBackTheStoredObjectOfItsKind)
{
    const AcDbObjectId id = member();
    // One reader serves all the calls: it first fails on a member with nothing stored and on a
    // null id, then must still read the stored plane.
    CBGDataReader reader;
    EXPECT_EQ(reader.Read(id), 0);
    EXPECT_EQ(reader.GetBG(), nullptr);
    EXPECT_EQ(reader.Read(AcDbObjectId()), 0);
    {
        Opened<CKvAcEntity> entity(id, AcDb::kForWrite);
        CBGAreaForCal plane;
        // Two points are at 3000 and the third, 10 away in y, is at 2900, so the plane falls by
        // 100 and has to be read back as sloping.
        plane.SetBG({0, 0, 3000}, {10, 0, 3000}, {0, 10, 2900});
        plane.WriteToEnt(entity.get());
    }
    ASSERT_EQ(reader.Read(id), 1);
    // The reader hands out a base pointer; the cast shows that the object behind it was rebuilt as
    // the plane kind that was written. The test does not delete it.
    const auto* plane = dynamic_cast<const CBGAreaForCal*>(reader.GetBG());
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->IsLean(), 1);
    EXPECT_EQ(plane->GetPtOn3().z, 2900);
    EXPECT_EQ(plane->IsLx(), 0);
}

TEST_F(ExtensionData, TypeModifyFlagsAreBits_TheHostIsFiled)
{
    const AcDbObjectId host = member();
    const AcDbObjectId id = member();
    {
        Opened<CKvAcEntity> entity(id, AcDb::kForWrite);
        entity->AppendTypeModify(2 | 8);
        entity->AppendTypeModify(4);
        // The flags stand at 2 + 8 + 4 = 14. Removing 11, which is 8 + 2 + 1, clears the bits 8
        // and 2 and leaves 4; bit 1 was not set and changes nothing. Plain subtraction would give
        // 3.
        entity->RemoveTypeModify(11);
        entity->SetAttach(host);
    }
    Opened<CKvAcEntity> entity(id);
    EXPECT_EQ(entity->GetTypeModify(), 4);
    EXPECT_EQ(entity->GetAttach(), host);
    EXPECT_EQ(entity->GetBGModeProject(), 2);
}

} // namespace

namespace {

// What the extension data gives a reader: the three getters' answers and outputs.
struct ExDataReading {
    // The outputs start at fixed values because a getter that finds nothing leaves them alone; two
    // readings with nothing stored then compare equal.
    int hasBG = 0;
    double top = 0, bottom = 0;
    int hasBound = 0;
    unsigned boundVerts = 0;
    int hasAxis = 0;
    CString axisText;
    int axis[4] = {0, 0, 0, 0};
    bool operator==(const ExDataReading& o) const
    {
        // The elevations are compared exactly, without a tolerance, since both sides should hold
        // the same stored numbers.
        return hasBG == o.hasBG && top == o.top && bottom == o.bottom && hasBound == o.hasBound &&
               boundVerts == o.boundVerts && hasAxis == o.hasAxis && axisText == o.axisText &&
               std::equal(axis, axis + 4, o.axis);
    }
};

ExDataReading readingOf(const CKvAcEntity& entity)
{
    ExDataReading r;
    r.hasBG = CEntExDataManager::GetBGInfo(&entity, r.top, r.bottom);
    AcDbPolyline outline;
    r.hasBound = CEntExDataManager::GetBound(&entity, outline);
    r.boundVerts = outline.numVerts();
    r.hasAxis = CEntExDataManager::GetAxisInfo(&entity, r.axisText, r.axis[0], r.axis[1], r.axis[2], r.axis[3]);
    return r;
}

void fileInto(const CKvAcEntity& from, CKvAcEntity& to)
{
    // The look-up turns each handle into a null id, as these walls are not in a drawing in which
    // one could be found.
    tessarel::cad::ValueListFiler in(filedOf(from), AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
    // A failed ASSERT leaves only this function, not the test that called it, and GoogleTest
    // allows it only where the function returns void.
    ASSERT_EQ(to.dwgInFields(&in), Acad::eOk);
}

void setElevations(CKvAcEntity* e)
{
    CBGLineForCal bg;
    bg.SetBG(0, 3000, 100, 3600);
    bg.SetMostBG(3600, 0);
    bg.WriteToEnt(e);
}
void setOutline(CKvAcEntity* e) { CEntExDataManager::SetBound(e, *rectangle(0, -100, 4000, 100)); }
void setAxis(CKvAcEntity* e) { CEntExDataManager::SetAxisInfo(e, L"1-A", 1, 2, 3, 4); }

} // namespace

// A member carries its extension data apart from itself, made when first written, filed in or
// copied into; one that never had any files, reads, copies and moves exactly as one whose
// record was made (the record kept in the member) before the same values were set.
TEST_F(ExtensionData, HeldApart_FilesReadsCopiesAndMovesAsTheRecordMadeUpFront)
{
    const std::vector<std::pair<const char*, std::function<void(CKvAcEntity*)>>> cases = {
        {"nothing stored", [](CKvAcEntity*) {}},
        {"elevations", setElevations},
        {"outline", setOutline},
        {"axis", setAxis},
        {"all three", [](CKvAcEntity* e) { setElevations(e); setOutline(e); setAxis(e); }},
    };
    // Mirroring in a point turns x into 200 - x, y into 100 - y and z into -z, so (4000, 100, 0)
    // goes to (-3800, 0, 0).
    const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePoint3d(100, 50, 0));
    for (const auto& [name, set] : cases) {
        SCOPED_TRACE(name);
        CKvAcWall apart, madeUpFront;
        // Called only for its effect of making the record. It must come before the values are set,
        // or both walls would get their record in the same way and the comparison would show
        // nothing.
        madeUpFront.ExData();
        set(&apart);
        set(&madeUpFront);
        EXPECT_EQ(filedOf(apart), filedOf(madeUpFront));
        EXPECT_EQ(readingOf(apart), readingOf(madeUpFront));

        // Filed in and copied, onto a new member and onto one with extension data of its own.
        CKvAcWall readApart, readMade, copiedApart, copiedMade, copiedOverAxis;
        fileInto(apart, readApart);
        fileInto(madeUpFront, readMade);
        EXPECT_EQ(filedOf(readApart), filedOf(readMade));
        EXPECT_EQ(readingOf(readApart), readingOf(readMade));
        // This target starts with an axis the source may lack. In the case with nothing stored,
        // hasAxis must be 0 again after the copy, so copying has to remove old data as well as add
        // new.
        setAxis(&copiedOverAxis);
        ASSERT_EQ(copiedApart.copyFrom(&apart), Acad::eOk);
        ASSERT_EQ(copiedMade.copyFrom(&madeUpFront), Acad::eOk);
        ASSERT_EQ(copiedOverAxis.copyFrom(&apart), Acad::eOk);
        EXPECT_EQ(filedOf(copiedApart), filedOf(copiedMade));
        EXPECT_EQ(readingOf(copiedApart), readingOf(copiedMade));
        EXPECT_EQ(filedOf(copiedOverAxis), filedOf(copiedMade));
        EXPECT_EQ(readingOf(copiedOverAxis), readingOf(copiedMade));

        // The move comes last because it changes the two walls that the filing and copying above
        // use as sources.
        ASSERT_EQ(apart.transformBy(mirror), Acad::eOk);
        ASSERT_EQ(madeUpFront.transformBy(mirror), Acad::eOk);
        EXPECT_EQ(filedOf(apart), filedOf(madeUpFront));
        EXPECT_EQ(readingOf(apart), readingOf(madeUpFront));
    }
}
