// The in-situ label dialog, the in-place label editor, the section-type dialog and the parameter
// table of the project-information kind.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "beam/panels/DataSet_Demo.h"
#include "beam/panels/Dialog_GraphLiang.h"
#include "beam/panels/Dialog_RecogniseLable.h"
#include "beam/panels/DlgDZZBZSZ.h"
#include "common/ModuleResource.h"
#include "common/tests/SteelBarLabel.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/dataset/SystemFolder.h"
#include "suite/dataset/TableFieldInfo.h"

namespace {

// Runs the label dialogs modally from queued input and checks what they leave behind: the caller's
// fields, the labels of drawing entities or the rows of a parameter set. Small subclasses record
// the state of a dialog at the end of OnInitDialog(), because its window no longer exists once
// DoModal() has returned. The order is the same throughout: fill the dialog's members, queue the
// input, open a resource scope, run, and then compare. The last test needs no dialog and checks
// the field definitions of a data set.
class LabelEditorsTest : public BeamCommandFloor {
protected:
    static void addLabel(CDlgDZZBZSZ& editor, CDlgDZZBZSZ::DZZBZInfo info) { editor.m_arrInfo.Add(info); }
    void queue(const std::vector<std::wstring>& lines)
    {
        for (const std::wstring& line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
    // A line left over means that the dialog closed earlier than the script expected, which the
    // answer alone might not show.
    void expectQueueUsed()
    {
        auto& input = tessarel::script::InputQueue::instance();
        EXPECT_FALSE(input.failure().has_value()) << input.failure()->reason;
        EXPECT_TRUE(input.empty());
    }
    // Bar is the entity class to create. The label is set before the entity joins the drawing, and
    // both the space and the entity are closed before returning, so the dialogs can open the
    // entity by its id.
    template <class Bar>
    AcDbObjectId bar(const wchar_t* key, const wchar_t* text)
    {
        auto* made = new Bar;
        made->SetLabelValue(key, text);
        AcDbBlockTableRecord* space = nullptr;
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(space, database->modelSpaceId(), AcDb::kForWrite));
        space->appendAcDbEntity(id, made);
        space->close();
        // After the append the database owns the entity, so it is closed here and not deleted.
        made->close();
        return id;
    }
    static CString label(AcDbObjectId id, const wchar_t* key) { return steelBarLabel(id, key); }
};

// The dialog as the command fills it: caption, key and rule per item.
struct Item {
    const wchar_t* name;
    const wchar_t* parm;
    const wchar_t* rule;
};

struct RecogniseRun {
    INT_PTR answer = 0;
    CString parm, text;
    // -2 differs from an index and from the -1 a combo box gives for no selection, so it can only
    // mean that the initialisation did not run.
    int initialSelection = -2;
};

class CRecordingRecognise : public CDialog_RecogniseLable {
public:
    int initialSelection = -2;
    CString initialText;
    BOOL OnInitDialog() override
    {
        // The base fills the combo box and the text, so both are read after it.
        const BOOL result = CDialog_RecogniseLable::OnInitDialog();
        initialSelection = m_combo.GetCurSel();
        GetDlgItemText(IDC_TEXT, initialText);
        return result;
    }
};

RecogniseRun runRecognise(const std::vector<Item>& items, const wchar_t* preselected, const wchar_t* text)
{
    CModuleResourceScope scope;
    CRecordingRecognise dialog;
    // The three arrays belong together by index: name, key and rule of one item have to be added
    // in the same pass.
    for (const Item& item : items) {
        dialog.m_arrName.Add(item.name);
        dialog.m_arrParmName.Add(item.parm);
        dialog.m_arrCheckReg.Add(item.rule);
    }
    dialog.m_strParmName = preselected;
    dialog.m_strText = text;
    RecogniseRun run;
    run.answer = dialog.DoModal();
    run.parm = dialog.m_strParmName;
    run.text = dialog.m_strText;
    run.initialSelection = dialog.initialSelection;
    EXPECT_EQ(CString(text), dialog.initialText);
    return run;
}

// By the second rule A8@100/200(2) passes and A8@100 does not, since the number in brackets is
// required. The last two items share one name, and the third has an empty rule.
const std::vector<Item> kItems = {
    {L"上部通长筋", L"sbtcj", L"\\d+[A-G]\\d+"},
    {L"箍筋", L"kj", L"[A-G]\\d+@\\d+(/\\d+)?\\(\\d+\\)"},
    {L"箍筋", L"kj2", L""},
};

TEST_F(LabelEditorsTest, RecogniseLable_SavesAListedItemWhoseRuleTheTextPasses)
{
    // The dialog opens with A8@100, which would fail the rule, so IDOK shows that the text in the
    // field at the time of saving is the one tested.
    queue({L"<set text A8@100/200(2)>", L"<press IDOK>"});
    const RecogniseRun run = runRecognise(kItems, L"kj", L"A8@100");

    EXPECT_EQ(IDOK, run.answer);
    EXPECT_EQ(1, run.initialSelection);
    EXPECT_EQ(CString(L"kj"), run.parm); // of two equal names the first is chosen
    EXPECT_EQ(CString(L"A8@100/200(2)"), run.text);
    EXPECT_TRUE(boxTexts().empty());
    expectQueueUsed();
}

TEST_F(LabelEditorsTest, RecogniseLable_WithoutAMatchNothingIsSelectedAndSaveWaitsForAName)
{
    // IDOK is pressed three times: with no name chosen, with a name that is not in the list, and
    // with a listed one. The first two leave the dialog open without a message, and the third
    // tests 2B25 against the rule of sbtcj.
    queue({L"<press IDOK>", L"<set name 其他>", L"<press IDOK>", L"<set name 上部通长筋>", L"<press IDOK>"});
    const RecogniseRun run = runRecognise(kItems, L"yzzgj", L"2B25");

    EXPECT_EQ(-1, run.initialSelection);
    EXPECT_EQ(IDOK, run.answer);
    EXPECT_EQ(CString(L"sbtcj"), run.parm);
    EXPECT_EQ(CString(L"2B25"), run.text);
    EXPECT_TRUE(boxTexts().empty());
    expectQueueUsed();
}

TEST_F(LabelEditorsTest, RecogniseLable_ATextFailingTheRuleIsRefusedAndTheDialogStays)
{
    // X lies outside A-G. The second text has a small b and a trailing blank and is refused as
    // well, so it is not both trimmed and upper-cased before the rule sees it.
    queue({L"<choose name 上部通长筋>", L"<press IDOK>", L"<ok>", L"<set text 2b25 >", L"<press IDOK>", L"<ok>",
           L"<press IDCANCEL>"});
    const RecogniseRun run = runRecognise(kItems, L"", L"2X25");

    EXPECT_EQ(IDCANCEL, run.answer);
    EXPECT_EQ(std::vector<std::wstring>(2, L"输入格式不合法，请修正!"), boxTexts());
    // 0 is MB_OK without an icon.
    EXPECT_EQ(0u, tessarel::win32::messageBoxLog()[0].flags);
    EXPECT_EQ(CString(), run.parm); // Cancel leaves what the caller set
    EXPECT_EQ(CString(L"2X25"), run.text);
    expectQueueUsed();
}

// Placement, mouse capture and opening text can be read only while the window exists, so they are
// noted as soon as the base has set them up.
class CPlacedEditor : public CDlgDZZBZSZ {
public:
    CRect placed;
    bool captured = false;
    CString shown;
    BOOL OnInitDialog() override
    {
        const BOOL result = CDlgDZZBZSZ::OnInitDialog();
        GetWindowRect(&placed);
        captured = ::GetCapture() == m_hWnd;
        GetDlgItemText(IDC_TEXT, shown);
        return result;
    }
};

TEST_F(LabelEditorsTest, InPlaceEditor_WritesTheTextIntoEveryLabelAtTheFirstLabelsPlace)
{
    const AcDbObjectId support = bar<CKvAcZZSteel>(CKvAcZZSteel::LEFTLABEL, L"C10@200");
    const AcDbObjectId slab = bar<CKvAcBanJin>(L"mj", L"C8@150");
    {
        CKvAcZZSteel* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, support, AcDb::kForWrite));
        // Turned on first, so that finding it off afterwards shows that the edit cleared it.
        zz->SetFollowPro(true);
        // Closed before the dialog runs; an entity still open for writing could not be opened by
        // the editor.
        zz->close();
    }
    CPlacedEditor editor;
    // The two labels differ in class, key, text and place. The editor opens at the first one's
    // point with the first one's text, and the one new text goes into both.
    addLabel(editor, {support, CKvAcZZSteel::LEFTLABEL, L"C10@200", AcGePoint3d(1000, 500, 0)});
    addLabel(editor, {slab, L"mj", L"C8@150", AcGePoint3d(3000, 500, 0)});
    queue({L"<set text C12@100>", L"<press IDOK>"});
    INT_PTR answer = 0;
    {
        CModuleResourceScope scope;
        answer = editor.DoModal();
    }

