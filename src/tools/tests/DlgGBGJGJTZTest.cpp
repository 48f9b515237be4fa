// Dialog 207 on walls through the wall routines a test hands in, and on columns as far as the
// column store lets it; dialog 231 through the custom-steel editor.
#include "tools/tests/SteelBarFloor.h"

#include "common/ModuleResource.h"
#include "tools/DlgGBGJGJTZ.h"
#include "wall_column/QiangCmds.h"
#include "wall_column/ZhuGraphiGJDataOp.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/kernel/SLPubFun.h"

#include <memory>

namespace {

using Field = CSysComParamsSetTable::CFieldInfo;

// What the wall routines a test hands the dialog were given and answer.
struct WallStore {
    // Handed back through the reader's last argument. The default 1 makes the dialog open with its
    // follow box ticked, and a test that wants an editable grid from the start sets 0.
    int readFromComponent = 1;
    // The answer of writeWall. 0 plays a wall that refuses the data, which the dialog meets with
    // its failure message.
    int writeResult = 1;
    // written, sets and valid grow together, so index i in all three belongs to the same write.
    std::vector<AcDbObjectId> written;
    std::vector<std::unique_ptr<NDataModelDataSet>> sets; // a copy of each set written, or null
    std::vector<int> valid;
    std::unique_ptr<NDataModelDataSet> own;                // what the reader gives
};
// The dialog takes plain function pointers, which carry no state, so the routines below reach the
// running test's WallStore through this global. SetUp points it at the fixture and TearDown clears
// it; in between it must not be null.
WallStore* store = nullptr;

// Gives any wall the same rows, whatever its id. The caller receives a fresh clone that the store
// keeps no pointer to, so edits in the dialog cannot change own and a second dialog starts from
// the same rows.
int readWall(const AcDbObjectId&, NDataModelDataSet*& dataSet, int* fromComponent)
{
    dataSet = store->own ? store->own->Clone() : nullptr;
    *fromComponent = store->readFromComponent;
    return 1;
}

// Records the call before answering, so a write that is told it failed still counts in written.
int writeWall(const AcDbObjectId& id, NDataModelDataSet* dataSet, int valid)
{
    store->written.push_back(id);
    // The set is cloned because the record is read after the dialog has ended. A null set stays
    // null, which is how a test sees that a wall was given no parameters of its own.
    store->sets.emplace_back(dataSet ? dataSet->Clone() : nullptr);
    store->valid.push_back(valid);
    return store->writeResult;
}

// Answers 0 and leaves the set alone, so tests on the in-memory store work without defaults.
int wallDefaults(NDataModelDataSet*&, int) { return 0; }

// Builds a parameter table from rows of display name, name, value and, optionally, input mode. The
// first three entries are required; a missing mode becomes "0". InvalidMsg gets a column but no
// text, so what a test later finds there came from the dialog.
std::unique_ptr<NDataModelDataSet> parameterRows(const std::vector<std::vector<const wchar_t*>>& rows)
{
    auto set = std::make_unique<NDataModelDataSet>();
    for (const wchar_t* field : {Field::parmdisplayname, Field::parmname, Field::parmvalue, Field::InvalidMsg,
                                 Field::InputMode})
        set->AddField(field, NFIELD_TEXT, 0);
    for (const auto& row : rows) {
        // Cells are set by the number InsertRow answers. The tests read the first row back as 1,
        // while the script's <cell> lines count grid rows from 0.
        const int r = set->InsertRow(0);
        set->SetAsString(Field::parmdisplayname, r, row[0]);
        set->SetAsString(Field::parmname, r, row[1]);
        set->SetAsString(Field::parmvalue, r, row[2]);
        set->SetAsString(Field::InputMode, r, row.size() > 3 ? row[3] : L"0");
    }
    return set;
}

// Produces the value an other-bars row holds: one table row per bar, saved as XML. Tests use it
// both to fill the row and to compare with what the dialog saved, so both sides go through the
// same serialiser.
CString otherBarsXml(const std::vector<const wchar_t*>& bars)
{
    std::unique_ptr<NDataModelDataSet> set(CKvSpecialDataSet::GetQTGJDataSet());
    for (const wchar_t* bar : bars)
        set->SetAsString(CKV_QTGJ::th, set->InsertRow(0), bar);
    CString xml;
    set->SaveDataSetXMLBuf(xml);
    return xml;
}

// The dialog with what it showed when it opened.
class ShownDialog : public CDlgGBGJGJTZ {
public:
    // The base class has to run first, since it fills the text and sets the follow flag. Both are
    // captured here because the script can change the flag before DoModal returns.
    BOOL OnInitDialog() override
    {
        CDlgGBGJGJTZ::OnInitDialog();
        GetDlgItemText(IDC_SELECTION_TEXT, selectionText);
        followAtOpen = m_bFollow;
        return TRUE;
    }
    CString selectionText;
    // -1 tells a dialog that never opened from one that opened unticked (0) or ticked (1).
    int followAtOpen = -1;
};

} // namespace

