// The builds of a support object's plane-notation table, and the values written back onto its
// spans: the first section and elevation, and the derived side tie bars.
#include "DataFloor.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "suite/base/KvCommon.h"
#include "suite/base/CParms.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/models/LiangZZFun.h"

namespace {

// Checks what the CLiangDatasetImp singleton writes for a line of beams on columns. Each test lays
// out a small floor, has it recognised into a support object, may place values on its spans with
// storeKuaValue, then runs one build or write-back and reads the result through label or from a
// table. Storing on a span has to follow recognition, which creates the spans and gives them their
// first values. Spans count from 0 while table rows count from 1, so span k is row k + 1. The
// singleton's current data set outlives a call, so a test that sets it also clears it.
class PFDataBuildTest : public DataFloor {};

TEST_F(PFDataBuildTest, Recognition_GivesEveryNewSpanTheElevationOfItsLevelBeam)
{
    // The span holds the elevation as plain "3600"; the table built from the same object shows it
    // as "3.600".
    const Recognised r = twoSpans(3600);
    EXPECT_EQ(CString(L"3600"), label(r.zzId, 0, LiangPFKey::bg));
    EXPECT_EQ(CString(L"3600"), label(r.zzId, 1, LiangPFKey::bg));
    // The section equals the beam's: no section is stored.
    EXPECT_EQ(CString(), label(r.zzId, 0, LiangPFKey::jm));
}

TEST_F(PFDataBuildTest, UpdateKuaInfo_ElevationKindClearsASlopeLeaves)
{
    // Both spans get "123", which recognition never writes here, so a cleared value and an
    // untouched one can each be told from the original "3600".
    const Recognised r = twoSpans(3600);
    storeKuaValue(r.zzId, 0, LiangPFKey::bg, L"123");
    storeKuaValue(r.zzId, 1, LiangPFKey::bg, L"123");
    {
        // SetBGData takes ownership of the new elevation kind. The beam is closed before
        // UpdateKuaInfo runs, because an object still open for write refuses to be opened again.
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, pieces[0], AcDb::kForWrite));
        liang->SetBGData(std::make_unique<OdBGLine_JD>());
        liang->close();
    }
    // Tops of 3600 and 3000 make the second beam slope, and its span's "123" is expected to
    // survive the write-back.
    builder->setBeamTops(pieces[1], 3600, 3000);
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->UpdateKuaInfo(r.zzId, kjl));
    EXPECT_EQ(CString(), label(r.zzId, 0, LiangPFKey::bg));
    EXPECT_EQ(CString(L"123"), label(r.zzId, 1, LiangPFKey::bg));
    // The write-back leaves no current table behind, and a null id returns 0.
    EXPECT_EQ(nullptr, CLiangDatasetImp::Instance()->GetCurDataSet());
    EXPECT_EQ(0, CLiangDatasetImp::Instance()->UpdateKuaInfo(AcDbObjectId(), kjl));
}

TEST_F(PFDataBuildTest, UpdateKuaInfo_AVaryingCantileverEndStoresItsSection)
{
    // Columns at 0 and 6000 under a beam 8000 long give span 0 between the columns and span 1 as a
    // cantilever of 2000.
    for (double x : {0.0, 6000.0})
        column(zhu, x, 0, 100);
    pieces = beam(kjl, {AcGePoint3d(0, 0, 0), AcGePoint3d(8000, 0, 0)});
    const Recognised r = recognise(pieces);
    ASSERT_EQ(RTNORM, r.result);
    ASSERT_TRUE(CLiangExport::SetRightXT(pieces[0], 300, 2000));
    // The preparation carries the span's end height onto the beam; the span holds it too.
    storeKuaValue(r.zzId, 1, LiangPFKey::jm, L"300*600/300");
    // Span 1's "300*600/300" differs from the beam's plain "300*600" and stays stored; span 0 has
    // the beam's own section, so its value stays empty.
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->UpdateKuaInfo(r.zzId, kjl));
    EXPECT_EQ(CString(L"300*600/300"), label(r.zzId, 1, LiangPFKey::jm));
    EXPECT_EQ(CString(), label(r.zzId, 0, LiangPFKey::jm));
}

