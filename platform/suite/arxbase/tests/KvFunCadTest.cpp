// Editor helpers: handle texts, the selection wrapper's three answers, point prompts.
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvDrag.h"

#include "cad/AcDbArc.h"
#include "cad/AcGePoint3d.h"
#include "cad/AdsRb.h"
#include "cad/AcedCommandLine.h"
#include "DrawingFixture.h"

using namespace KvFun::cad;

class EditorHelpers : public DrawingTest {
protected:
    // Builds the script answer that picks an entity by its handle, such as <pick 1F>.
    static std::wstring pick(AcDbObjectId id) { return L"<pick " + std::wstring(Handle2Str(id).GetString()) + L">"; }
};

// Texts are written in upper-case hexadecimal without a prefix and read in either case: 0x1F
// becomes 1F, and 1f reads back as 0x1F. A text that is no number gives the null handle.
TEST_F(EditorHelpers, HandleText_BothWays)
{
    AcDbObjectId id = line();
    CString text = Handle2Str(id);
    EXPECT_EQ(Str2Handle(text), id.handle());
    EXPECT_EQ(Handle2Str(AcDbHandle(0x1F)), CString(L"1F"));
    EXPECT_EQ(Str2Handle(L"1f"), AcDbHandle(0x1F));
    EXPECT_TRUE(Str2Handle(L"not a handle").isNull());
    AcDbObjectId found;
    EXPECT_EQ(Handle2Id(id.handle(), found), 1);
    EXPECT_EQ(found, id);
    EXPECT_EQ(Str2Id(text, found, db.get()), 1);
    EXPECT_EQ(found, id);
}

TEST_F(EditorHelpers, UnknownHandle_GivesNoIdAndMakesNone)
{
    // Starts from a live id, so the null check below proves that a failed lookup clears the
    // output.
    AcDbObjectId found = line();
    AcDbHandle unknown(0xFFFFF);
    EXPECT_EQ(Handle2Id(unknown, found), 0);
    EXPECT_TRUE(found.isNull());
    EXPECT_EQ(Handle2Id(AcDbHandle(), found), 0);
    AcDbObjectId still;
    // With false the database only looks the handle up. That it is still unknown shows Handle2Id
    // created no entry for it.
    EXPECT_EQ(db->getAcDbObjectId(still, false, unknown), Acad::eUnknownHandle);
}

// The first selection takes both picks and the Enter that ends it, the second a lone Enter and the
// third the cancel. The fourth finds the queue empty, which answers -1 just as a cancel does.
TEST_F(EditorHelpers, SelSet_AnswersZeroOneOrCancelFromTheScript)
{
    AcDbObjectId a = line(), b = line(0, 100);
    script({pick(a).c_str(), pick(b).c_str(), L"", L"", L"<esc>"});
    ArxDbgSelSet chosen;
    EXPECT_EQ(chosen.userSelect(), 0);
    AcDbObjectIdArray ids;
    chosen.asArray(ids);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], a);
    EXPECT_EQ(ids[1], b);

    ArxDbgSelSet empty;
    EXPECT_EQ(empty.userSelect(), 1);
    // ids still holds the two lines from above, so this shows that asArray replaces the list even
    // when there is nothing to put in it.
    empty.asArray(ids);
    EXPECT_TRUE(ids.isEmpty());

    ArxDbgSelSet cancelled;
    EXPECT_EQ(cancelled.userSelect(), -1);
    ArxDbgSelSet queueEmpty;
    EXPECT_EQ(queueEmpty.userSelect(), -1);
}

// The first pick ends the selection without an Enter. The second pick is queued only to be left
// over, which the last check looks for.
TEST_F(EditorHelpers, SelSet_SingleOnlyEndsAfterOnePickAndShowsThePrompt)
{
    AcDbObjectId a = line(), b = line(0, 100);
    script({pick(a).c_str(), pick(b).c_str()});
    ArxDbgSelSet one;
    one.setAllowSingleOnly(true);
    one.setSelectPrompts(L"\n选择标注或标注的文字(不选对象则输入距离计算):", L"");
    EXPECT_EQ(one.userSelect(), 0);
    EXPECT_EQ(one.length(), 1);
    EXPECT_NE(tessarel::cad::commandLine().find(L"选择标注或标注的文字"), std::wstring::npos);
    EXPECT_FALSE(tessarel::script::InputQueue::instance().empty());
}

TEST_F(EditorHelpers, SelectLineAndArc_TakesLinesAndArcsOnly)
{
    const AcDbObjectId a = line();
    const AcDbObjectId arc = append(new AcDbArc(AcGePoint3d(0, 500, 0), 100, 0, 1));
    const AcDbObjectId poly = append(polyline({{0, 0}, {10, 0}, {10, 10}}, true));
    auto handle = [](AcDbObjectId id) { return std::wstring(Handle2Str(id).GetString()); };
    // The polyline comes first and the line last, so the result shows both that the polyline is
    // dropped and that the order of selection is kept, not the order of creation.
    const std::wstring all = L"<select " + handle(poly) + L" " + handle(arc) + L" " + handle(a) + L">";
    const std::wstring polyOnly = L"<select " + handle(poly) + L">";
    // Each of the four calls below takes one of these answers, so the two must be changed
    // together.
    script({all.c_str(), L"", polyOnly.c_str(), L"<esc>"});
    AcDbObjectIdArray ids;
    ASSERT_EQ(SelectLineAndArcFromUser(CString(), ids, false), RTNORM);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], arc);
    EXPECT_EQ(ids[1], a);
    EXPECT_EQ(SelectLineAndArcFromUser(CString(), ids, true), RTERROR) << "Enter selects nothing";
    EXPECT_EQ(SelectLineAndArcFromUser(CString(), ids, true), RTERROR) << "a polyline is no line";
    EXPECT_EQ(SelectLineAndArcFromUser(CString(), ids, true), RTCAN);
}

