// The quantity-side parameter kinds by component type, kept with the parameter classes.
#include "suite/kernel/DataTransportManager.h"

#include "cad/AcDbObjectId.h"
#include "cad/AcDbObject.h"
#include "suite/calc/KvEntParm.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/project/CComponentsContainer.h"

namespace {

enum class ParmKind { kPlain, kWallFinish, kInsulation, kExcavation };

struct KindOfType {
    int low;
    int high;
    ParmKind kind;
};

// The types whose members need more than the common parameter. The finish and insulation
// types are those the door-frame joining works on; the excavation type is this stand-in's
// guess of the suite's.
constexpr KindOfType kKinds[] = {
    {703, 706, ParmKind::kWallFinish},
    {712, 712, ParmKind::kWallFinish},
    {710, 710, ParmKind::kInsulation},
    {805, 805, ParmKind::kExcavation},
};

// A face-line parameter carries its member's host and line.
CKvFaceLineParm* withLine(CKvFaceLineParm* parm, const AcDbObjectId& id)
{
    CKvAcOneLineEnt* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForRead) == Acad::eOk) {
        const CGeBorder border = line->GetBorder();
        parm->SetLine(border.GetPointBegin(), border.GetPointEnd(), border.GetBulge());
        parm->SetHostHandle(line->GetAttach().handle());
        line->close();
    }
    return parm;
}

} // namespace

CKvEntParm* CDataTransportManager::GetCalParm(int comType, int /*floorId*/, const AcDbObjectId& id) const
{
    if (!CComponentsContainer::CheckComType_CanCalInSL(comType))
        return nullptr;
    ParmKind kind = ParmKind::kPlain;
    for (const KindOfType& k : kKinds)
        if (comType >= k.low && comType <= k.high)
            kind = k.kind;
    switch (kind) {
    case ParmKind::kWallFinish:
        return withLine(new CWallDerocateParm, id);
    case ParmKind::kInsulation:
        return withLine(new CBwcParm, id);
    case ParmKind::kExcavation:
        return new CDkwParm;
    case ParmKind::kPlain:
        break;
    }
    return new CKvEntParm;
}