// Lines of every kind of end a section is read at, a user's sections on some spans (an end
// span's after its "/" is the cantilever's end height the preparation carries onto the beam):
// the sections the write-back stores are the ones it stored when it took them from the span
// table (the support object's values read into it, then its section rows filled), every span's.
TEST_F(PFDataBuildTest, UpdateKuaInfo_StoresTheSectionsTheSpanTableGave)
{
    struct Piece {
        double from, to, height;
    };
    struct Case {
        const char* name;
        std::vector<double> columns;
        std::vector<Piece> pieces;
        // The int is the span's index from 0, not its table row.
        std::vector<std::pair<int, const wchar_t*>> stored; // a user's section on a span
        bool endHeight;                                     // an end span's section shows one
    };
    // A slash alone does not make an end height: in "a user's sections" the last span ends on a
    // column at 12000, so its "300*600/300" must reach the table without the "/300" and the flag
    // is false.
    const std::vector<Case> cases = {
        {"two level spans", {0, 6000, 12000}, {{0, 6000, 600}, {6000, 12000, 600}}, {}, false},
        {"a user's sections", {0, 6000, 12000}, {{0, 6000, 600}, {6000, 12000, 600}},
         {{0, L"250*500"}, {1, L"300*600/300"}}, false},
        {"a deeper middle span", {0, 6000, 12000, 18000},
         {{0, 6000, 600}, {6000, 12000, 700}, {12000, 18000, 600}}, {{1, L"300*600"}}, false},
        {"a cantilever at the end", {0, 6000}, {{0, 8000, 600}}, {{1, L"300*600/300"}}, true},
        {"a cantilever at the start", {2000, 8000}, {{0, 8000, 600}}, {{0, L"300*600/250"}}, true},
        {"cantilevers at both ends", {2000, 6000}, {{0, 8000, 600}},
         {{0, L"300*600/250"}, {1, L"1*1"}, {2, L"300*600/300"}}, true},
        {"a cantilever without an end height", {0, 6000}, {{0, 8000, 600}}, {}, false},
        {"one span, a cantilever at its end", {0}, {{0, 4000, 600}}, {{0, L"300*600/200"}}, true},
        {"one span, a cantilever at its start", {4000}, {{0, 4000, 600}}, {{0, L"300*600/200"}}, true},
        {"a cantilever end in two pieces", {0, 6000}, {{0, 6000, 600}, {6000, 8000, 600}},
         {{1, L"300*600/300"}}, true},
        // The end span's section is the beam's with the end height: the user's goes.
        {"a user's section at a cantilever end", {0, 6000}, {{0, 8000, 600}}, {{1, L"250*500/300"}}, true},
        {"one span, a user's section at its cantilever end", {0}, {{0, 4000, 700}}, {{0, L"1*1/200"}}, true},
    };
    CLiangDatasetImp* imp = CLiangDatasetImp::Instance();
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const Case& line = cases[c];
        // Lines lie 10000 apart in y, the last at 110000, so that one case's columns and beams
        // stay clear of another's.
        const double y = 10000.0 * static_cast<double>(c);
        for (double x : line.columns)
            column(zhu, x, y, 100);
        AcDbObjectIdArray ids;
        for (const Piece& p : line.pieces)
            ids.append(beam(kjl, {AcGePoint3d(p.from, y, 0), AcGePoint3d(p.to, y, 0)}, p.height));
        const Recognised r = recognise(ids);
        ASSERT_EQ(RTNORM, r.result) << line.name;
        for (const auto& [kua, text] : line.stored)
            storeKuaValue(r.zzId, kua, LiangPFKey::jm, text);

        const int spans = CLiangLogic::Instance()->GetKuaCount(r.zzId);
        // The expected sections start from what the spans hold after the user's values are stored,
        // because a span whose table section equals its beam's own is left as it was.
        std::vector<CString> expected;
        for (int k = 0; k < spans; ++k)
            expected.push_back(label(r.zzId, k, LiangPFKey::jm));
        // The order matters: LoadZZ sets up the line's groups, GetDataFrom reads the object's
        // values into the table, and FillKuaJMOfZZ, which takes no argument, then fills the
        // section rows of the current data set.
        ASSERT_EQ(1, imp->LoadZZ(r.zzId, kjl)) << line.name;
        std::unique_ptr<NDataModelDataSet> table = tableFor(r.zzId);
        ASSERT_EQ(1, LiangZZFun::GetDataFrom(r.zzId, table.get())) << line.name;
        imp->SetCurDataSet(table.get());
        imp->FillKuaJMOfZZ();
        // The table belongs to this loop pass, so the singleton must let go of it before it is
        // destroyed.
        imp->SetCurDataSet(nullptr);
        bool endSection = false;
        for (const auto& group : CLiangDatasetImpState::groups()) {
            const AcDbObjectId liangId = group->GetFirstBorder().GetAttachObj();
            const CString inTable = table->GetAsString(LiangPFKey::jm, group->m_nKuaIndex + 1);
            // The beam's section in the form the table uses, width * height, such as "300*600".
            const CString own = kvcommon::SimpleStr(CLiangExport::GetWidth(liangId), 3) + L"*" +
                                kvcommon::SimpleStr(CLiangExport::GetHeight(liangId), 3);
            // Only a differing section replaces the expected one. With "250*500/300" stored on the
            // cantilever of a 300*600 beam, the table gives "300*600/300", which is not "300*600",
            // so that becomes the expected text.
            if (own != inTable)
                expected[static_cast<std::size_t>(group->m_nKuaIndex)] = inTable;
            endSection = endSection || inTable.Find(L'/') >= 0;
        }
        EXPECT_EQ(line.endHeight, endSection) << line.name;

        // Runs last, since it overwrites the very span values from which the expected ones were
        // gathered.
        ASSERT_EQ(1, imp->UpdateKuaInfo(r.zzId, kjl)) << line.name;
        for (int k = 0; k < spans; ++k)
            EXPECT_EQ(expected[static_cast<std::size_t>(k)], label(r.zzId, k, LiangPFKey::jm))
                << line.name << ", span " << k;
    }
}

