#pragma once
// The extension data of a suite entity: what the calculation keeps on a member between runs
// (its computed elevations, its outline at the last analysis, its axis position). Filed with the
// entity. Setters need the entity open for write and answer 0 otherwise; getters answer 0 when
// nothing is stored, leaving their outputs alone.
#include <memory>

#include "mfc/CString.h"
#include "suite/entities/BGExData.h"
#include "suite/entities/KvOutline.h"

class AcDbPolyline;

namespace tessarel::suite::entities {

struct EntExData {
    std::unique_ptr<CBGExData> bg;
    bool hasBound = false;
    KvOutline bound;
    bool hasAxis = false;
    CString axisText;
    int axis1 = -1;
    int axis2 = -1;
    int axis3 = -1;
    int axis4 = -1;

    static const FieldTable<EntExData>& fieldTable();
    // What an entity without extension data of its own reads: a new record's values.
    static const EntExData& none();
};


} // namespace tessarel::suite::entities

class CEntExDataManager {
public:
    // The highest and lowest elevation stored with the member's computed elevations.
    static int GetBGInfo(const CKvAcEntity* entity, double& top, double& bottom);
    // The stored object (a copy); null when none.
    static std::unique_ptr<CBGExData> GetBGData(const CKvAcEntity* entity);
    static int SetBGData(CKvAcEntity* entity, const CBGExData& bg);

    static int SetBound(CKvAcEntity* entity, const AcDbPolyline& outline);
    static int GetBound(const CKvAcEntity* entity, AcDbPolyline& outline);

    static int SetAxisInfo(CKvAcEntity* entity, const CString& text, int i1, int i2, int i3, int i4);
    static int GetAxisInfo(const CKvAcEntity* entity, CString& text, int& i1, int& i2, int& i3, int& i4);
};