class DlgGBGJGJTZTest : public SteelBarFloor {
protected:
    // Puts two walls on one component, so that a save has more than one member to reach. The base
    // floor comes first because builder and component() depend on it.
    void SetUp() override
    {
        SteelBarFloor::SetUp();
        store = &walls;
        walls.own = parameterRows({{L"墙身水平筋", L"spj", L"B10@200"}});
        wallCom = component(302);
        wallIds.append(builder->addWall(wallCom, AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 200));
        wallIds.append(builder->addWall(wallCom, AcGePoint3d(0, 2000, 0), AcGePoint3d(3000, 2000, 0), 200));
    }
    void TearDown() override
    {
        store = nullptr;
        SteelBarFloor::TearDown();
    }
    // The calls the dialog reads and writes a wall's parameters through.
    struct WallCalls {
        CDlgGBGJGJTZ::WallReader read;
        CDlgGBGJGJTZ::WallWriter write;
        CDlgGBGJGJTZ::WallDefaults defaults;
    };
    // kTestStore keeps the walls' data in the fixture, where results and failures can be set;
    // kWallCommands goes through the real wall commands and so tests the round trip to the
    // drawing.
    static constexpr WallCalls kTestStore{&readWall, &writeWall, &wallDefaults};
    static constexpr WallCalls kWallCommands{&CQiangCmds::GetQiangGjData, &CQiangCmds::SetQiangGjData,
                                            &CQiangCmds::GetQiangGjDefaultData};

    // Runs the dialog on the walls through the calls with the script lines; answers its end code.
    int runOnWalls(ShownDialog& dialog, const std::vector<std::wstring>& lines, const WallCalls& calls = kTestStore)
    {
        dialog.m_ids = wallIds;
        dialog.m_nComId = wallCom;
        dialog.m_pGetQiangGjData = calls.read;
        dialog.m_pSetQiangGjData = calls.write;
        dialog.m_pGetQiangGjDefaultData = calls.defaults;
        // The lines must be waiting before DoModal, which returns once the dialog has ended.
        queue(lines);
        CModuleResourceScope resources;
        return static_cast<int>(dialog.DoModal());
    }
    // Answers an empty string when no script line failed, so a test can compare with "" as well as
    // with a reason.
    static std::string failure()
    {
        const auto& failed = tessarel::script::InputQueue::instance().failure();
        return failed ? failed->reason : std::string();
    }

    WallStore walls;
    int wallCom = -1;
    AcArray<AcDbObjectId> wallIds;
};

TEST_F(DlgGBGJGJTZTest, WallFollowingItsComponent_OpensTickedAndReadOnly_UntickedItIsEditable)
{
    ShownDialog following;
    // The box is still ticked, so the cell line is refused. The script stops there and the dialog
    // ends as cancelled.
    EXPECT_EQ(runOnWalls(following, {L"<cell 1141 0 parmvalue B12@150>"}), IDCANCEL);
    EXPECT_EQ(failure(), "cell 0 parmvalue cannot be edited");
    EXPECT_EQ(following.followAtOpen, 1);
    EXPECT_EQ(following.selectionText, L"已选取2个墙构件");

    // Without this the failure of the previous run would still be seen by the next check.
    tessarel::script::InputQueue::instance().clear();
    ShownDialog hidden;
    // On walls button 212 is hidden; on a column that follows its component it is shown but
    // disabled.
    runOnWalls(hidden, {L"<press 212>"});
    EXPECT_EQ(failure(), "control 212 is hidden");

    tessarel::script::InputQueue::instance().clear();
    ShownDialog edited;
    // The order matters: the cell accepts the new value once the box has been unticked.
    EXPECT_EQ(runOnWalls(edited, {L"<check 256 0>", L"<cell 1141 0 parmvalue B12@150>", L"<press IDOK>"}), IDOK);
    EXPECT_EQ(failure(), "");
    ASSERT_EQ(walls.written, (std::vector<AcDbObjectId>{wallIds[0], wallIds[1]}));
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_NE(walls.sets[i], nullptr);
        // Grid row 0 of the script is row 1 of the data set.
        EXPECT_EQ(walls.sets[i]->GetAsString(Field::parmvalue, 1), L"B12@150") << "every member gets the first's";
        EXPECT_EQ(walls.valid[i], 1);
        EXPECT_EQ(SLPubFun::GetSelfGanJin(wallIds[static_cast<int>(i)]), 1);
    }
}

