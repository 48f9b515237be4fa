// Core zones at columns where flat beams meet, by the kind of the current core-zone component.
#include <gmock/gmock.h>

#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcedCommandLine.h"
#include "common/ComponentAttributes.h"
#include "cad/AcDbLine.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "win32/Utf8.h"

namespace {

// Starts with a line break, as does the tally the tests append to it. They compare the whole
// command line for equality, so the wording and the order of the two parts both count.
const std::wstring kWrongSupport = L"\n 布置不符合支座类型，请重新选择";

class CoreZonesTest : public RecogniseFloor {
protected:
    void SetUp() override
    {
        RecogniseFloor::SetUp();
        kz = component(201);
        flat = component(101);
        // The tests compare the command line exactly, so each starts from an empty one.
        tessarel::cad::clearCommandLine();
    }
    void currentKind(const wchar_t* kind)
    {
        // DrawHeXinQu takes no kind as an argument; it works from the current component. Each call
        // therefore adds a new component of type 116 with the wanted kind and makes it current,
        // which must happen before draw().
        CSLComponentManager::Instance()->SetCurComID(component(116, {{L"", kAttrComponentType, kind}}));
    }
    AcDbObjectId flatBeam(AcGePoint3d from, AcGePoint3d to)
    {
        // A course of two points has one span, so the beam is a single piece and element 0 is all
        // of it.
        std::vector<tessarel::suite::BuilderVertex> course{{from}, {to}};
        return builder->addBeam(flat, course, 300, 300)[0];
    }
    AcDbObjectIdArray draw(const AcDbObjectIdArray& zhus, const AcDbObjectIdArray& flats)
    {
        // Filled by the call with the zones it makes; a column that gets none leaves no entry, so
        // the length is the number of columns served.
        AcDbObjectIdArray zones;
        CLiangLogic::Instance()->DrawHeXinQu(zhus, flats, zones);
        return zones;
    }
    static std::wstring commandLine() { return tessarel::cad::commandLine(); }
    static AcDbObjectIdArray ids(std::initializer_list<AcDbObjectId> list)
    {
        AcDbObjectIdArray out;
        for (AcDbObjectId id : list)
            out.append(id);
        return out;
    }

    int kz = 0, flat = 0;
};

TEST_F(CoreZonesTest, OneFlatBeam_EndSupportZoneFromTheInsertPointBy800_MiddleSupportRejected)
{
    currentKind(L"151");
    const AcDbObjectId zhu = column(kz, 1000, 2000);
    const AcDbObjectId beam = flatBeam({1000, 2000, 0}, {7000, 2000, 0});
    const AcDbObjectIdArray zones = draw(ids({zhu}), ids({beam}));
    ASSERT_EQ(zones.length(), 1);
    CKvAcHeXinQu* zone = nullptr;
    ASSERT_EQ(acdbOpenObject(zone, zones[0], AcDb::kForRead), Acad::eOk);
    AcGePoint3d p1, p2;
    zone->GetInfo(p1, p2);
    EXPECT_EQ(zone->GetComponentType(), 151);
    EXPECT_EQ(zone->GetComId(), CSLComponentManager::Instance()->GetCurComID());
    zone->close();
    EXPECT_TRUE(p1.isEqualTo(AcGePoint3d(1000, 2000, 0)));
    // The insert point plus 800 along each axis: 1000 + 800, 2000 + 800 and 0 + 800.
    EXPECT_TRUE(p2.isEqualTo(AcGePoint3d(1800, 2800, 800)));
    EXPECT_EQ(commandLine(), L"") << "nothing rejected, nothing shown";

    // Column and beam stay the same, so the kind alone turns the result. The silent draw came
    // first, which leaves only this call's text to compare.
    currentKind(L"152");
    EXPECT_EQ(draw(ids({zhu}), ids({beam})).length(), 0);
    EXPECT_EQ(commandLine(), kWrongSupport + L"\n布置成功 0 个，失败 1 个");
}

TEST_F(CoreZonesTest, TwoFlatBeams_EndSupport_ACornerGetsAZone_ACrossingIsRejected)
{
    currentKind(L"151");
    const AcDbObjectId corner = column(kz, 0, 0);
    // Both beams start at the column and leave it at a right angle.
    const AcDbObjectIdArray cornerBeams = ids({flatBeam({0, 0, 0}, {6000, 0, 0}), flatBeam({0, 0, 0}, {0, 6000, 0})});
    EXPECT_EQ(draw(ids({corner}), cornerBeams).length(), 1);
    EXPECT_EQ(commandLine(), L"");

    const AcDbObjectId crossing = column(kz, 20000, 0);
    // Each beam runs 3000 past the column on both sides, so neither ends there. At x = 20000 the
    // joint is clear of the corner's beams, which reach only to 6000.
    const AcDbObjectIdArray crossingBeams =
        ids({flatBeam({17000, 0, 0}, {23000, 0, 0}), flatBeam({20000, -3000, 0}, {20000, 3000, 0})});
    EXPECT_EQ(draw(ids({crossing}), crossingBeams).length(), 0);
    EXPECT_EQ(commandLine(), kWrongSupport + L"\n布置成功 0 个，失败 1 个");
}

TEST_F(CoreZonesTest, ThreeFlatBeams_NoZoneNoMessage)
{
    currentKind(L"152");
    const AcDbObjectId zhu = column(kz, 0, 0);
    // Two beams in line and one square to them. Unlike a rejected column, this one is not counted
    // as a failure, so no tally appears.
    const AcDbObjectIdArray beams = ids({flatBeam({0, 0, 0}, {6000, 0, 0}), flatBeam({0, 0, 0}, {0, 6000, 0}),
                                         flatBeam({0, 0, 0}, {-6000, 0, 0})});
    EXPECT_EQ(draw(ids({zhu}), beams).length(), 0);
    EXPECT_EQ(commandLine(), L"");
}

TEST_F(CoreZonesTest, AFlatBeamWithoutOutline_ItsColumnIsPassedOver_TheOthersGoOnAndAreShown)
{
    currentKind(L"151");
    // Column A meets a line that stands among the flat beams but gives no outline: passed over.
    // B is rejected, C gets a zone, and the result is shown.
    const AcDbObjectId a = column(kz, 0, 0);
    const AcDbObjectId b = column(kz, 20000, 0);
    const AcDbObjectId c = column(kz, 40000, 0);
    AcDbObjectId line;
    ASSERT_TRUE(SLPubFun::AppendToDb(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)), line));
    // By column: the line and one beam at A, two crossing beams at B, one beam ending at C.
    const AcDbObjectIdArray beams = ids({line, flatBeam({0, 0, 0}, {0, 6000, 0}),
                                         flatBeam({17000, 0, 0}, {23000, 0, 0}),
                                         flatBeam({20000, -3000, 0}, {20000, 3000, 0}),
                                         flatBeam({40000, 0, 0}, {46000, 0, 0})});
    EXPECT_EQ(draw(ids({a, b, c}), beams).length(), 1);
    // Three columns went in but the tally adds up to two, since A counts neither as placed nor as
    // failed.
    EXPECT_EQ(commandLine(), kWrongSupport + L"\n布置成功 1 个，失败 1 个");
}

} // namespace
