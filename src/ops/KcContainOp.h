#pragma once
// The operation of member containers (operation key -10), created and registered at load.
#include "suite/kernel/GjOp.h"

class CKcContainOp : public CGjOp {
public:
    static CKcContainOp* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    const AcRxClass* GetMyEntClass() override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;

private:
    CKcContainOp() = default;
    static CKcContainOp* m_pInstance;
};
