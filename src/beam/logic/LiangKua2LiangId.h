#pragma once
// A beam line broken at one span for the length of an operation: construction breaks it at the
// span's ends, destruction joins the pieces again and regroups them.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "common/TessarelExport.h"

class TESSAREL_EXPORT CLiangKua2LiangId {
public:
    // groupMember names the beam group rebuilt at the end (a beam piece or the support object).
    CLiangKua2LiangId(AcDbObjectId groupMember, AcDbObjectId zzId, int kua);
    CLiangKua2LiangId(const CLiangKua2LiangId& other) = default;
    CLiangKua2LiangId& operator=(const CLiangKua2LiangId& other) = default;
    virtual ~CLiangKua2LiangId();

    // 1 and the pieces in the span (out replaced); 0, out untouched, when the break failed.
    int GetLiangIdsInKua(AcDbObjectIdArray& out);
    // 1 and every piece of the line after the break; 0 as above.
    int GetLiangIdsToCombine(AcDbObjectIdArray& out);

private:
    AcDbObjectId m_groupMember;
    AcDbObjectIdArray m_toCombine;
    AcDbObjectIdArray m_inKua;
    int m_broken = 0;
};
