// Drawing texts written as span labels: the text normalised, the one-item position written
// without the dialog when the text fits its rule, the dialog choosing the item otherwise, the
// elevation typed in metres stored in millimetres, and the top bar carried to the next span.
#include <gmock/gmock.h>

#include "beam/commands/LiangCmds.h"
#include "beam/commands/tests/BeamLabelFloor.h"
#include "beam/data/LiangPFKeys.h"
#include "cad/AcDbText.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "win32/Utf8.h"

namespace {

using Pos = CKvAcLiangKua::GJPOS;

class LabelTextCommandTest : public BeamLabelFloor {
protected:
    // A beam of a component of the type with `count` spans of 6000 on columns, recognised.
    AcDbObjectId spans(int type, int count, double y = 0)
    {
        const int comId = floorComponent(type, L"L" + std::to_wstring(type) + L"-" + std::to_wstring(static_cast<int>(y)));
        for (int k = 0; k <= count; ++k)
            column(zhu, 6000.0 * k, y, 100);
        const Recognised r = recognise(beam(comId, {AcGePoint3d(0, y, 0), AcGePoint3d(6000.0 * count, y, 0)}));
        EXPECT_EQ(RTNORM, r.result);
        return r.zzId;
    }
    AcDbObjectId text(const wchar_t* contents)
    {
        auto* entity = new AcDbText(AcGePoint3d(0, -5000, 0), contents);
        AcDbObjectId id;
        EXPECT_TRUE(SLPubFun::AppendToDb(entity, id));
        return id;
    }
    // SetLabelByText with the dialog lines queued; the queue must be used up.
    int setLabel(AcDbObjectId zzId, int kua, const AcGePoint3d& pt, const wchar_t* label,
                 const std::vector<const wchar_t*>& dialogLines = {})
    {
        auto& queue = tessarel::script::InputQueue::instance();
        queue.clear();
        for (const wchar_t* line : dialogLines)
            queue.push(line);
        const int result = CLiangCmds::Instance()->SetLabelByText(zzId, kua, pt, label);
        EXPECT_TRUE(queue.empty());
        EXPECT_FALSE(queue.failure().has_value());
        return result;
    }
};

TEST_F(LabelTextCommandTest, RecogniseLiangLabel_TextWithXBetweenBlanks_IsWrittenWithTheTimesSign)
{
    const AcDbObjectId zz = spans(101, 2);
    const AcDbObjectId written = text(L"  2x25 ");
    run(L"KvCmd_RecogniseLiangLabel",
        {L"<pick " + handleText(written) + L">", pickAt(zz, centre(zz, 0, Pos::GJPOS_3)),
         pickAt(zz, centre(zz, 1, Pos::GJPOS_3)), L"<esc>", L"<esc>"});
    EXPECT_EQ(label(zz, 0, LiangPFKey::jm), CString(L"2*25"));
    EXPECT_EQ(label(zz, 1, LiangPFKey::jm), CString(L"2*25"));
}

TEST_F(LabelTextCommandTest, SetLabelByText_OneItem_FittingTextWithoutDialog_OtherTextThroughIt)
{
    const AcDbObjectId zz = spans(101, 3);
    const AcGePoint3d bottom = centre(zz, 0, Pos::GJPOS_XB);
    EXPECT_EQ(1, setLabel(zz, 0, bottom, L"3B25"));
    EXPECT_EQ(label(zz, 0, LiangPFKey::xbgj), CString(L"3B25"));
    // A text its rule refuses: cancelled writes nothing; corrected in the dialog it is written.
    EXPECT_EQ(0, setLabel(zz, 0, bottom, L"3*25", {L"<press IDCANCEL>"}));
    EXPECT_EQ(label(zz, 0, LiangPFKey::xbgj), CString(L"3B25"));
    EXPECT_EQ(1, setLabel(zz, 0, bottom, L"3*25", {L"<set 298 4C22>", L"<press 1>"}));
    EXPECT_EQ(label(zz, 0, LiangPFKey::xbgj), CString(L"4C22"));
}

TEST_F(LabelTextCommandTest, SetLabelByText_SupportTopBar_CarriedToTheNeighbourEndOnlyWhenEmpty)
{
    const AcDbObjectId zz = spans(101, 3);
    storeKuaValue(zz, 2, LiangPFKey::sbzzzgj, L"2B16");
    EXPECT_EQ(1, setLabel(zz, 0, centre(zz, 0, Pos::GJPOS_YZZ), L"2B20"));
    EXPECT_EQ(1, setLabel(zz, 1, centre(zz, 1, Pos::GJPOS_YZZ), L"2B22"));
    EXPECT_EQ(1, setLabel(zz, 2, centre(zz, 2, Pos::GJPOS_YZZ), L"2B25"));
    EXPECT_EQ(label(zz, 1, LiangPFKey::sbzzzgj), CString(L"2B20"));
    EXPECT_EQ(label(zz, 2, LiangPFKey::sbzzzgj), CString(L"2B16"));
    // The left support's bars go back to the previous span's right end.
    EXPECT_EQ(1, setLabel(zz, 1, centre(zz, 1, Pos::GJPOS_ZZZ), L"3B18"));
    EXPECT_EQ(label(zz, 0, LiangPFKey::sbyzzgj), CString(L"2B20"));
}

TEST_F(LabelTextCommandTest, SetLabelByText_ElevationInMetres_StoredInMillimetresOnBothPaths)
{
    struct Case {
        int type; // 101: several items at place 5 (the dialog runs); 102: the elevation alone
        const wchar_t* typed;
        const wchar_t* stored;
    };
    const Case cases[] = {{101, L"(-0.100)", L"3500"}, {101, L"3.500", L"3500"}, {102, L"(-0.100)", L"3500"},
                          {102, L"3.500", L"3500"}};
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(tessarel::toUtf8(c.typed) + " on " + std::to_string(c.type));
        const AcDbObjectId zz = spans(c.type, 1, y);
        y += 20000;
        const std::vector<const wchar_t*> dialog =
            c.type == 101 ? std::vector<const wchar_t*>{L"<press 1>"} : std::vector<const wchar_t*>{};
        EXPECT_EQ(1, setLabel(zz, 0, centre(zz, 0, Pos::GJPOS_5), c.typed, dialog));
        EXPECT_EQ(label(zz, 0, LiangPFKey::bg), CString(c.stored));
    }
}

TEST_F(LabelTextCommandTest, SetLabelByText_ClickBesideEveryPosition_AnswersRTERROR_WritesNothing)
{
    const AcDbObjectId zz = spans(101, 1);
    // The span's band is the beam's width; its positions lie beside it.
    CKvAcLiangZZ* support = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(support, zz, AcDb::kForWrite));
    support->GetKua(0)->SetWidth(300);
    support->close();
    EXPECT_EQ(RTERROR, setLabel(zz, 0, AcGePoint3d(3000, 20, 0), L"3B25"));
    EXPECT_EQ(label(zz, 0, LiangPFKey::xbgj), CString());
}

} // namespace
