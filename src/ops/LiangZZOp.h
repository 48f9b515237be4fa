#pragma once
// The operation of beam support objects (operation key -5), created and registered at load.
#include "suite/kernel/GjOp.h"

class CLiangZZOp : public CGjOp {
public:
    static CLiangZZOp* Instance();
    static void Release();

    using CGjOp::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    const AcRxClass* GetMyEntClass() override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int GetComId(AcDbObjectId id, int& comId) override;
    int SetComId(AcDbObjectId id, int comId) override;
    int UpdateByGjFlex(AcDbObjectId id, const AcGePoint2d& grip, double value, int mode) override;
    int SetUseDefaultBG(AcDbObjectId id) override;
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    int MirrorEntImp(AcDbObjectId id, const AcGeMatrix3d& transform) override;

private:
    CLiangZZOp() = default;
    static CLiangZZOp* m_pInstance;
};
