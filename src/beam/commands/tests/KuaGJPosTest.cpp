// Rebar positions of spans: stepping from a clicked position to the next shown one with its
// parameter rows, and the selected flags of spans.
#include <memory>

#include <gmock/gmock.h>

#include "beam/commands/LiangHIM.h"
#include "beam/commands/tests/BeamCommandFloor.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"

namespace {

class KuaGJPosTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        zhu = component(201);
    }
    // Columns at 0, 6000, 12000 and one beam of the component through them, recognised.
    AcDbObjectId line(int comId)
    {
        for (double x : {0.0, 6000.0, 12000.0})
            column(zhu, x, 0, 100);
        const Recognised r = recognise(beam(comId, {AcGePoint3d(0, 0, 0), AcGePoint3d(12000, 0, 0)}));
        EXPECT_EQ(RTNORM, r.result);
        return r.zzId;
    }
    // The step from the clicked position: where it lands and the parameter names filled there.
    struct Step {
        int result = 0;
        AcGePoint3d pt;
        std::vector<CString> names;
    };
    static Step step(AcDbObjectId zzId, const AcGePoint3d& click)
    {
        Step out;
        AcDbObjectId outZZ;
        NDataModelDataSet* parms = nullptr;
        out.result = CLiangHIM::Instance()->GetNextGJPos(zzId, click, outZZ, out.pt, parms);
        std::unique_ptr<NDataModelDataSet> owned(parms);
        if (owned)
            for (int r = 1; r <= owned->GetRowCount(); ++r)
                out.names.push_back(owned->GetAsString(CKVGridStyleTable::CFieldInfo::parmName, r));
        return out;
    }
    static bool same(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-6; }

    int zhu = 0;
};

TEST_F(KuaGJPosTest, GetNextGJPos_StepsThroughTheTopAndBottomPositionsSpanBySpan)
{
    const AcDbObjectId zzId = line(component(101));
    using Pos = CKvAcLiangKua::GJPOS;
    const Step fromRightTop = step(zzId, centre(zzId, 0, Pos::GJPOS_YZZ));
    ASSERT_EQ(1, fromRightTop.result);
    EXPECT_TRUE(same(centre(zzId, 0, Pos::GJPOS_XB), fromRightTop.pt));
    EXPECT_EQ(std::vector<CString>{L"xbgj"}, fromRightTop.names);

    // The bottom bars of the last span go on to the first span's start.
    const Step fromLast = step(zzId, centre(zzId, 1, Pos::GJPOS_XB));
    ASSERT_EQ(1, fromLast.result);
    EXPECT_TRUE(same(centre(zzId, 0, Pos::GJPOS_ZZZ), fromLast.pt));
    EXPECT_EQ(std::vector<CString>{L"sbzzzgj"}, fromLast.names);

    // Beside every span: nothing to step from.
    EXPECT_EQ(0, step(zzId, AcGePoint3d(6000, 90000, 0)).result);
    EXPECT_EQ(0, step(AcDbObjectId(), AcGePoint3d()).result);
}

TEST_F(KuaGJPosTest, GetNextGJPos_AFoundationBeamClickedOutsideItsOrderGoesToTheNextSpan)
{
    // The foundation beam's rebar type is that of frame beams, whose position 3 has parameters.
    const AcDbObjectId zzId = line(component(104, {{L"", L"GJComType", L"101"}}));
    using Pos = CKvAcLiangKua::GJPOS;
    const Step s = step(zzId, centre(zzId, 0, Pos::GJPOS_ZZZ));
    ASSERT_EQ(1, s.result);
    EXPECT_TRUE(same(centre(zzId, 1, Pos::GJPOS_3, 1), s.pt));
    EXPECT_EQ(std::vector<CString>{L"jm"}, s.names);
}

TEST_F(KuaGJPosTest, SelectedFlags_OneSpanOrEverySpan)
{
    const AcDbObjectId zzId = line(component(101));
    auto flags = [&]() {
        std::vector<int> out;
        CKvAcLiangZZ* zz = nullptr;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) == Acad::eOk) {
            for (int k = 0; k < zz->GetKuaCount(); ++k)
                out.push_back(zz->GetKua(k)->IsSelected());
            zz->close();
        }
        return out;
    };
    CLiangHIM* him = CLiangHIM::Instance();
    him->SetKuaSelected(zzId, 1, 1);
    EXPECT_EQ((std::vector<int>{0, 1}), flags());
    him->SetKuaSelected(zzId, 5, 1); // no such span
    him->SetAllKuaSelected(zzId, 1);
    EXPECT_EQ((std::vector<int>{1, 1}), flags());
    him->SetAllKuaSelected(zzId, 0);
    EXPECT_EQ((std::vector<int>{0, 0}), flags());
}

} // namespace
