// The component label panels: filling the name row, validating and finishing edits, and the
// apply that writes the component and moves the panel's object to another component.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "beam/panels/DlgJZBZ.h"
#include "beam/panels/DlgYWBZ.h"
#include "cad/AcApDocManager.h"
#include "common/ModuleResource.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/KVUI_Context.h"
#include "suite/ui/SL_UIFunction.h"

namespace {

using Info = CSysComParamsSetTable::CFieldInfo;

// Opens the two label panels on a recognised beam or on single bars, types into their grids and
// checks what the edit and the later apply change. An edit works on the data set bound to the
// grid, and a new name also copies the component at once; the Save call then stores the values and
// moves objects to the component chosen. Traces are read from process-wide logs: selection calls,
// command lines, finished edits and message boxes. The order is fill, edit, apply, because an
// apply unbinds the set and needs a new fill.
struct Selected {
    int comType;
    int comId;
    int mode;
    bool locked;
};
// The selection callback is a plain function without a fixture to write to, so its log is a static
// shared by the tests and emptied in SetUp().
std::vector<Selected>& selections()
{
    static std::vector<Selected> calls;
    return calls;
}
void recordSelection(int comType, int comId, int mode)
{
    const AcApDocument* doc = acDocManagerPtr()->curDocument();
    // The lock is noted during the call, since it may be released again by the time the apply
    // returns. Without a current document this counts as unlocked.
    selections().push_back({comType, comId, mode, doc && doc->lockMode() != AcAp::kNotLocked});
}

class LabelPanelsTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        floorId = project->addFloor({0, L"1F", 1, 3600, 0, 1, 1, L""});
        // The second floor exists so that a component can belong to a floor other than the current
        // one.
        otherFloor = project->addFloor({0, L"2F", 2, 3600, 3600, 2, 1, L""});
        project->setCurrentFloor(floorId);
        // Both component types get the same three parameters, one for each of the two panels under
        // test.
        for (int type : {101, 1101}) {
            project->addDefaultParm(type, {L"jm", L"截面", L"300*600", true, L""});
            project->addDefaultParm(type, {L"kj", L"箍筋", L"", false, L""});
            project->addDefaultParm(type, {L"qtgj", L"其他钢筋", L"", false, L""});
        }
        // KL1 and KL2 differ in width and in stirrups, so a test can tell from either value which
        // component is in effect.
        kl1 = named(101, L"KL1", floorId, L"300*600", L"A8@100/200(2)");
        kl2 = named(101, L"KL2", floorId, L"250*500", L"A10@100(2)");
        zhu = named(201, L"Z1", floorId, L"", L"");
        for (double x : {0.0, 6000.0})
            column(zhu, x, 0, 400);
        beams = beam(kl1, {AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)});
        const Recognised r = recognise(beams);
        ASSERT_EQ(RTNORM, r.result);
        zzId = r.zzId;
        // The logs are emptied once the scene is built, so that they hold what the panels do and
        // nothing from drawing or recognising.
        selections().clear();
        tessarel::ui::sentCommandLines().clear();
        tessarel::ui::updatedComponents().clear();
        CKVUI_Context::FinishEditCalls().clear();
        CKVUI_Context::EditButtonCalls().clear();
        // Installed last, for the same reason as the clearing above.
        SubCallBack::SubUIControl::SetSelUI_Component(&recordSelection);
    }
    void TearDown() override
    {
        // The callback is taken out first, so closing the windows can no longer reach the
        // recorder.
        SubCallBack::SubUIControl::SetSelUI_Component(nullptr);
        // A test opens just the panels it needs, so either window may not exist. Those that do are
        // destroyed before the base takes the project down.
        if (jzbz.GetSafeHwnd())
            jzbz.DestroyWindow();
        if (ywbz.GetSafeHwnd())
            ywbz.DestroyWindow();
        BeamCommandFloor::TearDown();
    }

    // Component ids from 101 on, as the project gives them to components the user makes.
    int named(int type, const wchar_t* name, int floor, const wchar_t* jm, const wchar_t* kj)
    {
        const int comId = project->addComponent({nextId++, type, floor, name, L""}, {{L"", L"jm", jm}, {L"", L"kj", kj}});
        // The builder is told the type separately from the project.
        builder->setComponentType(comId, type);
        return comId;
    }

    // The centralized-label panel, made as the panel manager makes it, filled for the support.
    void openJZBZ(int comId)
    {
        if (!jzbz.GetSafeHwnd()) {
            CModuleResourceScope scope;
            ASSERT_TRUE(jzbz.Create(CDlgJZBZ::IDD, nullptr));
        }
        // The panel gets one support id, yet an apply moves all the beams recognised with it.
        jzbz.SetJZBZDataSet(zzId, comId, CKVUI_Context::Instance()->GetComponentJZBZ_UI(comId));
    }
    NDataModelDataSet& jzbzSet() { return *jzbz.m_grid.GetDataSet(0); }
    // Returns a row counted from 1, so 0 is free to mean that the parameter has no row.
    static int rowOf(const NDataModelDataSet& rows, const wchar_t* parm)
    {
        for (int r = 1; r <= rows.GetRowCount(); ++r)
            if (rows.GetAsString(Info::parmname, r) == parm)
                return r;
        return 0;
    }
    static CString value(const NDataModelDataSet& rows, const wchar_t* parm)
    {
        return rows.GetAsString(Info::parmvalue, rowOf(rows, parm));
    }
    // Types the text into the value cell of the parameter's row, as a person would.
    std::string type(CGridCtrl_ParmsValue& grid, const wchar_t* parm, const wchar_t* text)
    {
        // The data set counts rows from 1 and the grid from 0, hence row - 1 below; column 1 is
        // the value cell. The text returned is empty when the grid took the edit and gives the
        // reason when the cell is locked.
        const int row = rowOf(*grid.GetDataSet(0), parm);
        EXPECT_GT(row, 0) << CString(parm);
        return grid.scriptCellEdit(std::to_wstring(row - 1), L"1", text);
    }
    // Has to be queued before the edit that raises the box, because the box is modal and waits
    // inside that edit.
    void answer(const wchar_t* line) { tessarel::script::InputQueue::instance().push(line); }
    int comIdOf(AcDbObjectId id) const
    {
        CKvAcEntity* ent = nullptr;
        // -2 marks an entity that could not be opened, so it cannot be taken for a component id.
        int comId = -2;
        if (acdbOpenObject(ent, id, AcDb::kForRead) == Acad::eOk) {
            comId = ent->GetComId();
            ent->close();
        }
        return comId;
    }
    double widthOf(AcDbObjectId id) const
    {
        CKvAcLiang* liang = nullptr;
        double width = 0;
        if (acdbOpenObject(liang, id, AcDb::kForRead) == Acad::eOk) {
            width = liang->GetWidth();
            liang->close();
        }
        return width;
    }
    std::vector<std::wstring> sent() const
    {
        std::vector<std::wstring> lines;
        for (const auto& line : tessarel::ui::sentCommandLines())
            lines.push_back(line.text);
        return lines;
    }
    static CString attribute(int comId, const wchar_t* name)
    {
        CString text;
        CComponentsContainer::GetComAttribute(comId, name, text);
        return text;
    }

    int nextId = 1001;
    int floorId = 0, otherFloor = 0, kl1 = 0, kl2 = 0, zhu = 0;
    AcDbObjectIdArray beams;
    AcDbObjectId zzId;
    CDlgJZBZ jzbz;
    CDlgYWBZ ywbz;
};

