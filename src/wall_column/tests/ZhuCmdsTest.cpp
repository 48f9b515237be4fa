// The column type commands from script lines: the dialog's selection loop, what it shows, what OK,
// apply and restore-default do to the columns, the "#" marks by type, and TRQ_AJZHULX over the
// columns not set by hand.
#include "wall_column/tests/ZhuFloor.h"

#include <string>
#include <vector>

#include "common/ModuleResource.h"
#include "common/tests/IdArray.h"
#include "cad/AcDbDictionary.h"
#include "wall_column/DlgZhuLxSz.h"
#include "wall_column/ZhuCmds.h"
#include "wall_column/ZhuLx.h"

namespace {

// Drives the column type commands by queued script lines and checks what they leave on the
// columns: type, colour, set-by-hand flag and stored bar texts. Lines are read in the order the
// command asks, so a selection comes first, then the dialog's presses, with an answer for each
// message box where it appears. The types seen here are 0 middle, 1 corner, 2 edge B and 3 edge H.
// Two tests go past the dialog and call the marking functions directly.
const std::wstring kFinished = L"识别完成！";

class ZhuCmdsTest : public ZhuFloor {
protected:
    void TearDown() override
    {
        // The commands' own state is released while the fixture's floor still stands, before the
        // base class takes it down.
        CZhuCmds::Release();
        ZhuFloor::TearDown();
    }
    // Runs the command and answers what it asks; the lines it leaves unread come back.
    std::vector<std::wstring> runLeaving(const wchar_t* command, const std::vector<std::wstring>& lines)
    {
        auto& queue = tessarel::script::InputQueue::instance();
        for (const std::wstring& line : lines)
            queue.push(line);
        tessarel::cad::runCommand(command);
        std::vector<std::wstring> left;
        // Draining the queue also keeps unread lines from answering a later command.
        while (!queue.empty())
            left.push_back(queue.next()->text);
        return left;
    }
};

// The dialog as it opened: its text, which radio was on and whether the side list showed.
class ShownZhuLxSz : public CDlgZhuLxSz {
public:
    BOOL OnInitDialog() override
    {
        // The base class has to fill the controls first, or the reads below would see an
        // unprepared dialog.
        CDlgZhuLxSz::OnInitDialog();
        GetDlgItemText(IDC_SELECTED_TEXT, text);
        for (int id : {IDC_ZHONGZHU, IDC_JIAOZHU, IDC_BIANZHU})
            if (IsDlgButtonChecked(id))
                radio = id;
        sideShown = m_comboSide.IsWindowVisible();
        return TRUE;
    }
    CString text;
    int radio = 0;
    // Starts as TRUE so that a FALSE found later must come from the dialog itself.
    BOOL sideShown = TRUE;
};

TEST_F(ZhuCmdsTest, ZhuLxSz_CancelledOrOnlyConstructionalColumns_EndsWithoutADialog)
{
    const AcDbObjectId gzz = zhu(0, 0, constructional);
    // The press of IDOK comes back unread, which proves that no dialog opened to take it. The
    // second run selects a constructional column alone, and that has to end the same way.
    EXPECT_EQ(runLeaving(L"TRQ_ZHULXSZ", {L"<esc>", L"<press IDOK>"}), std::vector<std::wstring>{L"<press IDOK>"});
    EXPECT_EQ(runLeaving(L"TRQ_ZHULXSZ", {selectLine(idArray({gzz})), L"<press IDOK>"}),
              std::vector<std::wstring>{L"<press IDOK>"});
    EXPECT_EQ(KvPole::IsHasZhuLx(gzz), 0);
}

TEST_F(ZhuCmdsTest, Dialog_OpensWithTheCountAndTheFirstColumnsType)
{
    const AcDbObjectId a = zhu(0, 0), b = zhu(3000, 0);
    // The two columns differ in type, so the radio shows which one the dialog follows: type 1 of
    // the first, and with it a hidden side list.
    KvPole::SetZhuLx(a, 1);
    KvPole::SetZhuLx(b, 3);
    CModuleResourceScope resources;
    ShownZhuLxSz dialog;
    dialog.m_ids = idArray({a, b});
    tessarel::script::InputQueue::instance().push(L"<press IDCANCEL>");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.text, CString(L"已选中2个柱构件"));
    EXPECT_EQ(dialog.radio, CDlgZhuLxSz::IDC_JIAOZHU);
    EXPECT_FALSE(dialog.sideShown);
}