TEST_F(DlgGBGJGJTZTest, TickingTheBoxAgain_DropsTheEdits_AndReturnsTheMembersToTheirComponent)
{
    walls.readFromComponent = 0;
    ShownDialog dialog;
    // The reader answers 0, so the grid is editable at once and the first line succeeds. Ticking
    // the box afterwards must win over that edit: both walls are written with a null set and valid
    // 0.
    EXPECT_EQ(runOnWalls(dialog, {L"<cell 1141 0 parmvalue B12@150>", L"<check 256 1>", L"<press IDOK>"}), IDOK);
    EXPECT_EQ(dialog.followAtOpen, 0);
    ASSERT_EQ(walls.written.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(walls.sets[i], nullptr);
        EXPECT_EQ(walls.valid[i], 0);
        EXPECT_EQ(SLPubFun::GetSelfGanJin(wallIds[static_cast<int>(i)]), 0);
    }
}

TEST_F(DlgGBGJGJTZTest, OtherBarsRow_ShowsEachBarWithASemicolon_ItsButtonOffersTheDefault)
{
    walls.readFromComponent = 0;
    walls.own = parameterRows({{L"其他钢筋", L"qtgj", L"", L"4"}});
    // The XML replaces the empty value given above. The row then has two forms: parmvalue keeps
    // the XML and InvalidMsg gets the readable text.
    walls.own->SetAsString(Field::parmvalue, 1, otherBarsXml({L"A8@100/200", L"B12@200"}));
    ShownDialog shown;
    runOnWalls(shown, {L"<press IDOK>"});
    ASSERT_EQ(walls.sets.size(), 2u);
    EXPECT_EQ(walls.sets[0]->GetAsString(Field::InvalidMsg, 1), L"A8@100/200;B12@200;");

    // Empties the record so that sets[0] below belongs to the second dialog.
    walls.sets.clear();
    walls.written.clear();
    tessarel::cad::clearCommandLine();
    ShownDialog pressed;
    // Enter at the other-bars editor takes the row's default.
    runOnWalls(pressed, {L"<cell 1141 0 parmvalue <button>>", L"", L"<press IDOK>"});
    EXPECT_EQ(failure(), "");
    EXPECT_NE(tessarel::cad::commandLine().find(L"\n其他钢筋:"), std::wstring::npos);
    ASSERT_EQ(walls.sets.size(), 2u);
    // The default replaces both earlier bars instead of joining them, in the shown text and in the
    // XML alike.
    EXPECT_EQ(walls.sets[0]->GetAsString(Field::InvalidMsg, 1), L"A8@100/200;");
    EXPECT_EQ(walls.sets[0]->GetAsString(Field::parmvalue, 1), otherBarsXml({L"A8@100/200"}));
}

