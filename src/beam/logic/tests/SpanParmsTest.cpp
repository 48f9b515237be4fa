// The values shown at a place of a span, the selected place, the copy onto a clicked place, and
// the beam line's elevation, section and span readings.
#include <memory>

#include <gmock/gmock.h>

#include "LabelFloor.h"
#include "beam/data/LiangDatasetImp.h"
#include "cad/AcDbPolyline.h"
#include "common/tests/RectangleOutline.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/CParms.h"
#include "suite/dataset/NDataModelDataSet.h"

using ::testing::ElementsAre;

namespace {

// Each test gets its own freshly recognised line in r and calls CLiangLogic with a span index and
// a place or a clicked point. What was written is read back from the support object itself, so the
// checks do not lean on the logic's own getters. Span indices count from 0, which makes span 1 the
// middle one.
class SpanParmsTest : public LabelFloor {
protected:
    // Span 1 of a 3-span line runs from 4000 to 8000 along y = 0; below it (y = -200) lie its
    // places 4 (start, "xbgj"), 3 (middle, "jm") and 5 (end, "ykj" and "zkjjmcd").
    void SetUp() override
    {
        LabelFloor::SetUp();
        // The first list bounds the spans, 0 to 4000, 4000 to 8000 and 8000 to 12000; the beam
        // itself is drawn in one piece from 0 to 12000. The base set-up has to come first.
        r = line({0, 4000, 8000, 12000}, {0, 12000});
    }
    static inline const AcGePoint3d kPlace4{4500, -200, 0};
    static inline const AcGePoint3d kPlace3{6000, -200, 0};
    static inline const AcGePoint3d kPlace5{7500, -200, 0};
    static inline const AcGePoint3d kNowhere{6000, -5000, 0};

    // Builds a source list with empty captions and type 1, keeping the order of the entries; the
    // order matters where two sources could fill the same field.
    static CParms parms(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> entries)
    {
        CParms out;
        for (const auto& [name, value] : entries)
            out.Add(name, value, CString(), 1);
        return out;
    }
    // Answers -1 when the object cannot be opened, a value that no expected mask has. The span
    // must exist, as it is used without a test.
    int selectedOf(int kua)
    {
        CKvAcLiangZZ* zz = nullptr;
        int mask = -1;
        if (acdbOpenObject(zz, r.zzId, AcDb::kForRead) == Acad::eOk) {
            mask = zz->GetKua(kua)->GetSelectedPos();
            zz->close();
        }
        return mask;
    }
    // False means either that the span has no such value or that the object could not be opened.
    bool hasLabel(int kua, const wchar_t* field)
    {
        CKvAcLiangZZ* zz = nullptr;
        CString value;
        int has = 0;
        if (acdbOpenObject(zz, r.zzId, AcDb::kForRead) == Acad::eOk) {
            has = zz->GetKua(kua)->GetValue(field, value);
            zz->close();
        }
        return has != 0;
    }

    Recognised r;
};

TEST_F(SpanParmsTest, SetPosSelected_MarksThePlaceByItsBit)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    // Place p sets bit p + 1, so 0 gives 2, 1 gives 4 and 2 gives 8, while -1 clears the mask.
    // Each call replaces the last selection: after place 0, place 2 must give 8 and not 10.
    const std::pair<int, int> cases[] = {{0, 2}, {2, 8}, {1, 4}, {-1, 0}};
    for (const auto& [place, mask] : cases) {
        logic->SetPosSelected(r.zzId, 1, place);
        EXPECT_EQ(mask, selectedOf(1)) << place;
    }
    logic->SetPosSelected(r.zzId, 1, 2);
    logic->SetPosSelected(r.zzId, 5, 0); // no such span: nothing changes
    EXPECT_EQ(8, selectedOf(1));
}

