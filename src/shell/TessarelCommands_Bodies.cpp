// The bodies of the maintenance, test and side-bar table commands, which live with the handlers.
#include "shell/TessarelCommands.h"

#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "common/NotBuilt.h"
#include "export/TessarelOpExport.h"
#include "shell/ModuleResource.h"
#include "tables/Dlg_LiangYaoJin.h"

void TestGetLKInforation()
{
    AcDbObjectId liangId;
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    int headXT = 0;
    int tailXT = 0;
    int isJCL = 0;
    CTessarelOpExport::GetLKInforation(liangId, points, bulges, headXT, tailXT, isJCL);
}

void UpdateKuaInfoOfAll() { TESSAREL_NOT_BUILT(); }

void TestPFInput() { TESSAREL_NOT_BUILT(); }

void ShowYaoJinTable()
{
    CModuleResourceScope resources;
    CDlg_LiangYaoJin dialog(nullptr);
    dialog.DoModal();
}

void TestRefreshLiangZZ() { TESSAREL_NOT_BUILT(); }

void TestCalParmToStr() { TESSAREL_NOT_BUILT(); }