TEST_F(ZhuCmdsTest, EdgeRadioThenSideChangedThenOK_AppliesTheSideAsItStandsBySetByHand)
{
    const AcDbObjectId a = zhu(0, 0), b = zhu(3000, 0);
    // The edge radio alone does not settle the type. The side chosen afterwards does, and H gives
    // 3.
    run(L"TRQ_ZHULXSZ", {selectLine(idArray({a, b})), L"<press 219>", L"<choose 255 H边>", L"<press IDOK>"});
    for (AcDbObjectId id : {a, b}) {
        EXPECT_EQ(zhuLx(id), 3);
        EXPECT_EQ(colorOf(id), 231);
        EXPECT_EQ(KvPole::IsManualSzZhuLx(id), 1);
    }
    // A column set by hand is left alone by the recognition.
    run(L"TRQ_AJZHULX", {L"<ok>"});
    EXPECT_EQ(zhuLx(a), 3);
    // OK closes without a message on success, so the recognition's box is the only one.
    EXPECT_EQ(boxTexts(), std::vector<std::wstring>{kFinished});
}

TEST_F(ZhuCmdsTest, SelectButton_SelectsAgainAndApplyReportsSuccess)
{
    const AcDbObjectId a = zhu(0, 0), b = zhu(3000, 0);
    // The second selection replaces the first rather than adding to it, so column a stays without
    // a type. Apply, unlike OK, reports success and leaves the dialog open, hence the extra answer
    // and the cancel.
    run(L"TRQ_ZHULXSZ", {selectLine(idArray({a})), L"<press 212>", selectLine(idArray({b})), L"<press 218>",
                         L"<press 215>", L"<ok>", L"<press IDCANCEL>"});
    EXPECT_EQ(KvPole::IsHasZhuLx(a), 0);
    EXPECT_EQ(zhuLx(b), 1);
    EXPECT_EQ(colorOf(b), 3);
    EXPECT_EQ(boxTexts(), std::vector<std::wstring>{L"修改成功！"});
}

TEST_F(ZhuCmdsTest, RestoreDefault_GivesTheColumnsBackToTheRecognition)
{
    const AcDbObjectId a = zhu(0, 0);
    // The wall through the column gives the recognition something to find at the end of the test.
    qiangAt({-3000, 0, 0}, {3000, 0, 0});
    storeParms(a, {{L"jj", L"4C25"}});
    run(L"TRQ_ZHULXSZ", {selectLine(idArray({a})), L"<press 218>", L"<press IDOK>"});
    ASSERT_EQ(zhuLx(a), 1);
    ASSERT_EQ(storedValue(a, L"jj"), CString(L"#4C25"));

    // Ticking restore-default raises a message box at once, so its answer must stand before the
    // press of IDOK.
    run(L"TRQ_ZHULXSZ", {selectLine(idArray({a})), L"<check 302 1>", L"<ok>", L"<press IDOK>"});
    EXPECT_EQ(zhuLx(a), 0);
    // Colour 256 is ByLayer: the column no longer has a colour of its own.
    EXPECT_EQ(colorOf(a), 256);
    EXPECT_EQ(storedValue(a, L"jj"), CString(L"4C25"));
    EXPECT_EQ(KvPole::IsManualSzZhuLx(a), 0);
    EXPECT_EQ(boxTexts(), std::vector<std::wstring>{
                              L"恢复默认设置功能将把柱类型\n设置成中柱，同时将允许再次\n使用\"自动判断边角柱\"功能。"});

    run(L"TRQ_AJZHULX", {L"<ok>"});
    // With the set-by-hand flag gone, the recognition may write again and finds an edge column.
    EXPECT_EQ(zhuLx(a), 2);
}

