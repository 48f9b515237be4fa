#pragma once
// The beam support and span logic: support recognition, support and span editing, and the links
// between beams, supports and spans.
#include "cad/AcArray.h"
#include "common/TessarelExport.h"

class AcDbObjectId;
class CGeBorder;

class TESSAREL_EXPORT CLiangLogic {
public:
    static CLiangLogic* Instance();
    // Deletes the object when there is one; a later Instance builds a new one.
    static void Release();

    virtual ~CLiangLogic() = default;

    // The support object of the beam group of any member; 1 found, 0 not.
    int GetZZ(AcDbObjectId id, AcDbObjectId& zzId);
    // Chains the beam pieces into one ordered line of borders (appended); 1 when consistent.
    int SortLiang(const AcArray<AcDbObjectId>& ids, AcArray<CGeBorder>& borders, int orient);
    int SortLiang(const AcArray<AcDbObjectId>& ids, AcArray<CGeBorder>& borders);

private:
    CLiangLogic() = default;
    static CLiangLogic* m_pInstance;
};
