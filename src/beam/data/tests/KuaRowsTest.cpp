// Span rows of the plane-notation table: elevation, section with a cantilever end height, span
// and row numbers, and the hanger bars found on the spans with the stirrups they add.
#include <cmath>
#include <limits>

#include "DataFloor.h"
#include "beam/commands/DiaoJinLinks.h"
#include "beam/data/LiangPFKeys.h"
#include "suite/base/KvCommon.h"
#include "suite/project/ProjectDb.h"
#include "win32/Crt.h"

namespace {

class KuaRowsTest : public DataFloor {
protected:
    // Prepares the support object and runs the fill on a fresh table; the table stays.
    NDataModelDataSet& fill(AcDbObjectId zzId, void (*run)(CLiangDatasetImp&))
    {
        CLiangDatasetImp* imp = CLiangDatasetImp::Instance();
        EXPECT_EQ(1, imp->LoadZZ(zzId, kjl));
        table = tableFor(zzId);
        imp->SetCurDataSet(table.get());
        run(*imp);
        return *table;
    }
    std::vector<CString> values(const wchar_t* key) const
    {
        std::vector<CString> out;
        for (int row = 1; row <= table->GetRowCount(); ++row)
            out.push_back(table->GetAsString(key, row));
        return out;
    }

    std::unique_ptr<NDataModelDataSet> table;
};

using Texts = std::vector<CString>;

TEST_F(KuaRowsTest, FillKuaBG_LevelBeamGivesItsElevationInMetresABentOneZero)
{
    const Recognised r = twoSpans(3600);
    fill(r.zzId, [](CLiangDatasetImp& imp) { imp.FillKuaBG(); });
    EXPECT_EQ((Texts{L"3.600", L"3.600"}), values(LiangPFKey::bg));

    ASSERT_TRUE(CLiangExport::SetZLiang(pieces[0], 3600, 3600, 1, 0));
    fill(r.zzId, [](CLiangDatasetImp& imp) { imp.FillKuaBG(); });
    EXPECT_EQ(CString(L"0.000"), values(LiangPFKey::bg)[0]);
    EXPECT_EQ(CString(L"3.600"), values(LiangPFKey::bg)[1]);

    // Bent at its start, at its end or at both; straight again: only a bent beam gives zero.
    const struct {
        int startFlag, endFlag;
        const wchar_t* first;
    } bends[] = {{0, 1, L"0.000"}, {1, 1, L"0.000"}, {0, 0, L"3.600"}, {1, 0, L"0.000"}};
    for (const auto& bend : bends) {
        SCOPED_TRACE(testing::Message() << bend.startFlag << bend.endFlag);
        ASSERT_TRUE(CLiangExport::SetZLiang(pieces[0], 3600, 3600, bend.startFlag, bend.endFlag));
        fill(r.zzId, [](CLiangDatasetImp& imp) { imp.FillKuaBG(); });
        EXPECT_EQ((Texts{bend.first, L"3.600"}), values(LiangPFKey::bg));
    }
}

// The elevation text is the "%.3f" text of the elevation in metres rounded to three places, for
// elevations at rounding edges, signs, far out and not finite.
TEST_F(KuaRowsTest, FillKuaBG_ElevationTextAsFormatWritesIt)
{
    const Recognised r = twoSpans(3600);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double top : {3600.0, 0.0, -0.0, 0.4, -0.4, 0.5, -0.5, 12345.5, -2500.25, 1234567.8915, 0.0004999,
                       1e15, -1e15, 1e300, 4.9e-324, nan, inf, -inf}) {
        setElevation(pieces[0], top - 600, top);
        double start = 0.0, end = 0.0;
        CLiangExport::GetBG(pieces[0], start, end);
        CString expected;
        expected.Format(L"%.3f", kvcommon::GetNear(start / 1000.0, 3));
        fill(r.zzId, [](CLiangDatasetImp& imp) { imp.FillKuaBG(); });
        EXPECT_EQ(expected, values(LiangPFKey::bg)[0]) << top;
    }
}

TEST_F(KuaRowsTest, NumbersAndLengths_EveryRowNumberedFromOne)
{
    const Recognised r = twoSpans(0);
    fill(r.zzId, [](CLiangDatasetImp& imp) {
        imp.FillKuaBGAndKC();
        imp.FillKuaKH(5);
        imp.FillKuaXH();
    });
    EXPECT_EQ((Texts{L"1", L"2"}), values(LiangPFKey::kh));
    EXPECT_EQ((Texts{L"1", L"2"}), values(LiangPFKey::xh));
    EXPECT_EQ((Texts{L"6000", L"6000"}), values(LiangPFKey::kc));
}

TEST_F(KuaRowsTest, Length_ACurvedSpanMeasuredAlongItsSlopeOnce)
{
    // An arc of chord 6000 and bulge 0.3 between two columns: its plan length is the radius times
    // the included angle; rising by 2000 over it, its length along the slope is the hypotenuse.
    const double angle = 4 * std::atan(0.3);
    const double plan = 6000 / (2 * std::sin(angle / 2)) * angle;
    struct Case {
        const char* name;
        double startTop, endTop;
        double length;
        const wchar_t* kc;
    };
    const Case cases[] = {
        {"level arc", 3600, 3600, plan, L"6354"},
        {"arc rising 3600 to 5600", 3600, 5600, std::hypot(plan, 2000.0), L"6661"},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (double x : {0.0, 6000.0})
            setElevation(column(zhu, x, y, 100), 0, 6000);
        pieces = builder->addBeam(kjl, {{AcGePoint3d(0, y, 0), 0.3}, {AcGePoint3d(6000, y, 0)}}, 300, 600);
        builder->setBeamTops(pieces[0], c.startTop, c.endTop);
        const Recognised r = recognise(pieces);
        ASSERT_EQ(RTNORM, r.result);
        fill(r.zzId, [](CLiangDatasetImp& imp) { imp.FillKuaBGAndKC(); });
        ASSERT_EQ(1, table->GetRowCount());
        EXPECT_NEAR(c.length, _wtof(table->GetAsString(LiangPFKey::kc, 1)), 0.5);
        EXPECT_EQ(CString(c.kc), table->GetAsString(LiangPFKey::kc, 1));
        y += 10000;
    }
}

