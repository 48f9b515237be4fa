/*
 * Supplies the single instances of two command classes, with TESSAREL_NOT_BUILT as the whole body
 * of each command defined here.
 */
#include "shell/ComponentOpr.h"

#include "cad/AcDbObjectId.h"
#include "common/NotBuilt.h"

// CComponentOpr::Instance lives with the command handlers (shell/TessarelCommands.cpp).

CComponentOprHIM* CComponentOprHIM::Instance()
{
    // Created on the first call, once even if threads race for it. Nothing here deletes it, so the
    // pointer stays usable during static destruction at exit.
    static CComponentOprHIM* theInstance = new CComponentOprHIM;
    return theInstance;
}

CComponentOprLogic* CComponentOprLogic::Instance()
{
    static CComponentOprLogic* theInstance = new CComponentOprLogic;
    return theInstance;
}

void CComponentOpr::DoGBGJGJTZ() { TESSAREL_NOT_BUILT(); }
void CComponentOpr::DoTableZhu() { TESSAREL_NOT_BUILT(); }
void CComponentOpr::DoTableGZH() { TESSAREL_NOT_BUILT(); }
void CComponentOpr::DoTableLianLiang() { TESSAREL_NOT_BUILT(); }
void CComponentOpr::DoTableQiang() { TESSAREL_NOT_BUILT(); }
void CComponentOpr::DoTableDuLiJiChu() { TESSAREL_NOT_BUILT(); }
void CComponentOpr::ViewDoMultiViewport() { TESSAREL_NOT_BUILT(); }
void CComponentOpr::ToolFloorRectify() { TESSAREL_NOT_BUILT(); }
void CComponentOpr::ToolKVCatch() { TESSAREL_NOT_BUILT(); }

int CComponentOprHIM::SelectComponents(std::vector<CGjOp*> /*ops*/, AcArray<AcDbObjectId>& /*ids*/,
                                       AcArray<int> /*comTypes*/, int /*onlyOne*/)
{
    // No return follows although the function yields an int, so the macro must not let control
    // come back; the same holds for AdjustRebar.
    TESSAREL_NOT_BUILT();
}

int CComponentOprLogic::AdjustRebar(AcArray<AcDbObjectId> /*ids*/) { TESSAREL_NOT_BUILT(); }
