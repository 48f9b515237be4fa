/*
 * Tidies chosen member kinds floor by floor, each in that floor's own drawing. Run calls Ask,
 * whose registered dialog fills the floors, kinds and mode, and goes on to Rectify only on a
 * nonzero answer.
 */
#include "tools/FloorRectifyJob.h"

#include "cad/AcApDocManager.h"
#include "cad/AcAxDocLock.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcedCommandLine.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CFloorDwg_Control.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/ProgressDlg.h"

void FloorRectifyJob::Run()
{
    if (Ask())
        Rectify();
}

int FloorRectifyJob::Ask()
{
    SubCallBack::SubLogiKernel::FloorRectifyDlgFn dialog = nullptr;
    if (!SubCallBack::SubLogiKernel::Get_FloorRectifyDlg(dialog) || !dialog) {
        acutPrintf(L"\n 严重错误! SubLogiKernel::Get_FloorRectifyDlg( 函数未注册!");
        return 0;
    }
    return dialog(m_floors, m_comTypes, m_mode);
}

int FloorRectifyJob::Rectify()
{
    CProgressDlg_Control progress(CString(L"正在进行楼层区域构件整理,请稍候!"));
    // Taken before the loop, because opening the floor drawings moves the current floor; the
    // closing call at the end needs the original id.
    const int remembered = CSLComponentManager::Instance()->GetCurFloorID();
    AcArray<int> comTypes;
    for (int i = 0; i < m_comTypes.GetSize(); ++i)
        comTypes.append(static_cast<int>(m_comTypes[i]));
    for (int i = 0; i < m_floors.GetSize(); ++i) {
        const int floor = static_cast<int>(m_floors[i]);
        CString name;
        CAccessProject_FloorTable().GetFloorLCMC(floor, name);
        CString text;
        text.Format(L"正在更新%s层", name.GetString());
        progress.SetText(text);
        if (!CFloorDwg_Control::Instance()->OpenDWGFile_FloorID(floor, 1))
            continue;
        // Locked only after the floor's drawing is open, so that the lock and the working database
        // belong to it. The lock is released at the end of each turn, before the next drawing
        // opens.
        AcAxDocLock lock;
        CCmdLogic::Instance()->RectifyArea(acdbHostApplicationServices()->workingDatabase(), comTypes, m_mode);
    }
    CFloorDwg_Control::Instance()->CloseOtherFloor_DWG(remembered, 1);
    return 1;
}
