// The builds of a support object's plane-notation table, and the values written back onto its
// spans: the first section and elevation, and the derived side tie bars.
#include "DataFloor.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "suite/base/KvCommon.h"
#include "suite/base/CParms.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLiang.h"

namespace {

class PFDataBuildTest : public DataFloor {};

TEST_F(PFDataBuildTest, Recognition_GivesEveryNewSpanTheElevationOfItsLevelBeam)
{
    const Recognised r = twoSpans(3600);
    EXPECT_EQ(CString(L"3600"), label(r.zzId, 0, LiangPFKey::bg));
    EXPECT_EQ(CString(L"3600"), label(r.zzId, 1, LiangPFKey::bg));
    // The section equals the beam's: no section is stored.
    EXPECT_EQ(CString(), label(r.zzId, 0, LiangPFKey::jm));
}

TEST_F(PFDataBuildTest, UpdateKuaInfo_ElevationKindClearsASlopeLeaves)
{
    const Recognised r = twoSpans(3600);
    storeKuaValue(r.zzId, 0, LiangPFKey::bg, L"123");
    storeKuaValue(r.zzId, 1, LiangPFKey::bg, L"123");
    {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, pieces[0], AcDb::kForWrite));
        liang->SetBGData(std::make_unique<OdBGLine_JD>());
        liang->close();
    }
    builder->setBeamTops(pieces[1], 3600, 3000);
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->UpdateKuaInfo(r.zzId, kjl));
    EXPECT_EQ(CString(), label(r.zzId, 0, LiangPFKey::bg));
    EXPECT_EQ(CString(L"123"), label(r.zzId, 1, LiangPFKey::bg));
    EXPECT_EQ(nullptr, CLiangDatasetImp::Instance()->GetCurDataSet());
    EXPECT_EQ(0, CLiangDatasetImp::Instance()->UpdateKuaInfo(AcDbObjectId(), kjl));
}

TEST_F(PFDataBuildTest, UpdateKuaInfo_AVaryingCantileverEndStoresItsSection)
{
    for (double x : {0.0, 6000.0})
        column(zhu, x, 0, 100);
    pieces = beam(kjl, {AcGePoint3d(0, 0, 0), AcGePoint3d(8000, 0, 0)});
    const Recognised r = recognise(pieces);
    ASSERT_EQ(RTNORM, r.result);
    ASSERT_TRUE(CLiangExport::SetRightXT(pieces[0], 300, 2000));
    // The preparation carries the span's end height onto the beam; the span holds it too.
    storeKuaValue(r.zzId, 1, LiangPFKey::jm, L"300*600/300");
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->UpdateKuaInfo(r.zzId, kjl));
    EXPECT_EQ(CString(L"300*600/300"), label(r.zzId, 1, LiangPFKey::jm));
    EXPECT_EQ(CString(), label(r.zzId, 0, LiangPFKey::jm));
}

TEST_F(PFDataBuildTest, RefreshLiangCMLJ_AUsersTieBarsStayUnwrapped)
{
    const Recognised r = twoSpans();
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
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(CString(L"3.600"), table->GetAsString(LiangPFKey::bg, row));
        EXPECT_EQ(CString(L"6000"), table->GetAsString(LiangPFKey::kc, row));
        EXPECT_EQ(CString(L"300*600"), table->GetAsString(LiangPFKey::jm, row));
        EXPECT_EQ(kvcommon::CStr(row), table->GetAsString(LiangPFKey::kh, row));
    }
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
    for (const AcDbObjectId zzId : {r.zzId, pieces[0], AcDbObjectId()}) {
        AcDbObjectIdArray beams;
        CLiangLogic::Instance()->GetLiang(zzId, beams);
        std::unique_ptr<NDataModelDataSet> read(CKvSpecialDataSet::GetPfliangDataSet());
        std::unique_ptr<NDataModelDataSet> given(CKvSpecialDataSet::GetPfliangDataSet());
        CParms readParms, givenParms;
        const int built = CLiangDatasetImp::Instance()->GetPFDataFromZZ(zzId, kjl, related, read.get(), readParms, 1);
        EXPECT_EQ(built, CLiangDatasetImp::Instance()->GetPFDataFromZZOfLiangs(zzId, kjl, beams, related, given.get(),
                                                                               givenParms, 1));
        ASSERT_EQ(read->GetRowCount(), given->GetRowCount());
        ASSERT_EQ(read->GetFieldCount(), given->GetFieldCount());
        for (int row = 1; row <= read->GetRowCount(); ++row)
            for (int col = 0; col < read->GetFieldCount(); ++col)
                EXPECT_EQ(read->GetAsString(col, row), given->GetAsString(col, row)) << row << ", " << col;
        for (const wchar_t* name : {L"beginParallel", L"endParallel"})
            EXPECT_EQ(readParms.GetParm(name) != nullptr, givenParms.GetParm(name) != nullptr) << name;
    }
}

TEST_F(PFDataBuildTest, SnapKuaToBorders_SpansOffTheNearestBorderMoveOntoIt)
{
    const Recognised r = twoSpans();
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
    borders.Add(CGeBorder(AcGePoint3d(-1000, 5000, 0), AcGePoint3d(13000, 5000, 0)));
    borders.Add(CGeBorder(AcGePoint3d(-1000, 0.5, 0), AcGePoint3d(13000, 0.5, 0)));
    // Through the middle of every span, within 1: nothing moves.
    CLiangDatasetImp::Instance()->SnapKuaToBorders(r.zzId, borders);
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0}), spanYs());
    borders[1] = CGeBorder(AcGePoint3d(-1000, 100, 0), AcGePoint3d(13000, 100, 0));
    CLiangDatasetImp::Instance()->SnapKuaToBorders(r.zzId, borders);
    EXPECT_EQ((std::vector<double>{100, 100, 100, 100}), spanYs());
}

} // namespace