    EXPECT_EQ(IDOK, answer);
    CPoint expected;
    KvFun::cad::CoordPtFromCADtoScreent(AcGePoint3d(1000, 500, 0), expected);
    EXPECT_EQ(expected.x, editor.placed.left);
    EXPECT_EQ(expected.y, editor.placed.top);
    EXPECT_TRUE(editor.captured);
    EXPECT_EQ(CString(L"C10@200"), editor.shown);
    // Capture held after the window is gone would keep mouse input away from the drawing.
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(CString(L"C12@100"), label(support, CKvAcZZSteel::LEFTLABEL));
    EXPECT_EQ(CString(L"C12@100"), label(slab, L"mj"));
    CKvAcZZSteel* zz = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, support, AcDb::kForRead));
    EXPECT_FALSE(zz->IsFollowPro());
    zz->close();
    expectQueueUsed();
}

TEST_F(LabelEditorsTest, InPlaceEditor_ReportsEveryEntityItCannotOpenAndStaysOpen)
{
    const AcDbObjectId kept = bar<CKvAcBanJin>(L"mj", L"C8@150");
    const AcDbObjectId erased = bar<CKvAcBanJin>(L"mj", L"C8@150");
    {
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(ent, erased, AcDb::kForWrite));
        // An erased entity stays in the database, so its id remains valid and opening it answers
        // eWasErased.
        ent->erase();
        ent->close();
    }
    CDlgDZZBZSZ editor;
    // The good label comes first and the erased one second, with a single box to answer for the
    // pair.
    addLabel(editor, {kept, L"mj", L"C8@150", AcGePoint3d()});
    addLabel(editor, {erased, L"mj", L"C8@150", AcGePoint3d()});
    queue({L"<set text C10@100>", L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"});
    INT_PTR answer = 0;
    {
        CModuleResourceScope scope;
        answer = editor.DoModal();
    }

    EXPECT_EQ(IDCANCEL, answer);
    // The message has one line per failed entity, with its handle and the numeric error code; the
    // label that was written is not mentioned.
    EXPECT_EQ(std::vector<std::wstring>{L"修改失败！实体：" + handleText(erased) + L" 修改标注失败，错误码: " +
                                        std::to_wstring(static_cast<int>(Acad::eWasErased)) + L"\r\n"},
              boxTexts());
    // The write to the first entity stands, although another one failed and the dialog was then
    // cancelled.
    EXPECT_EQ(CString(L"C10@100"), label(kept, L"mj"));
    expectQueueUsed();
}

TEST_F(LabelEditorsTest, GraphLiang_ShowsTheSectionDrawingWithItsValuesAndWritesThemBack)
{
    const std::filesystem::path folder = projectFolder / "system";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the dialog reads it.
    std::ofstream(folder / "VectorGraph.xml")
        << "<DataSet><Fields><Field name=\"id\" type=\"3\"/><Field name=\"name\"/>"
           "<Field name=\"file\"/></Fields><Rows>"
           "<Row><C n=\"id\" v=\"7\"/><C n=\"file\" v=\"rect.vec\"/></Row></Rows></DataSet>";
    std::ofstream(folder / "rect.vec") << "LINE 0 0 1 1";
    // The system folder is a setting of the whole process and has to be put back for the tests
    // that follow.
    const std::filesystem::path previous = tessarel::suite::systemFolder();
    tessarel::suite::setSystemFolder(folder);

    NDataModelDataSet parms;
    for (const wchar_t* field : {L"VectorID", L"parmname", L"parmvalue"})
        parms.AddField(field, NFIELD_TEXT);
    // The middle row belongs to section 8 but is also named b, so picking rows by name alone would
    // mix up 300 and 1.
    const std::vector<std::vector<const wchar_t*>> rows = {{L"7", L"b", L"300"}, {L"8", L"b", L"1"}, {L"7", L"h", L"600"}};
    for (const auto& values : rows) {
        const int row = parms.InsertRow(0);
        parms.SetAsString(L"VectorID", row, values[0]);
        parms.SetAsString(L"parmname", row, values[1]);
        parms.SetAsString(L"parmvalue", row, values[2]);
    }
    struct CEdited : CDialog_GraphLiang {
        std::string document;
        bool zoomed = false;
        CString shownId;
        BOOL OnInitDialog() override
        {
            // The base loads the drawing and the values; the change to h must come after it to
            // survive.
            const BOOL result = CDialog_GraphLiang::OnInitDialog();
            document = m_view.GetDocument();
            zoomed = m_view.IsZoomedAll();
            shownId = m_view.GetValue();
            m_view.SetParmValue(L"h", L"700"); // what the user changes in the view
            return result;
        }
    } dialog;
    // The dialog gets the address of the set and writes into it on IDOK, so parms has to outlive
    // the dialog.
    dialog.SetVectorData(7, &parms);
    queue({L"<press IDOK>"});
    INT_PTR answer = 0;
    {
        CModuleResourceScope scope;
        answer = dialog.DoModal();
    }
    // Restored before the checks, so that a failing ASSERT, which leaves the test, cannot skip it.
    tessarel::suite::setSystemFolder(previous);

    EXPECT_EQ(IDOK, answer);
    EXPECT_EQ("LINE 0 0 1 1", dialog.document);
    EXPECT_TRUE(dialog.zoomed);
    EXPECT_EQ(CString(L"7"), dialog.shownId);
    ASSERT_EQ(2, parms.GetRowCount()); // filtered to the section shown
    EXPECT_EQ(CString(L"300"), parms.GetAsString(L"parmvalue", 1));
    EXPECT_EQ(CString(L"700"), parms.GetAsString(L"parmvalue", 2));
    expectQueueUsed();
}

TEST(DataSet_Demo, InitFieldStr_TheProjectInformationFieldsKeyedById)
{
    // The count of 6 is the integer key id plus the five text fields looped over below.
    CDataSet_Demo set;
    using Info = CProject_ProjectInfoTable::CFieldInfo;
    EXPECT_EQ(6, set.InitFieldStr());
    EXPECT_EQ(NFIELD_INTEGER, set.GetFieldType(set.GetColNum(Info::id)));
    EXPECT_TRUE(set.IsFieldPK(set.GetColNum(Info::id)));
    for (const wchar_t* field : {Info::disparmname, Info::parmvalue, Info::inputmode, Info::listdata, Info::checkreg}) {
        EXPECT_EQ(NFIELD_TEXT, set.GetFieldType(set.GetColNum(field))) << CString(field);
        EXPECT_FALSE(set.IsFieldPK(set.GetColNum(field)));
    }
}

} // namespace
