/*
 * Checks how a floor id leads to its drawing file, how that file is read or shown, and how opening
 * and closing drawings moves the current floor. The fixture makes a project with three floors, two
 * backed by saved drawings and one with none. The control, the document manager and the component
 * manager are shared across tests, so open drawings and the selection are put back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ProjectFolder.h"
#include "cad/AcApDocManager.h"
#include "cad/AcDbDatabase.h"
#include "cad/DocumentHost.h"
#include "suite/project/CFloorDwg_Control.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"

using namespace tessarel::suite;

namespace {

class FloorDrawings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProjectDb& db = createProject(m_dir.path());
        // The floors stack up: the second starts at 0 + 3600 = 3600 and the third at 3600 + 3300 =
        // 6900.
        m_first = db.addFloor({0, L"首层", 1, 3600, 0, 1, 1, L"F1.dwg"});
        m_second = db.addFloor({0, L"第2层", 2, 3300, 3600, 2, 1, L"F2.dwg"});
        m_noDrawing = db.addFloor({0, L"屋面", 3, 3000, 6900, 3, 1, L""});
        for (const wchar_t* name : {L"F1.dwg", L"F2.dwg"}) {
            AcDbDatabase drawing(true, true);
            ASSERT_EQ(drawing.saveAs((m_dir.path() / name).wstring().c_str()), Acad::eOk);
        }
    }
    void TearDown() override
    {
        // Drawings are closed while the project they belong to is still open.
        CFloorDwg_Control::Instance()->CloseOtherFloor_DWG(-1, 0);
        closeProject();
    }

    ProjectFolder m_dir;
    int m_first = 0;
    int m_second = 0;
    int m_noDrawing = 0;
};

} // namespace

TEST_F(FloorDrawings, DrawingPath_IsInsideTheProjectFolder)
{
    // The preset text shows whether a call wrote the path: a floor without a drawing and an
    // unknown floor id both have to leave it alone.
    CString path = L"kept";
    ASSERT_TRUE(CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(m_first, path));
    EXPECT_EQ(path, CString((m_dir.path() / "F1.dwg").c_str()));
    path = L"kept";
    EXPECT_FALSE(CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(m_noDrawing, path));
    EXPECT_FALSE(CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(9999, path));
    EXPECT_EQ(path, L"kept");
}

TEST_F(FloorDrawings, DataBaseOfAFile_ReadForTheCallerOrNullWhenUnreadable)
{
    CString path;
    CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(m_second, path);
    int state = 0;
    // No drawing is open yet, so the file is read into a database the caller owns, reported as
    // state 1.
    std::unique_ptr<AcDbDatabase> database(
        CFloorDwg_Control::Instance()->GetDWGFileDataBase(path, state));
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(state, 1);

    // 7 is an arbitrary marker; a failed read has to leave it unchanged.
    state = 7;
    CString missing((m_dir.path() / "missing.dwg").c_str());
    EXPECT_EQ(CFloorDwg_Control::Instance()->GetDWGFileDataBase(missing, state), nullptr);
    EXPECT_EQ(state, 7);
}

TEST_F(FloorDrawings, OpenFloor_MakesItsDrawingAndFloorCurrentAndCloseOthersReturns)
{
    CFloorDwg_Control* control = CFloorDwg_Control::Instance();
    ASSERT_EQ(control->OpenDWGFile_FloorID(m_first, 1), 1);
    ASSERT_EQ(control->OpenDWGFile_FloorID(m_second, 1), 1);
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), m_second);
    CString secondPath;
    control->GetDWGFilePath_FloorID(m_second, secondPath);
    ASSERT_NE(acDocManager->curDocument(), nullptr);
    EXPECT_EQ(CString(acDocManager->curDocument()->fileName()), secondPath);

    // An open drawing is handed out as it is, not read again.
    int state = 1;
    // Kept as a plain pointer because this database belongs to the open document, which state 0
    // reports; deleting it would take it from under the document.
    AcDbDatabase* shown = control->GetDWGFileDataBase(secondPath, state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(shown, acDocManager->curDocument()->database());

    // Compared relatively, so other open documents do not matter: of the two floors opened above,
    // just the second is closed.
    int before = acDocManager->documentCount();
    ASSERT_EQ(control->CloseOtherFloor_DWG(m_first, 1), 1);
    EXPECT_EQ(acDocManager->documentCount(), before - 1);
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), m_first);
    CString firstPath;
    control->GetDWGFilePath_FloorID(m_first, firstPath);
    EXPECT_EQ(CString(acDocManager->curDocument()->fileName()), firstPath);

    EXPECT_EQ(control->OpenDWGFile_FloorID(m_noDrawing, 1), 0);
}

// Uses no project. The -5 values show that nothing is written while no component is selected.
TEST(CFloorDwgControl, SelectedComponent_NoneUntilTheHostChoosesOne)
{
    CFloorDwg_Control* control = CFloorDwg_Control::Instance();
    int type = -5, id = -5;
    EXPECT_FALSE(control->GetSelectedCadCom(type, id));
    EXPECT_EQ(id, -5);
    control->SetSelectedCadCom(101, 12);
    EXPECT_TRUE(control->GetSelectedCadCom(type, id));
    EXPECT_EQ(type, 101);
    EXPECT_EQ(id, 12);
    // Clears the shared selection so that a later or repeated test starts without one.
    control->SetSelectedCadCom(-1, -1);
}