TEST_F(ZhuCmdsTest, Marks_ByTypeOnStoredSideAndCornerBars)
{
    struct Case {
        const char* name;
        std::vector<Row> stored;
        int type;
        const wchar_t* bzbj;
        const wchar_t* hzbj;
        const wchar_t* jj;
    };
    // Rows not named in a case keep their defaults, because storeParms starts from the full
    // default set. In the first case the blanks are cut before the mark goes on, and the old mark
    // on hzbj comes off because that side is no longer the edge.
    const Case cases[] = {
        {"edge B marks bzbj, trimmed", {{L"bzbj", L"  8C25"}, {L"hzbj", L"#2C18"}}, 2, L"#8C25", L"2C18", L"4C22"},
        {"a value holding # anywhere is left", {{L"bzbj", L"8C#25"}}, 2, L"8C#25", L"2C18", L"4C22"},
        {"edge H", {{L"hzbj", L"2C18"}, {L"bzbj", L"#2C20"}}, 3, L"2C20", L"#2C18", L"4C22"},
        {"corner marks all three", {}, 1, L"#2C20", L"#2C18", L"#4C22"},
        {"middle takes every # out", {{L"bzbj", L"#8C#25"}, {L"jj", L"#4C22"}}, 0, L"8C25", L"2C18", L"4C22"},
        {"empty values get no mark", {{L"bzbj", L""}}, 1, L"", L"#2C18", L"#4C22"},
        {"all longitudinal bars blank the three", {{L"qbzj", L"12C25"}}, 1, L"", L"", L""},
    };
    double x = 0;
    for (const Case& c : cases) {
        const AcDbObjectId id = zhu(x += 3000, 0);
        storeParms(id, c.stored);
        EXPECT_EQ(SetZhuLxOfId(id, c.type), 1) << c.name;
        EXPECT_EQ(storedValue(id, L"bzbj"), CString(c.bzbj)) << c.name;
        EXPECT_EQ(storedValue(id, L"hzbj"), CString(c.hzbj)) << c.name;
        EXPECT_EQ(storedValue(id, L"jj"), CString(c.jj)) << c.name;
    }
    const AcDbObjectId plain = zhu(x += 3000, 0);
    EXPECT_EQ(SetZhuLxOfId(plain, 1), 1) << "no stored parameters: no marks, no failure";
    // Marking must not create a table on a column that had none.
    EXPECT_EQ(storedValue(plain, L"jj"), CString(L"?"));
}

TEST_F(ZhuCmdsTest, FailedWriteOfTheMarks_ShowsModifyFailedAndKeepsTheDialogOpen)
{
    const AcDbObjectId a = zhu(0, 0);
    storeParms(a, {{L"jj", L"4C25"}});
    // The column's extension dictionary held open for read: its table cannot be written.
    AcDbObject* column = nullptr;
    ASSERT_EQ(acdbOpenObject(column, a, AcDb::kForRead), Acad::eOk);
    const AcDbObjectId dictionaryId = column->extensionDictionary();
    column->close();
    AcDbDictionary* dictionary = nullptr;
    // An object open for read cannot be opened for write, so saving the table fails while the
    // column itself, closed above, can still take its type.
    ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(MarkZhuSideParms(a, 1), 0);
    // After the failure message the dialog is still there and needs a cancel of its own.
    run(L"TRQ_ZHULXSZ", {selectLine(idArray({a})), L"<press 218>", L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"});
    dictionary->close();
    EXPECT_EQ(boxTexts(), std::vector<std::wstring>{L"修改失败！"});
    EXPECT_EQ(zhuLx(a), 1) << "the type is set all the same";
    EXPECT_EQ(storedValue(a, L"jj"), CString(L"4C25"));
}

TEST_F(ZhuCmdsTest, AJZhuLx_AllSetByHandRecognisesNothingAndStillFinishes)
{
    const AcDbObjectId a = zhu(0, 0), gzz = zhu(3000, 0, constructional);
    // The wall would give column a type to recognise if the flag did not hold it back.
    qiangAt({-3000, 0, 0}, {6000, 0, 0});
    KvPole::SetZhuLx(a, 1);
    KvPole::SetManualSzZhuLx(a, 1);
    run(L"TRQ_AJZHULX", {L"<ok>"});
    EXPECT_EQ(zhuLx(a), 1);
    EXPECT_EQ(KvPole::IsHasZhuLx(gzz), 0);
    EXPECT_EQ(boxTexts(), std::vector<std::wstring>{kFinished});
}

} // namespace