TEST_F(PFDataBuildTest, RefreshLiangCMLJ_AUsersTieBarsStayUnwrapped)
{
    const Recognised r = twoSpans();
    // Parentheses mark a derived value. "A8@400" has none and must come back unchanged, while "()"
    // is an empty derived one that may be refilled; only its opening parenthesis is checked.
    storeKuaValue(r.zzId, 0, LiangPFKey::cmlj, L"A8@400");
    storeKuaValue(r.zzId, 1, LiangPFKey::cmlj, L"()");
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->RefreshLiangCMLJ(r.zzId));
    EXPECT_EQ(CString(L"A8@400"), label(r.zzId, 0, LiangPFKey::cmlj));
    const CString derived = label(r.zzId, 1, LiangPFKey::cmlj);
    EXPECT_EQ(L'(', derived.GetString()[0]);
    EXPECT_EQ(0, CLiangDatasetImp::Instance()->RefreshLiangCMLJ(AcDbObjectId()));
}

TEST_F(PFDataBuildTest, GetPFDataFromZZ_FillsEveryRowAndTheParallelParameters)
{
    const Recognised r = twoSpans(3600);
    std::unique_ptr<NDataModelDataSet> table(CKvSpecialDataSet::GetPfliangDataSet());
    CParms parms;
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->GetPFDataFromZZ(r.zzId, kjl, AcDbObjectIdArray(), table.get(), parms, 1));
    ASSERT_EQ(2, table->GetRowCount());
    // The elevation 3600 is written in thousands with three decimals, "3.600", while length and
    // section stay in whole units; the number column repeats the row, "1" then "2".
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(CString(L"3.600"), table->GetAsString(LiangPFKey::bg, row));
        EXPECT_EQ(CString(L"6000"), table->GetAsString(LiangPFKey::kc, row));
        EXPECT_EQ(CString(L"300*600"), table->GetAsString(LiangPFKey::jm, row));
        EXPECT_EQ(kvcommon::CStr(row), table->GetAsString(LiangPFKey::kh, row));
    }
    // Both parameters are present even with no parallel wall, holding "0". The caption asks
    // whether a parallel wall counts as a support, 0 for no and 1 for yes.
    for (const wchar_t* name : {L"beginParallel", L"endParallel"}) {
        const CParm* parm = parms.GetParm(name);
        ASSERT_NE(nullptr, parm) << name;
        EXPECT_EQ(CString(L"0"), parm->GetParmValue());
        EXPECT_EQ(CString(L"是否平行墙为支座,0不是 1是"), parm->GetParmCaption());
    }
    // A null table or an id that is no support object: 0.
    EXPECT_EQ(0, CLiangDatasetImp::Instance()->GetPFDataFromZZ(r.zzId, kjl, AcDbObjectIdArray(), nullptr, parms, 1));
    EXPECT_EQ(0, CLiangDatasetImp::Instance()->GetPFDataFromZZ(pieces[0], kjl, AcDbObjectIdArray(), table.get(), parms, 1));
}