TEST_F(KuaRowsTest, Section_OnlyTheSupportFillTestsTheEndOfASingleCantileverSpan)
{
    // Supported at 0 and 6000: the span from 6000 to 8000 is the cantilever at the line's end.
    for (double x : {0.0, 6000.0})
        column(zhu, x, 0, 100);
    pieces = beam(kjl, {AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)});
    pieces.append(beam(kjl, {AcGePoint3d(6000, 0, 0), AcGePoint3d(8000, 0, 0)}));
    const Recognised r = recognise(pieces);
    ASSERT_EQ(RTNORM, r.result);
    CLiangDatasetImp* imp = CLiangDatasetImp::Instance();
    ASSERT_EQ(1, imp->LoadZZ(r.zzId, kjl));
    ASSERT_TRUE(CLiangExport::SetRightXT(pieces[1], 300, 2000));
    // The cantilever span alone.
    auto& groups = CLiangDatasetImpState::groups();
    ASSERT_EQ(2u, groups.size());
    ASSERT_EQ(1, groups[1]->m_nXTLX & 2 ? 1 : 0);
    groups.erase(groups.begin());
    table = tableFor(r.zzId);
    imp->SetCurDataSet(table.get());

    imp->FillKuaJMOfZZ();
    EXPECT_EQ(CString(L"300*600/300"), table->GetAsString(LiangPFKey::jm, 2));
    imp->FillKuaJM();
    EXPECT_EQ(CString(L"300*600"), table->GetAsString(LiangPFKey::jm, 2));
    EXPECT_EQ(CString(), table->GetAsString(LiangPFKey::jm, 1));
}

class HangerRowsTest : public KuaRowsTest {
protected:
    void SetUp() override
    {
        KuaRowsTest::SetUp();
        cl = component(102);
        dj17 = component(801);
        dj18 = component(801);
        project->setVectorParm(dj17, tessarel::suite::VectorParmRecord{L"FJGJNUM", L"6", 0});
        for (double x : {0.0, 6000.0, 12000.0})
            column(zhu, x, 0, 100);
        // Two pieces meeting at 6000, so that a bar there is carried by both.
        pieces = beam(kjl, {AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0)});
        pieces.append(beam(kjl, {AcGePoint3d(3000, 0, 0), AcGePoint3d(12000, 0, 0)}));
        r = recognise(pieces);
        ASSERT_EQ(RTNORM, r.result);
    }
    // A secondary beam of the width crossing the line at x, and a hanger bar of the component on
    // the main piece at (x, y).
    AcDbObjectId bar(double x, double y, double width, int comId, AcDbObjectId main)
    {
        const AcDbObjectIdArray secondary =
            builder->addBeam(cl, {{AcGePoint3d(x, -3000, 0)}, {AcGePoint3d(x, 3000, 0)}}, width, 500);
        AcDbObjectId djId;
        EXPECT_TRUE(CreateDJOnLiang(comId, AcGePoint3d(x, y, 0), AcGeVector3d(0, 1, 0), main, secondary[0], djId));
        return djId;
    }
    std::pair<CString, CString> built(const CString& storedRow2 = CString())
    {
        fill(r.zzId, [](CLiangDatasetImp&) {});
        table->SetAsString(LiangPFKey::dj2, 2, storedRow2);
        CLiangDatasetImp::Instance()->FillKuaDJ2();
        CLiangDatasetImp::Instance()->FillKuaCLJJ2();
        return {table->GetAsString(LiangPFKey::dj2, 2), table->GetAsString(LiangPFKey::Field::cljj2, 2)};
    }
    CString item(double width, int comId) const { return kvcommon::SimpleStr(width, 3) + L"|" + kvcommon::CStr(comId); }

    int cl = 0, dj17 = 0, dj18 = 0;
    Recognised r;
};

TEST_F(HangerRowsTest, FillKuaDJ2_ListsEachBarOnItsSpanAndItsStirrups)
{
    bar(8000, 0, 250, dj17, pieces[1]);
    bar(10000, 0, 300, dj18, pieces[1]);
    bar(9000, 250, 300, dj18, pieces[1]); // 250 from every span
    const auto [dj2, cljj2] = built();
    EXPECT_EQ(item(250, dj17) + L";" + item(300, dj18), dj2);
    EXPECT_EQ(CString(L"6"), cljj2);
    EXPECT_EQ(CString(), table->GetAsString(LiangPFKey::dj2, 1));
}

TEST_F(HangerRowsTest, FillKuaDJ2_ABarIsListedOnceHoweverOftenItIsFoundOrBuilt)
{
    const AcDbObjectId joint = bar(7000, 0, 250, dj17, pieces[1]);
    ASSERT_EQ(Acad::eOk, AddDJToLiang(pieces[0], kDJMainSlot, joint));
    EXPECT_EQ(std::make_pair(item(250, dj17), CString(L"6")), built());
    // Found again in a row that stored it: replaced, not added.
    EXPECT_EQ(std::make_pair(item(250, dj17), CString(L"6")), built(item(250, dj17)));
    // Another stored item stays in front.
    EXPECT_EQ(item(300, dj18) + L";" + item(250, dj17), built(item(300, dj18)).first);
}

} // namespace