TEST_F(SpanParmsTest, GetParms_TheFieldsOfThePlaceWithTheSpansValues)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->SetKuaLabelOnly(r.zzId, 1, L"xbgj", L"4C22");
    CParms out = parms({{L"kept", L"1"}});
    // Place -1 has no fields, so the list keeps its one entry; place 4 below adds its field behind
    // that entry instead of starting the list anew.
    logic->GetParmsOfKua(r.zzId, 1, -1, out);
    EXPECT_EQ(1, out.GetCount());
    logic->GetParmsOfKua(r.zzId, 1, 4, out);
    ASSERT_EQ(2, out.GetCount());
    EXPECT_EQ(CString(L"xbgj"), out.GetAt(1).GetParmName());
    EXPECT_EQ(CString(L"4C22"), out.GetAt(1).GetParmValue());
    EXPECT_EQ(CString(), out.GetAt(1).GetParmCaption());
    EXPECT_EQ(1, out.GetAt(1).GetParmType());

    CParms clicked;
    logic->GetParmsClicked(r.zzId, 1, kPlace5, clicked);
    // A click gives the two fields of place 5 first and then two more, bg and cmlj, which asking
    // by place number did not add for place 4.
    ASSERT_EQ(4, clicked.GetCount());
    EXPECT_EQ(CString(L"ykj"), clicked.GetAt(0).GetParmName());
    EXPECT_EQ(CString(L"zkjjmcd"), clicked.GetAt(1).GetParmName());
    EXPECT_EQ(CString(L"bg"), clicked.GetAt(2).GetParmName());
    EXPECT_EQ(CString(L"cmlj"), clicked.GetAt(3).GetParmName());
    CParms none;
    logic->GetParmsClicked(r.zzId, 1, kNowhere, none);
    EXPECT_EQ(0, none.GetCount());

    // The starting values differ from the expected ones, so that a result written can be told from
    // one left alone.
    int kua = -1, place = -1, foundation = 5;
    logic->GetClickInfo(r.zzId, kPlace3, kua, place, foundation);
    EXPECT_EQ(1, kua);
    EXPECT_EQ(3, place);
    EXPECT_EQ(5, foundation); // a frame beam leaves the flag as it was
    int comId = -1;
    ASSERT_EQ(1, logic->GetLiangZZComID(r.zzId, comId));
    EXPECT_EQ(kjl, comId);
}

TEST_F(SpanParmsTest, SetParmsClicked_CopiesByNameOrByTheCopyGroups)
{
    struct Case {
        const char* name;
        CParms source;
        AcGePoint3d at;
        const wchar_t* field;
        const wchar_t* value; // null: not written
    };
    // The copy tries the field's own name first and then the sources of its group in their order:
    // with sbkzgj and sbzzzgj both offered to xbgj, 2C22 wins over 2C20. The last row must stay
    // last, because the check after the loop reads the beam that it changed.
    const Case cases[] = {
        {"a top bar to a place of bottom bars", parms({{L"sbzzzgj", L"2C20"}}), kPlace4, L"xbgj", L"2C20"},
        {"the first source of the group wins",
         parms({{L"sbkzgj", L"2C22"}, {L"sbzzzgj", L"2C20"}}),
         kPlace4,
         L"xbgj",
         L"2C22"},
        {"the same name before the group", parms({{L"sbkzgj", L"2C22"}, {L"xbgj", L"3C25"}}), kPlace4, L"xbgj",
         L"3C25"},
        {"left end value to right end value", parms({{L"zkj", L"A10@100"}}), kPlace5, L"ykj", L"A10@100"},
        {"an end value never to a length", parms({{L"zkj", L"A10@100"}}), kPlace5, L"zkjjmcd", nullptr},
        {"a click outside every place", parms({{L"xbgj", L"2C20"}}), kNowhere, L"xbgj", nullptr},
        {"a section equal to the beam's", parms({{L"jm", L"300*600"}}), kPlace3, L"jm", nullptr},
        {"a new section", parms({{L"jm", L"400*700"}}), kPlace3, L"jm", L"400*700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the line for each case, as a value copied by one case would otherwise still be
        // there for the next; r then refers to the new line.
        TearDown();
        SetUp();
        CLiangLogic::Instance()->SetParmsClicked(r.zzId, 1, c.at, c.source);
        if (!c.value) {
            EXPECT_FALSE(hasLabel(1, c.field));
            continue;
        }
        EXPECT_EQ(CString(c.value), label(r.zzId, 1, c.field));
    }
    // The new section changed the span's beam.
    AcDbObjectId middle;
    // The line of the last case is still in the drawing, so its 400*700 must have reached the
    // attached beam as a height of 700 and not just the label.
    CLiangLogic::Instance()->GetAttachLiang(r.zzId, 1, middle);
    EXPECT_EQ(700, CLiangExport::GetHeight(middle));
}

TEST_F(SpanParmsTest, NotationTableAndSpanCount_OfTheSupportObjectOnly)
{
    CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 2, L"xbgj", L"4C22");
    std::unique_ptr<NDataModelDataSet> table(CLiangDatasetImp::Instance()->CreateDataSetFromZZ(r.zzId));
    ASSERT_TRUE(table);
    EXPECT_EQ(3, table->GetRowCount());
    // Rows of the table count from 1 and spans from 0, so the label set on span 2 is found in row
    // 3.
    EXPECT_EQ(CString(L"4C22"), table->GetAsString(L"xbgj", 3));
    EXPECT_FALSE(std::unique_ptr<NDataModelDataSet>(CLiangDatasetImp::Instance()->CreateDataSetFromZZ(pieces[0])));

    EXPECT_EQ(3, CLiangLogic::Instance()->GetKuaCount(r.zzId));
    EXPECT_EQ(0, CLiangLogic::Instance()->GetKuaCount(pieces[0]));
    KvFun::ent::Erase(r.zzId, true);
    EXPECT_EQ(0, CLiangLogic::Instance()->GetKuaCount(r.zzId));
}