TEST_F(EditorHelpers, Drag_APointIsTheDropAnythingElseEndsIt)
{
    AcDbObjectIdArray ids;
    ids.append(line());
    script({L"500,700", L"", L"<esc>"});
    // The output is the dropped point itself and not the move from the base point: (500, 700), not
    // (400, 600). Enter and cancel leave it as it was.
    AcGePoint3d target(1, 2, 3);
    ASSERT_EQ(CKvDrag::DbObjDragGen(ids, AcGePoint3d(100, 100, 0), target), RTNORM);
    EXPECT_TRUE(target.isEqualTo(AcGePoint3d(500, 700, 0)));
    EXPECT_EQ(CKvDrag::DbObjDragGen(ids, AcGePoint3d(100, 100, 0), target), RTNONE);
    EXPECT_EQ(CKvDrag::DbObjDragGen(ids, AcGePoint3d(100, 100, 0), target), RTCAN);
    EXPECT_TRUE(target.isEqualTo(AcGePoint3d(500, 700, 0)));
    EXPECT_NE(tessarel::cad::commandLine().find(L"\n 请输入目标点:"), std::wstring::npos);
}

TEST_F(EditorHelpers, AllSelect_TakesNoAnswerAndFilters)
{
    AcDbObjectId a = line();
    auto* poly = polyline({{0, 0}, {10, 0}}, false);
    append(poly);
    // The caller owns the filter chain and frees it with acutRelRb after the selection; the
    // closing 0 ends the argument list.
    resbuf* filter = acutBuildList(RTDXF0, L"LINE", 0);
    ArxDbgSelSet all;
    EXPECT_EQ(all.allSelect(filter), 0);
    AcDbObjectIdArray ids;
    all.asArray(ids);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], a);
    acutRelRb(filter);
    resbuf* none = acutBuildList(RTDXF0, L"CIRCLE", 0);
    // Nothing found answers 1, as an empty userSelect does.
    EXPECT_EQ(all.allSelect(none), 1);
    acutRelRb(none);
}

// The null id is skipped without failing the call. The selection set belongs to the caller, who
// frees it with acedSSFree; an empty list answers RTERROR and leaves no set to free.
TEST_F(EditorHelpers, ChangeID2SS_SkipsDeadIdsAndRoundTrips)
{
    AcDbObjectId a = line(), b = line(0, 100);
    AcDbObjectIdArray ids;
    ids.append(AcDbObjectId());
    ids.append(a);
    ids.append(b);
    ads_name ss;
    ASSERT_EQ(ChangeID2SS(ids, ss), RTNORM);
    AcDbObjectIdArray back;
    ChangeSS2ID(ss, back);
    acedSSFree(ss);
    ASSERT_EQ(back.length(), 2);
    EXPECT_EQ(back[0], a);
    EXPECT_EQ(ChangeID2SS(AcDbObjectIdArray(), ss), RTERROR);
}

TEST_F(EditorHelpers, KvAcedGetPoint_AnswersTheRtCodeAndOnlyThenThePoint)
{
    script({L"100,200", L"<esc>"});
    AcGePoint3d p(1, 1, 1);
    EXPECT_EQ(KvAcedGetPoint(L"\n 请拾取起点:", p), RTNORM);
    EXPECT_EQ(p, AcGePoint3d(100, 200, 0));
    // The same variable is base point and output, and a cancel must leave it at (100, 200). The
    // corner prompt after it finds the queue empty and answers RTCAN too.
    EXPECT_EQ(KvAcedGetPoint(p, L"\n 请拾取终点:", p), RTCAN);
    EXPECT_EQ(p, AcGePoint3d(100, 200, 0));
    EXPECT_EQ(KvAcedGetCorner(p, L"\n角点:", p), RTCAN);
}

TEST_F(EditorHelpers, GetLineTypeBySysPath_LoadsOnceAndGivesTheSameId)
{
    AcDbObjectId first, second;
    EXPECT_EQ(GetLineTypeBySysPath(L"ACAD_ISO03W100", first), 1);
    EXPECT_FALSE(first.isNull());
    // The name differs only in case from the first one, so the linetype already loaded has to be
    // found again instead of a second one being made.
    EXPECT_EQ(GetLineTypeBySysPath(L"acad_iso03w100", second), 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(GetLineTypeBySysPath(L"", second), 0);
}

TEST_F(EditorHelpers, GetScreenPt_GivesTheViewCorners)
{
    AcGePoint3d lowerLeft, upperRight;
    GetScreenPt(lowerLeft, upperRight);
    EXPECT_LT(lowerLeft.x, upperRight.x);
    EXPECT_LT(lowerLeft.y, upperRight.y);
    resbuf rb{};
    // VIEWSIZE is the height of the current view in drawing units, so it must equal the difference
    // of the corners' y.
    ASSERT_EQ(acedGetVar(L"VIEWSIZE", &rb), RTNORM);
    EXPECT_DOUBLE_EQ(upperRight.y - lowerLeft.y, rb.resval.rreal);
}