TEST_F(LabelPanelsTest, Fill_AppendsTheNameRowWithTheFloorsComponentsAndShowsTheSection)
{
    openJZBZ(kl1);

    NDataModelDataSet& rows = jzbzSet();
    const int name = rowOf(rows, L"粱名称");
    // The name row comes after the parameters, so its row number equals the row count.
    ASSERT_EQ(rows.GetRowCount(), name);
    EXPECT_EQ(1, rows.GetAsInteger(Info::ParmID, name));
    EXPECT_EQ(CString(L"粱名称"), rows.GetAsString(Info::parmdisplayname, name));
    EXPECT_EQ(CString(L"KL1"), rows.GetAsString(Info::parmvalue, name));
    EXPECT_EQ(CString(L"3"), rows.GetAsString(Info::InputMode, name));
    CString list;
    CAccessProject_ComponentsTable().GetComsListData(floorId, 101, list);
    EXPECT_EQ(list, rows.GetAsString(L"listdata", name));
    EXPECT_EQ(CString(L"0"), rows.GetAsString(Info::Hide, rowOf(rows, L"jm")));
    EXPECT_EQ((std::vector<CString>{L"componenttype", L"粱名称"}), jzbz.m_grid.GetInputBUJIYI());
    EXPECT_EQ(kl1, jzbz.m_nComId);
    EXPECT_EQ(floorId, jzbz.m_nFloorId);
    EXPECT_EQ(101, jzbz.m_nComType);
    // KL1 and KL2 are counted and the column Z1 is not, being of type 201.
    EXPECT_EQ(2, jzbz.m_arrComId.GetSize());
    EXPECT_EQ(kl2, jzbz.FindComIdByName(L"KL2"));
    // Names are compared with their case, and a name that is not listed gives -1.
    EXPECT_EQ(-1, jzbz.FindComIdByName(L"kl2"));
    // AutoCAD sends this message to modeless windows; TRUE keeps the focus, and with it the typed
    // keys, in the panel.
    EXPECT_EQ(TRUE, jzbz.SendMessage(WM_ACAD_KEEPFOCUS, 0, 0));
    // The grid shows caption and value, 70 and 120 wide.
    EXPECT_EQ(70, jzbz.m_grid.GetColumn(0)->GetWidth());
    EXPECT_EQ(120, jzbz.m_grid.GetColumn(1)->GetWidth());
}