TEST_F(DlgGBGJGJTZTest, Saving_FailureKeepsTheDialogOpen_ApplyReportsSuccess)
{
    walls.readFromComponent = 0;
    walls.writeResult = 0;
    ShownDialog failing;
    // IDOK fails to save and shows a box, <ok> dismisses it, and the dialog is still there to take
    // IDCANCEL. An end code of IDOK would mean that it closed in spite of the failure.
    EXPECT_EQ(runOnWalls(failing, {L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"}), IDCANCEL);
    EXPECT_EQ(boxTexts(), (std::vector<std::wstring>{L"保存数据到实体失败！"}));
    EXPECT_EQ(walls.written.size(), 1u) << "the first failure stops the saving";

    // The log outlives a dialog, so the failure text would otherwise show up in the next
    // comparison.
    tessarel::win32::messageBoxLog().clear();
    walls.writeResult = 1;
    ShownDialog applying;
    // Button 257 saves and leaves the dialog open, so button 230 can still be pressed; that one
    // ends it with IDC_SELECT.
    EXPECT_EQ(runOnWalls(applying, {L"<press 257>", L"<ok>", L"<press 230>"}), CDlgGBGJGJTZ::IDC_SELECT);
    EXPECT_EQ(boxTexts(), (std::vector<std::wstring>{L"数据修改成功！"}));
}

TEST_F(DlgGBGJGJTZTest, Column_OpensOnItsComponent_SavingFailsWithoutAParameterSet_LayoutComesBackFromDialog231)
{
    const int columnCom = component(201);
    ShownDialog dialog;
    dialog.m_ids.append(column(columnCom, 0, 5000));
    dialog.m_nComId = columnCom;
    queue({L"<press 212>"});
    // Lives to the end of the test and so covers both dialogs.
    CModuleResourceScope resources;
    dialog.DoModal();
    EXPECT_EQ(failure(), "control 212 is disabled");
    EXPECT_EQ(dialog.selectionText, L"已选取1个柱构件");
    EXPECT_EQ(dialog.followAtOpen, 1);

    tessarel::script::InputQueue::instance().clear();
    ShownDialog arranged;
    arranged.m_ids = dialog.m_ids;
    arranged.m_nComId = columnCom;
    // Unticking enables 212, which opens dialog 231. There the cell is filled and the first IDOK
    // closes it. The second IDOK makes the outer dialog save, <ok> dismisses the failure box, and
    // IDCANCEL leaves.
    queue({L"<check 256 0>", L"<press 212>", L"<cell 299 0 0 rect;jj=A10@100;>", L"<press IDOK>", L"<press IDOK>",
           L"<ok>", L"<press IDCANCEL>"});
    arranged.DoModal();
    EXPECT_EQ(failure(), "");
    // The layout is held as bytes with a length, so the string is built from both and not from a
    // terminator.
    const std::string layout(static_cast<const char*>(arranged.m_SelfGanJin.GetData()),
                             arranged.m_SelfGanJin.GetLength());
    EXPECT_EQ(layout, "rect;jj=A10@100;");
    EXPECT_EQ(arranged.m_bSelfGJChanged, 1);
    EXPECT_EQ(boxTexts(), (std::vector<std::wstring>{L"保存数据到实体失败！"}));
}

TEST_F(DlgGBGJGJTZTest, Column_WithDefaults_SavesTheEditedParametersInTheColumnStore)
{
    // The defaults must exist before the dialog opens, because they supply its rows. The second
    // one, jj, becomes grid row 1 and data set row 2.
    project->addDefaultParm(201, tessarel::suite::DefaultParmRecord{L"qbzj", L"全部纵筋", L"", false, L"1"});
    project->addDefaultParm(201, tessarel::suite::DefaultParmRecord{L"jj", L"角筋", L"4C22", false, L"1"});
    const int columnCom = component(201);
    ShownDialog dialog;
    dialog.m_ids.append(column(columnCom, 0, 5000));
    dialog.m_nComId = columnCom;
    queue({L"<check 256 0>", L"<cell 1141 1 parmvalue 4C25>", L"<press IDOK>"});
    CModuleResourceScope resources;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(failure(), "");

    // A fresh reader on the column shows what was really stored, not what the dialog remembers.
    // This local name hides the global store pointer used by the wall tests.
    KvData::CZhuGraphiGJDataOp store;
    ASSERT_EQ(store.GetDataFrom(dialog.m_ids[0]), 1);
    EXPECT_EQ(store.IsFromDb(), 0);
    EXPECT_EQ(store.IsValidDataInObj(), 1);
    ASSERT_NE(store.GetDataSet(), nullptr);
    EXPECT_EQ(store.GetDataSet()->GetAsString(Field::parmvalue, 2), L"4C25");
}

TEST_F(DlgGBGJGJTZTest, Wall_ThroughTheWallStore_SavesTheEditsAndOpensOnThemNextTime)
{
    project->addDefaultParm(302, tessarel::suite::DefaultParmRecord{L"spj", L"水平筋", L"B10@200", false, L"1"});
    ShownDialog dialog;
    EXPECT_EQ(runOnWalls(dialog, {L"<check 256 0>", L"<cell 1141 0 parmvalue B12@150>", L"<press IDOK>"},
                         kWallCommands),
              IDOK);
    EXPECT_EQ(failure(), "");
    for (int i = 0; i < wallIds.length(); ++i) {
        NDataModelDataSet* set = nullptr;
        // Starts at -1 so that a reader that leaves it untouched cannot pass for the expected 0.
        int fromComponent = -1;
        ASSERT_EQ(CQiangCmds::GetQiangGjData(wallIds[i], set, &fromComponent), 1);
        // Takes over the set the command handed out, which frees it at the end of each round.
        std::unique_ptr<NDataModelDataSet> read(set);
        EXPECT_EQ(fromComponent, 0);
        EXPECT_EQ(read->GetAsString(Field::parmvalue, 1), L"B12@150");
    }

    // A second dialog on the same walls has to open unticked, since the first one gave them their
    // own data.
    ShownDialog again;
    EXPECT_EQ(runOnWalls(again, {L"<press IDCANCEL>"}, kWallCommands), IDCANCEL);
    EXPECT_EQ(again.followAtOpen, 0) << "the walls carry their own parameters now";
}