TEST_F(SpanParmsTest, GetBG_TheComponentsElevationByItsModeBits)
{
    struct Case {
        std::vector<tessarel::suite::AttributeRecord> attributes;
        int result;
        double bg;
    };
    // With both attributes present dbg wins, giving -50. With neither, the answer is 0 and bg must
    // keep the 7 it came with.
    const Case cases[] = {
        {{{L"SL_ParmType", L"dbg", L"-50"}, {L"SL_ParmType", L"dibg", L"-650"}}, 1, -50}, // both: the first
        {{{L"SL_ParmType", L"dibg", L"-650"}}, 1, -650},
        {{}, 0, 7},
    };
    int row = 1;
    for (const Case& c : cases) {
        const int comId = component(101, c.attributes);
        column(zhu, 0, 5000.0 * row, 100);
        column(zhu, 6000, 5000.0 * row, 100);
        const Recognised other = recognise(beam(comId, {{0, 5000.0 * row, 0}, {6000, 5000.0 * row, 0}}));
        ++row;
        double bg = 7;
        EXPECT_EQ(c.result, CLiangLogic::Instance()->GetBG(other.zzId, bg)) << row;
        EXPECT_EQ(c.bg, bg) << row;
    }
    double w = 0, h = 0;
    ASSERT_EQ(1, CLiangLogic::Instance()->GetJZBZJM(r.zzId, w, h));
    EXPECT_EQ(300, w);
    EXPECT_EQ(600, h);
}

