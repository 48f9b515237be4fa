/*
 * Checks the suite's UI helpers by their answers and by what they record: message boxes take
 * answers from the input script and are logged, and sent command lines and error numbers are kept
 * in lists. The queue and these records are shared by the process, so the fixture empties those
 * its tests use, while the plain tests further down look after their own state. The rest covers an
 * HTML trace of a data set, a tie text derived from stirrups, a number pattern, and the way from
 * object ids to handle texts and back.
 */
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/ui/KVUI_Context.h"
#include "suite/ui/SL_UIFunction.h"
#include "suite/ui/UIFunction.h"
#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

class UIFunctionTest : public testing::Test {
protected:
    void SetUp() override
    {
        queue().clear();
        tessarel::win32::messageBoxLog().clear();
        tessarel::ui::sentCommandLines().clear();
    }
    static tessarel::script::InputQueue& queue() { return tessarel::script::InputQueue::instance(); }
};

TEST_F(UIFunctionTest, MessageBoxes_AreAnsweredFromTheScriptAndRecordedWithTheirFlags)
{
    queue().push(L"<ok>");
    queue().push(L"<no>");
    // 64 is MB_ICONINFORMATION with type bits of 0, so this box has just an OK button and "<ok>"
    // fits it. The next box is MB_YESNO and takes "<no>"; the third finds the queue empty.
    EXPECT_EQ(UIFunction::KVMessageBox(L"输入格式错误，请重新输入。", L"", 64), IDOK);
    EXPECT_EQ(SL_UIFunction::KVMessageBox(L"构件[KL1]已经存在,是否修改当前构件名称为[KL1]", L"", MB_YESNO), IDNO);
    EXPECT_EQ(UIFunction::KVMessageBox(L"应用成功！"), IDOK) << "an empty script dismisses the box";

    const auto& log = tessarel::win32::messageBoxLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].api, "UIFunction::KVMessageBox");
    EXPECT_EQ(log[0].text, L"输入格式错误，请重新输入。");
    EXPECT_EQ(log[0].flags, 64u);
    EXPECT_EQ(log[1].api, "SL_UIFunction::KVMessageBox");
    EXPECT_EQ(log[1].caption, L"");
    EXPECT_EQ(log[1].answer, IDNO);
}

TEST_F(UIFunctionTest, AnswerTheBoxDoesNotHave_FailsTheScript)
{
    queue().push(L"<yes>");
    // Flags of 0 mean a box with OK alone, so "<yes>" cannot be pressed. The box is then answered
    // as if dismissed, and since IDOK is also a normal answer, the queue's failure is what reveals
    // the mismatch.
    EXPECT_EQ(UIFunction::KVMessageBox(L"修改失败！", L"", 0), IDOK);
    ASSERT_TRUE(queue().failure().has_value());
    EXPECT_EQ(queue().failure()->line.text, L"<yes>");
}

TEST_F(UIFunctionTest, SendCmdLine_IsRecordedInOrder)
{
    SL_UIFunction::sendCmdLine(L"REFRESHJZBZ 12", 1);
    SL_UIFunction::sendCmdLine(L"REFRESHCOMTYPE2", 1);
    const auto& sent = tessarel::ui::sentCommandLines();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].text, L"REFRESHJZBZ 12");
    EXPECT_EQ(sent[0].flag, 1);
    EXPECT_EQ(sent[1].text, L"REFRESHCOMTYPE2");
}

TEST_F(UIFunctionTest, TraceDataSet_WritesAnEscapedHtmlTableToThePath)
{
    NDataModelDataSet set;
    set.AddField(L"parmname", 15);
    set.AddField(L"parmvalue", 15);
    int row = set.InsertRow(0);
    set.SetAsString(L"parmname", row, L"kj");
    // The value holds '<', '&' and '>', which must all be escaped. Replacing '&' after '<' would
    // spoil the result, turning &lt; into &amp;lt;.
    set.SetAsString(L"parmvalue", row, L"<2B18&2B20>");
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tessarel_trace_test-" + std::to_string(::getpid()) + ".html");

    ASSERT_TRUE(UIFunction::TraceDataSet_HTML(&set, path.wstring().c_str()));

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<th>parmname</th><th>parmvalue</th>"), std::string::npos);
    // The leading cell with 1 is the row number, which is not a field of the set.
    EXPECT_NE(text.str().find("<td>1</td><td>kj</td><td>&lt;2B18&amp;2B20&gt;</td>"), std::string::npos);
    std::filesystem::remove(path);
    EXPECT_FALSE(UIFunction::TraceDataSet_HTML(nullptr, path.wstring().c_str()));
}

} // namespace