TEST_F(LabelPanelsTest, NameRow_TheCurrentNameOrAnEmptyOneChangesNothing)
{
    openJZBZ(kl1);

    // The blanks around the name are ignored, so this is the current name and no question is
    // asked.
    EXPECT_EQ("", type(jzbz.m_grid, L"粱名称", L" KL1 "));
    EXPECT_TRUE(boxTexts().empty());

    answer(L"<ok>");
    // Blanks alone count as an empty name, which is refused with a message and puts KL1 back.
    EXPECT_EQ("", type(jzbz.m_grid, L"粱名称", L"  "));
    ASSERT_EQ(1u, tessarel::win32::messageBoxLog().size());
    EXPECT_EQ(L"输入格式不对!", tessarel::win32::messageBoxLog()[0].text);
    EXPECT_EQ(L"", tessarel::win32::messageBoxLog()[0].caption);
    // 48 is MB_ICONEXCLAMATION.
    EXPECT_EQ(48u, tessarel::win32::messageBoxLog()[0].flags);

    EXPECT_EQ(CString(L"KL1"), value(jzbzSet(), L"粱名称"));
    EXPECT_EQ(CString(L"KL1"), jzbz.m_strComName);
    EXPECT_EQ(0, jzbz.m_bNameEdit);
    EXPECT_EQ(2, jzbz.m_arrComId.GetSize()); // no copy was made
}

TEST_F(LabelPanelsTest, NameRow_AnotherListedNameDeclinedKeepsTheOldOne)
{
    // KL2 is already in the floor's list, so the panel asks before switching to it. No puts back
    // both the cell and the stored name.
    openJZBZ(kl1);
    answer(L"<no>");

    EXPECT_EQ("", type(jzbz.m_grid, L"粱名称", L"KL2"));

    ASSERT_EQ(1u, tessarel::win32::messageBoxLog().size());
    EXPECT_EQ(L"构件[KL2]已经存在,是否修改当前构件名称为[KL2]", tessarel::win32::messageBoxLog()[0].text);
    EXPECT_EQ("SL_UIFunction::KVMessageBox", tessarel::win32::messageBoxLog()[0].api);
    // 4 is MB_YESNO.
    EXPECT_EQ(4u, tessarel::win32::messageBoxLog()[0].flags);
    EXPECT_EQ(CString(L"KL1"), value(jzbzSet(), L"粱名称"));
    EXPECT_EQ(CString(L"KL1"), jzbz.m_strComName);
    EXPECT_EQ(0, jzbz.m_bNameEdit);
}