TEST_F(PFDataBuildTest, GetPFDataFromZZOfLiangs_BuildsWhatReadingTheBeamsBuilds)
{
    const Recognised r = twoSpans(3600);
    column(zhu, 3000, 1500, 100);
    AcDbObjectIdArray related;
    related.append(pieces[0]);
    // A real support object, a beam's id and a null id: the two entry points must agree on
    // refusals as well as on builds.
    for (const AcDbObjectId zzId : {r.zzId, pieces[0], AcDbObjectId()}) {
        AcDbObjectIdArray beams;
        CLiangLogic::Instance()->GetLiang(zzId, beams);
        std::unique_ptr<NDataModelDataSet> read(CKvSpecialDataSet::GetPfliangDataSet());
        std::unique_ptr<NDataModelDataSet> given(CKvSpecialDataSet::GetPfliangDataSet());
        CParms readParms, givenParms;
        const int built = CLiangDatasetImp::Instance()->GetPFDataFromZZ(zzId, kjl, related, read.get(), readParms, 1);
        EXPECT_EQ(built, CLiangDatasetImp::Instance()->GetPFDataFromZZOfLiangs(zzId, kjl, beams, related, given.get(),
                                                                               givenParms, 1));
        // The sizes are asserted first because the loops below index both tables by the first
        // one's counts; rows run from 1, columns from 0.
        ASSERT_EQ(read->GetRowCount(), given->GetRowCount());
        ASSERT_EQ(read->GetFieldCount(), given->GetFieldCount());
        for (int row = 1; row <= read->GetRowCount(); ++row)
            for (int col = 0; col < read->GetFieldCount(); ++col)
                EXPECT_EQ(read->GetAsString(col, row), given->GetAsString(col, row)) << row << ", " << col;
        // Only the presence of each parameter is compared, not its value.
        for (const wchar_t* name : {L"beginParallel", L"endParallel"})
            EXPECT_EQ(readParms.GetParm(name) != nullptr, givenParms.GetParm(name) != nullptr) << name;
    }
}

TEST_F(PFDataBuildTest, SnapKuaToBorders_SpansOffTheNearestBorderMoveOntoIt)
{
    const Recognised r = twoSpans();
    // Gives the begin and end y of each span, four values for two spans. If the object cannot be
    // opened the list is empty and the comparisons fail.
    auto spanYs = [&]() {
        std::vector<double> ys;
        CKvAcLiangZZ* zz = nullptr;
        if (acdbOpenObject(zz, r.zzId, AcDb::kForRead) == Acad::eOk) {
            for (int k = 0; k < zz->GetKuaCount(); ++k)
                ys.insert(ys.end(), {zz->GetKua(k)->GetBeginPoint().y, zz->GetKua(k)->GetEndPoint().y});
            zz->close();
        }
        return ys;
    };
    CArray<CGeBorder> borders;
    // The far border comes first, so picking the first in the array instead of the nearest would
    // show as a y of 5000.
    borders.Add(CGeBorder(AcGePoint3d(-1000, 5000, 0), AcGePoint3d(13000, 5000, 0)));
    borders.Add(CGeBorder(AcGePoint3d(-1000, 0.5, 0), AcGePoint3d(13000, 0.5, 0)));
    // Through the middle of every span, within 1: nothing moves.
    CLiangDatasetImp::Instance()->SnapKuaToBorders(r.zzId, borders);
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0}), spanYs());
    // At 100 the border is still the nearest, 100 against 5000, but now lies beyond the distance
    // of 1 that leaves spans in place, so both ends of both spans move.
    borders[1] = CGeBorder(AcGePoint3d(-1000, 100, 0), AcGePoint3d(13000, 100, 0));
    CLiangDatasetImp::Instance()->SnapKuaToBorders(r.zzId, borders);
    EXPECT_EQ((std::vector<double>{100, 100, 100, 100}), spanYs());
}

} // namespace