TEST_F(SpanParmsTest, SetBJMJM_WritesTheSectionOfVariableSectionBeamsIntoTheSpansOnThem)
{
    // A second line of two pieces; the second is a variable-section beam whose own outline begins
    // exactly at the middle of the second span.
    for (double x : {0.0, 4000.0, 12000.0})
        column(zhu, x, 5000, 100);
    const AcDbObjectIdArray two = beam(kjl, {{0, 5000, 0}, {6000, 5000, 0}, {12000, 5000, 0}});
    const Recognised line2 = recognise(two);
    ASSERT_EQ(2u, line2.spans.size()); // 0 to 4000 and 4000 to 12000, whose middle is 8000
    AcDbObjectIdArray variable;
    variable.append(two[1]);
    CLiangExport::SetJM(variable, 400, 800, 1);
    {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, two[1], AcDb::kForWrite));
        AcDbPolyline own;
        // The outline starts at x = 8000, the middle of the span from 4000 to 12000, and so tests
        // that a beam touching the middle with its very edge counts as lying there.
        rectangleOutline(own, 8000, 4800, 12000, 5200);
        liang->SetBoundActual(own);
        liang->close();
    }
    CLiangLogic* logic = CLiangLogic::Instance();
    // Span 0 gets a label that must survive, as its middle lies off the variable-section beam.
    // Span 1 gets text that is no section, so that the write has both a wrong label and an error
    // mark to clear.
    logic->SetKuaLabelOnly(line2.zzId, 0, L"jm", L"250*500");
    logic->SetKuaLabelOnly(line2.zzId, 1, L"jm", L"abc");
    logic->SetDataFromLabel(line2.zzId, 1);
    ASSERT_EQ(1, hasError(line2.zzId, 1, L"jm"));
    // The answer is 0 although a section is written, so the effect has to be read from the labels.
    EXPECT_EQ(0, logic->SetBJMJM(line2.zzId));
    EXPECT_EQ(CString(L"250*500"), label(line2.zzId, 0, L"jm"));
    EXPECT_EQ(CString(L"400*800"), label(line2.zzId, 1, L"jm"));
    EXPECT_EQ(0, hasError(line2.zzId, 1, L"jm"));
}

TEST_F(SpanParmsTest, UpDataKuaPt_ErasesPiecesOfLength10OrLess)
{
    struct Case {
        double stubEnd;
        bool kept;
    };
    // The short piece starts at 6000, so the two ends make it 10 and 10.5 long: exactly 10 is
    // still erased.
    const Case cases[] = {{6010, false}, {6010.5, true}};
    int row = 1;
    for (const Case& c : cases) {
        const double y = 5000.0 * row++;
        column(zhu, 0, y, 100);
        column(zhu, 12000, y, 100);
        const AcDbObjectIdArray ids = beam(kjl, {{0, y, 0}, {6000, y, 0}, {c.stubEnd, y, 0}, {12000, y, 0}});
        ASSERT_EQ(RTNORM, recognise(ids).result);
        EXPECT_EQ(1, CLiangLogic::Instance()->UpDataKuaPt(ids));
        EXPECT_EQ(c.kept, KvFun::ent::IsObjectValid(ids[1])) << c.stubEnd;
        // The piece after the short one must stay whether or not the short one goes.
        EXPECT_TRUE(KvFun::ent::IsObjectValid(ids[2]));
    }
}

TEST_F(SpanParmsTest, BorderChainReadings)
{
    CArray<CGeBorder> chain;
    const AcDbObjectIdArray three = beam(kjl, {{0, 5000, 0}, {3000, 5000, 0}, {6000, 5000, 0}, {9000, 5000, 0}});
    CLiangLogic::Instance()->SortLiang(three, chain);
    AcArray<int> starts, ends;
    CLiangLogic::Instance()->GetZDToZZInfo(chain, starts, ends);
    // Only the first border is marked at its start and only the last at its end; the middle one
    // carries 0 in both lists.
    EXPECT_EQ((std::vector<int>{1, 0, 0}), std::vector<int>(starts.begin(), starts.end()));
    EXPECT_EQ((std::vector<int>{0, 0, 1}), std::vector<int>(ends.begin(), ends.end()));

    const AcDbObjectIdArray arc = builder->addBeam(kjl, {{{0, 9000, 0}, 0.5}, {{6000, 9000, 0}}}, 300, 600);
    EXPECT_DOUBLE_EQ(0.5, CLiangLogic::Instance()->GetInLiangBulge(arc, {0, 9000, 0}, {6000, 9000, 0}));
    // The same beam is asked about points at y = 20000, far from where it runs, and the answer
    // falls back to 0 instead of the arc's 0.5.
    EXPECT_DOUBLE_EQ(0.0, CLiangLogic::Instance()->GetInLiangBulge(arc, {0, 20000, 0}, {6000, 20000, 0}));
}

} // namespace