TEST_F(LabelPanelsTest, NameRow_AnotherListedNameAcceptedShowsItAndTheApplyMovesTheBeams)
{
    openJZBZ(kl1);
    answer(L"<yes>");

    EXPECT_EQ("", type(jzbz.m_grid, L"粱名称", L"KL2"));

    // The chosen component's values show at once; the component left is still the one applied.
    EXPECT_EQ(CString(L"A10@100(2)"), value(jzbzSet(), L"kj"));
    EXPECT_EQ(CString(L"KL2"), value(jzbzSet(), L"粱名称"));
    // The id stays on the component left until the apply, which needs it to find what to move and
    // to name it in the refresh command.
    EXPECT_EQ(kl1, jzbz.m_nComId);

    EXPECT_EQ(1, jzbz.SaveJZBZDataSet());

    for (int i = 0; i < beams.length(); ++i) {
        EXPECT_EQ(kl2, comIdOf(beams[i]));
        // KL2 has the section 250*500, where the beams were drawn with KL1's 300*600.
        EXPECT_DOUBLE_EQ(250, widthOf(beams[i])); // the section of the component moved to
    }
    // The refresh names the component left, not the one moved to.
    EXPECT_EQ(std::vector<std::wstring>{L"REFRESHJZBZ " + std::to_wstring(kl1)}, sent());
    ASSERT_EQ(1u, selections().size());
    EXPECT_EQ(101, selections()[0].comType);
    EXPECT_EQ(kl1, selections()[0].comId);
    EXPECT_EQ(0, selections()[0].mode);
    // A finished apply lets go of the set and zeroes the id; that is what turns the repeated call
    // below into a no-op.
    EXPECT_EQ(nullptr, jzbz.m_grid.GetDataSet(0));
    EXPECT_EQ(0, jzbz.m_nComId);

    // A second apply without a fill in between does nothing.
    EXPECT_EQ(0, jzbz.SaveJZBZDataSet());
    EXPECT_EQ(1u, sent().size());
}

TEST_F(LabelPanelsTest, NameRow_ANewNameCopiesTheComponentAtOnce)
{
    openJZBZ(kl1);

    EXPECT_EQ("", type(jzbz.m_grid, L"粱名称", L"KL9"));

    // The copy is already in the panel's list before any apply, so it can be looked up by its new
    // name.
    const int copy = jzbz.FindComIdByName(L"KL9");
    ASSERT_GT(copy, 0);
    EXPECT_NE(kl1, copy);
    EXPECT_EQ(CString(L"KL9"), CSLComponentManager::Instance()->GetComName(copy));
    EXPECT_EQ(floorId, CSLComponentManager::Instance()->GetFloorId(copy));
    ASSERT_EQ(1u, CKVUI_Context::FinishEditCalls().size());
    // The service is told of the edit under the id of the copy, not of the component the panel was
    // filled with.
    EXPECT_EQ(copy, CKVUI_Context::FinishEditCalls()[0].comId);

    // The value edited next is the copy's; the apply moves the beams to the copy.
    EXPECT_EQ("", type(jzbz.m_grid, L"kj", L"a12@150(2)"));
    EXPECT_EQ(1, jzbz.SaveJZBZDataSet());
    for (int i = 0; i < beams.length(); ++i)
        EXPECT_EQ(copy, comIdOf(beams[i]));
    EXPECT_EQ(CString(L"a12@150(2)"), attribute(copy, L"kj"));
    // The stirrups typed after the renaming went to the copy, so KL1 keeps its own.
    EXPECT_EQ(CString(L"A8@100/200(2)"), attribute(kl1, L"kj"));
    EXPECT_EQ(std::vector<std::wstring>{L"REFRESHJZBZ " + std::to_wstring(kl1)}, sent());
}

TEST_F(LabelPanelsTest, ValueRows_CheckedUpperCasedAgainstTheirRuleAndKeptAsTyped)
{
    openJZBZ(kl1);
    // The rule is written into the bound set after the fill, where the next edit reads it.
    jzbzSet().SetAsString(L"checkreg", rowOf(jzbzSet(), L"kj"), L"[A-G]\\d+@\\d+(/\\d+)?\\(\\d+\\)");

    // The rule allows only A-G, so a10@200(2) passes because it is upper-cased for the check. The
    // cell and later the attribute still keep the small a.
    EXPECT_EQ("", type(jzbz.m_grid, L"kj", L"a10@200(2)"));
    EXPECT_EQ(CString(L"a10@200(2)"), value(jzbzSet(), L"kj"));
    EXPECT_TRUE(boxTexts().empty());
    ASSERT_EQ(1u, CKVUI_Context::FinishEditCalls().size());
    EXPECT_EQ(kl1, CKVUI_Context::FinishEditCalls()[0].comId);
    EXPECT_EQ(101, CKVUI_Context::FinishEditCalls()[0].comType);

    answer(L"<ok>");
    // Without a spacing and a number in brackets the text fails, and the cell returns to the last
    // accepted value, not to the one it was filled with.
    EXPECT_EQ("", type(jzbz.m_grid, L"kj", L"a10"));
    EXPECT_EQ(std::vector<std::wstring>{L"输入格式不对!"}, boxTexts());
    EXPECT_EQ(CString(L"a10@200(2)"), value(jzbzSet(), L"kj"));

    // The apply of an unchanged component stores the values and rebuilds its beams in place.
    EXPECT_EQ(1, jzbz.SaveJZBZDataSet());
    EXPECT_EQ(CString(L"a10@200(2)"), attribute(kl1, L"kj"));
    EXPECT_EQ(CString(), attribute(kl1, L"粱名称")); // the name row is no parameter
    for (int i = 0; i < beams.length(); ++i)
        EXPECT_EQ(kl1, comIdOf(beams[i]));
    // The refresh command belongs to a change of component; storing values in the same one sends
    // none.
    EXPECT_TRUE(sent().empty());
}

