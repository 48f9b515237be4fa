/*
 * Offers two lookups: whether a beam is attached to a CKvAcKcEntContainer, and how far apart the
 * bases of two floors lie.
 */
#include "suite/calc/KcPubFun.h"

#include "cad/AcDbObject.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/project/ProjectDb.h"

namespace KcPubFun {

bool IsKcSubLiang(const AcDbObjectId& id)
{
    CKvAcLiang* beam = nullptr;
    if (acdbOpenObject(beam, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const AcDbObjectId host = beam->GetAttach();
    // The host id is copied out first, so the beam can be closed before the host is opened.
    beam->close();
    AcDbObject* container = nullptr;
    if (acdbOpenObject(container, host, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool cross = CKvAcKcEntContainer::cast(container) != nullptr;
    container->close();
    return cross;
}

int GetKckjGDC(int floorId, int memberFloorId, double /*lowest*/, double /*highest*/, double& offset)
{
    // Set before any early return, so a failed call leaves zero here. With bases 6.0 for floorId
    // and 3.0 for memberFloorId the result is 3.0.
    offset = 0.0;
    tessarel::suite::ProjectDb* project = tessarel::suite::currentProject();
    if (!project)
        return 0;
    const auto run = project->floor(floorId);
    const auto own = project->floor(memberFloorId);
    if (!run || !own)
        return 0;
    offset = run->baseElevation - own->baseElevation;
    return 1;
}

} // namespace KcPubFun
