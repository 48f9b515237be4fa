#include "ops/SelectSteelBar.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObjectId.h"
#include "common/ModelSpaceWalk.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/DataTransportManager.h"

namespace {
constexpr int kModuleTransportKind = 9;
}

IMPLEMENT_DYNCREATE(CSelectSteelBar, CSelect)

CSelectSteelBar::~CSelectSteelBar() = default;

int CSelectSteelBar::GetSteelBarIds(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const bool walked = forEachModelSpaceEntity(db, [&](AcDbEntity* entity) {
        if (entity->isKindOf(CKvAcSteelBarEnt::desc()) || entity->isKindOf(CKvAcFloorBoard::desc())) {
            ids.append(entity->objectId());
            comIds.append(static_cast<CKvAcEntity*>(entity)->GetComId());
        }
    });
    return walked ? 1 : 0;
}

void RegisterSelectSteelBar()
{
    CDataTransportManager::Instance()->RegisterCommand(new CSelectSteelBar, kModuleTransportKind);
}

int WriteSteelBarInfo(const SteelBarInfo& info, AcDbObjectId id)
{
    CKvAcSteelBarEnt* bar = nullptr;
    if (acdbOpenObject(bar, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    const int accepted = bar->SetComId(info.comId);
    bar->SetName(info.name);
    bar->SetDesc(info.desc);
    bar->close();
    return accepted ? 1 : 0;
}

int ReadSteelBarInfo(SteelBarInfo& info, AcDbObjectId id)
{
    CKvAcSteelBarEnt* bar = nullptr;
    if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    info.comId = bar->GetComId();
    info.name = bar->GetName();
    info.desc = bar->GetDesc();
    bar->close();
    return 1;
}

int GetSteelBarInfoName(const SteelBarInfo& info, CString& name)
{
    name = info.name;
    return 1;
}