TEST_F(LabelPanelsTest, SectionRow_ReadOnlyInTheCentralizedPanelOutsideVectorMode)
{
    project->setAttribute(kl1, L"", L"VectorMode", L"0");
    openJZBZ(kl1);
    const std::string refused = type(jzbz.m_grid, L"jm", L"300*700");
    EXPECT_NE(std::string::npos, refused.find("cannot be edited")) << refused;

    // Changed while the panel is open and not filled again, so the mode is looked up at the time
    // of the edit.
    project->setAttribute(kl1, L"", L"VectorMode", L"1");
    EXPECT_EQ("", type(jzbz.m_grid, L"jm", L"300*700"));
    EXPECT_EQ(CString(L"300*700"), value(jzbzSet(), L"jm"));

    // The caption column is never edited.
    const std::string caption = jzbz.m_grid.scriptCellEdit(L"0", L"0", L"x");
    // Grid row 0, column 0 is the caption of the first parameter; it stays locked although the
    // section value has just been freed.
    EXPECT_NE(std::string::npos, caption.find("cannot be edited")) << caption;
}

TEST_F(LabelPanelsTest, Apply_DoesNothingWhenTheComponentNoLongerFits)
{
    openJZBZ(kl1);
    // Removed after the fill, so the panel still holds an id that the project no longer knows.
    project->removeComponent(kl1);
    EXPECT_EQ(0, jzbz.SaveJZBZDataSet());
    EXPECT_NE(nullptr, jzbz.m_grid.GetDataSet(0)); // the set stays bound
    EXPECT_TRUE(selections().empty());

    openJZBZ(zhu); // a fill replaces the set left bound
    // Overwritten after a normal fill, so it is the apply that meets an id not matching what was
    // loaded.
    jzbz.m_nComId = 100;
    EXPECT_EQ(0, jzbz.SaveJZBZDataSet());
}

TEST_F(LabelPanelsTest, ComponentMissingFromTheFloorsList_EveryFinishedEditCopiesIt)
{
    // KL5 lives on the second floor while the first is current, so the list the panel builds does
    // not contain it.
    const int elsewhere = named(101, L"KL5", otherFloor, L"300*600", L"");
    openJZBZ(elsewhere);

    // Only the stirrups are edited and the name is left alone, yet this is enough to create a KL5
    // on the current floor.
    EXPECT_EQ("", type(jzbz.m_grid, L"kj", L"A8@200(2)"));

    const int copy = jzbz.FindComIdByName(L"KL5");
    ASSERT_GT(copy, 0);
    EXPECT_NE(elsewhere, copy);
    EXPECT_EQ(floorId, CSLComponentManager::Instance()->GetFloorId(copy));
}

TEST_F(LabelPanelsTest, Enter_AppliesUnderTheDocumentLock)
{
    openJZBZ(kl1);
    // This is the command a dialog receives when Enter is pressed; sending it directly avoids
    // depending on the focus.
    jzbz.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);

    ASSERT_EQ(1u, selections().size());
    // Changing the drawing from a modeless window needs a document lock in AutoCAD, as no command
    // holds one there.
    EXPECT_TRUE(selections()[0].locked);
    EXPECT_EQ(0, jzbz.m_nComId);
}

