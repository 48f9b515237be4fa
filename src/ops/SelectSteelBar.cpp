#include "ops/SelectSteelBar.h"

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObjectId.h"
#include "suite/base/GUtilDb.h"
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
    AcDbBlockTableRecordIterator* it = db ? CGUtilDb::GetModelSpaceRecordIterator(db) : nullptr;
    if (!it)
        return 0;
    for (; !it->done(); it->step(true, true)) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead, false) != Acad::eOk)
            continue;
        if (entity->isKindOf(CKvAcSteelBarEnt::desc()) || entity->isKindOf(CKvAcFloorBoard::desc())) {
            ids.append(entity->objectId());
            comIds.append(static_cast<CKvAcEntity*>(entity)->GetComId());
        }
        entity->close();
    }
    delete it;
    return 1;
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
