#pragma once
// What the calculation host asks of the module per floor: one calculation parameter per member,
// joined into calculation items, and an error record per member whose handling failed.
#include "cad/AcGePoint3d.h"
#include "common/TessarelExport.h"
#include "mfc/CArray.h"
#include "suite/project/CProjectVar.h"

class CCalError;
class CCalParmJoined;

// The extra result of a run.
struct TESSAREL_EXPORT CExtraCalInfo {
    int m_iAxisMid = 0;
    AcGePoint3d m_ptAxisMid;
};

class TESSAREL_EXPORT CCalParmPreparer {
public:
    CCalParmPreparer() = default;
    virtual ~CCalParmPreparer() = default;

    void SetCalMode(CProjectVar::RUNMODE mode) { m_runMode = mode; }
    // The joined parameters of every member of the floor, and an error record per failed member.
    void GetCalParm(int floorId, CArray<const CCalParmJoined*>& joined, CExtraCalInfo& extra,
                    CArray<CCalError*>& errors);

private:
    CProjectVar::RUNMODE m_runMode = CProjectVar::RUNMODE_SL;
};