TEST_F(LabelPanelsTest, EditButton_HandedToTheComponentsService)
{
    openJZBZ(kl1);
    LRESULT result = 1;
    // The notification is built by hand with the grid as its sender, in the form the grid uses to
    // report a click on a cell's button.
    NMVGRIDCELL cell{NMHDR{jzbz.m_grid.GetSafeHwnd(), CDlgJZBZ::IDC_GRID, static_cast<UINT>(VGN_EDITBUTTON)}, 1, 0,
                     CString()};
    result = jzbz.SendMessage(WM_NOTIFY, CDlgJZBZ::IDC_GRID, reinterpret_cast<LPARAM>(&cell));
    EXPECT_EQ(0, result);
    ASSERT_EQ(1u, CKVUI_Context::EditButtonCalls().size());
    EXPECT_EQ(kl1, CKVUI_Context::EditButtonCalls()[0].comId);
    EXPECT_EQ(101, CKVUI_Context::EditButtonCalls()[0].comType);
    EXPECT_EQ(&jzbz.m_grid, CKVUI_Context::EditButtonCalls()[0].grid);
}

TEST_F(LabelPanelsTest, InSituPanel_HidesItsRowsAndMovesOnlyItsObject)
{
    // Both bars are drawn with B1, but only the first is handed to the panel, so the second shows
    // whether an apply reaches too far.
    const int bar1 = named(1101, L"B1", floorId, L"", L"");
    const int bar2 = named(1101, L"B2", floorId, L"", L"");
    AcDbObjectIdArray bars;
    for (int i = 0; i < 2; ++i) {
        auto* bar = new CKvAcBanJin;
        bar->SetComId(bar1);
        AcDbBlockTableRecord* space = nullptr;
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(space, database->modelSpaceId(), AcDb::kForWrite));
        space->appendAcDbEntity(id, bar);
        space->close();
        bar->close();
        bars.append(id);
    }
    {
        CModuleResourceScope scope;
        ASSERT_TRUE(ywbz.Create(CDlgYWBZ::IDD, nullptr));
    }
    ywbz.SetYWBZDataSet(bars[0], bar1, CKVUI_Context::Instance()->GetComponentJZBZ_UI(bar1));

    NDataModelDataSet& rows = *ywbz.m_grid.GetDataSet(0);
    const int name = rowOf(rows, L"构件名称");
    ASSERT_EQ(rows.GetRowCount(), name);
    EXPECT_EQ(1101, rows.GetAsInteger(L"comtype", name));
    CString list;
    CAccessProject_ComponentsTable().GetComsListData(floorId, 1101, list);
    // This panel keeps the list of names in parmvalue_base and leaves listdata empty, whereas the
    // centralized panel puts it into listdata.
    EXPECT_EQ(list, rows.GetAsString(L"parmvalue_base", name));
    EXPECT_EQ(CString(), rows.GetAsString(L"listdata", name));
    EXPECT_EQ(CString(L"1"), rows.GetAsString(Info::Hide, rowOf(rows, L"qtgj")));

    // Enter in this panel applies nothing.
    ywbz.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(bar1, ywbz.m_nComId);
    EXPECT_TRUE(selections().empty());

    // Every validation first brings the floor's components of the type up to date.
    rows.SetAsInteger(L"UpdateMode", name, 2);
    answer(L"<yes>");
    EXPECT_EQ("", type(ywbz.m_grid, L"构件名称", L"B2"));
    ASSERT_EQ(1u, tessarel::ui::updatedComponents().size());
    // Both components of the type are passed on, not just the one shown or the one chosen.
    EXPECT_EQ((std::vector<unsigned>{static_cast<unsigned>(bar1), static_cast<unsigned>(bar2)}),
              tessarel::ui::updatedComponents()[0].comIds);
    EXPECT_EQ(2, tessarel::ui::updatedComponents()[0].updateMode);

    // The section row is edited like any other value here.
    EXPECT_EQ("", type(ywbz.m_grid, L"jm", L"100*100"));

    EXPECT_EQ(1, ywbz.SaveYWBZDataSet());
    // The bar given to the panel moves to B2 and its neighbour stays with B1, unlike the
    // centralized apply, which moves the beams together.
    EXPECT_EQ(bar2, comIdOf(bars[0]));
    EXPECT_EQ(bar1, comIdOf(bars[1]));
    EXPECT_EQ(std::vector<std::wstring>{L"REFRESHJZBZ " + std::to_wstring(bar1)}, sent());
}

} // namespace
