#pragma once
// The wall model work.
#include "cad/AcArray.h"

class AcDbObjectId;

class CQiangLogic {
public:
    static CQiangLogic* Instance();

    virtual ~CQiangLogic() = default;

    void AdaptQTJJWall(const AcArray<AcDbObjectId>& qtjjIds);
    int AttachQTJJWall(AcDbObjectId qtjjId, const AcArray<AcDbObjectId>& wallIds);

private:
    CQiangLogic() = default;
    static CQiangLogic* m_pInstance;
};
