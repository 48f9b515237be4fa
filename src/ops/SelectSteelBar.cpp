#include "ops/SelectSteelBar.h"

#include "cad/AcDbObjectId.h"
#include "common/NotBuilt.h"
#include "suite/kernel/DataTransportManager.h"

namespace {
constexpr int kModuleTransportKind = 9;
}

int CSelectSteelBar::GetSteelBarIds(AcArray<AcDbObjectId>& /*ids*/, AcArray<int>& /*comIds*/) { TESSAREL_NOT_BUILT(); }

void RegisterSelectSteelBar()
{
    CDataTransportManager::Instance()->RegisterCommand(new CSelectSteelBar, kModuleTransportKind);
}