namespace {

TEST(KVUIContextTest, CreateLiangCMLJ_TiesAtTwiceTheStirrupSpacingByWidth)
{
    struct Case {
        const wchar_t* kj;
        const wchar_t* ljpz;
        const wchar_t* width;
        int answer;
        const wchar_t* result;
    };
    // The spacing is doubled, from 150 to 300; with two spacings, as in 100/200, the one after the
    // slash counts and gives 400. Width 300 gives size 6 and width 400 gives 8. The second
    // argument supplies the leading letter, and "1" gives A. A text without '@', or an empty
    // second argument, answers 0.
    const Case cases[] = {
        {L"A8@100/200(2)", L"A", L"300", 1, L"A6@400"},
        {L"C10@150(4)", L"C", L"400", 1, L"C8@300"},
        {L"A8@100/200(2)", L"1", L"300", 1, L"A6@400"},
        {L"4C20", L"A", L"300", 0, L""},
        {L"A8@100/200(2)", L"", L"300", 0, L""},
    };
    for (const Case& c : cases) {
        // The old text makes sure that a call answering 0 empties the result rather than leaving
        // it untouched.
        CString result = L"old";
        EXPECT_EQ(CKVUI_Context::Instance()->CreateLiangCMLJ(c.kj, c.ljpz, c.width, result), c.answer) << c.kj;
        EXPECT_EQ(result, CString(c.result)) << c.kj;
    }
}

} // namespace

namespace {

TEST(SL_UIFunction, CheckRegexRegName_WholeNumberPattern)
{
    for (const wchar_t* yes : {L"0", L"450", L"1650"})
        EXPECT_EQ(SL_UIFunction::CheckRegex_RegName(yes, L"($zhengzs0$)"), 1) << yes;
    // "45a" and " 45" contain digits but are refused, so the whole text has to match, not a part
    // of it. A sign, a decimal point and an empty text are refused too.
    for (const wchar_t* no : {L"", L"45a", L"-5", L"4.5", L" 45"})
        EXPECT_EQ(SL_UIFunction::CheckRegex_RegName(no, L"($zhengzs0$)"), 0) << no;
}



TEST(SL_UIFunction, HandleTexts_RoundTripInTheWorkingDrawing_OtherTextsGiveNoObject)
{
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    // Appending hands the line over to the database, so it is closed afterwards and not deleted.
    space->appendAcDbEntity(id, line);
    line->close();
    space->close();

    const CString text = SL_UIFunction::ObjectID2sHandle(id);
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_EQ(SL_UIFunction::sHandle2ObjectID(text), id);
    // A null id gives an empty text, not the handle text "0".
    EXPECT_EQ(SL_UIFunction::ObjectID2sHandle(AcDbObjectId()), CString());
    // These fail in different ways: nothing to read, no hex digits, a stray character after a
    // digit, a well-formed handle that no object has, and 17 digits where a 64-bit handle has at
    // most 16.
    for (const wchar_t* other : {L"", L"zz", L"1|", L"FFFFFF", L"12345678901234567"})
        EXPECT_TRUE(SL_UIFunction::sHandle2ObjectID(other).isNull()) << CString(other).GetString();
    // The database is a local, so it must stop being the working one before it is destroyed. The
    // same text then finds nothing, which shows that the lookup goes through the working database.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_TRUE(SL_UIFunction::sHandle2ObjectID(text).isNull()) << "no working drawing";
}

TEST(SL_UIFunction, SendErrorMsg_IsRecorded)
{
    // This test does not use the fixture, so it empties the list itself, before and after.
    tessarel::ui::sentErrorMessages().clear();
    SL_UIFunction::sendErrorMsg(1000);
    EXPECT_EQ(tessarel::ui::sentErrorMessages(), (std::vector<int>{1000}));
    tessarel::ui::sentErrorMessages().clear();
}

} // namespace
