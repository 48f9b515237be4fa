#pragma once
// The slab and raft-slab model work.
#include "cad/AcArray.h"

class AcDbObjectId;

class CBanLogic {
public:
    static CBanLogic* Instance();

    virtual ~CBanLogic() = default;

    int UpdateAttachBanJin(AcDbObjectId id, const AcArray<AcDbObjectId>& hostIds);
    int UpdateAttachFSJ(AcDbObjectId id, const AcArray<AcDbObjectId>& hostIds);
    int UpdateAttachCJ(AcDbObjectId id);
    int UpdateZZSteelWidth(const AcArray<AcDbObjectId>& ids, int flags);
    int UpdateZZSteelWidthBy(const AcArray<AcDbObjectId>& ids, int flags, const AcArray<AcDbObjectId>& relatedIds);
    int UpdateKBFJWidth(const AcArray<AcDbObjectId>& ids, int flags);
    int UpdateKBFJWidthBy(const AcArray<AcDbObjectId>& ids, int flags, const AcArray<AcDbObjectId>& relatedIds);

private:
    CBanLogic() = default;
    static CBanLogic* m_pInstance;
};
