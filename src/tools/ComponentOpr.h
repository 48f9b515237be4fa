#pragma once
// The commands that belong to no single member kind: rebar adjustment of single members, the
// schedule dialogs, the dual viewport, the floor tidy-up and the object-snap settings. The
// interaction and logic halves follow the split of every member kind.
#include "cad/AcArray.h"

#include <vector>

class AcDbObjectId;
class CGjOp;

class CComponentOpr {
public:
    static CComponentOpr* Instance();

    virtual ~CComponentOpr() = default;

    void DoGBGJGJTZ();
    void DoTableZhu();
    void DoTableGZH();
    void DoTableLianLiang();
    void DoTableQiang();
    void DoTableDuLiJiChu();
    void ViewDoMultiViewport();
    void ToolFloorRectify();
    void ToolKVCatch();

private:
    CComponentOpr() = default;
};

class CComponentOprHIM {
public:
    static CComponentOprHIM* Instance();

    virtual ~CComponentOprHIM() = default;

    // Lets the user select members of the operations; appends the selected ids. An RT status.
    int SelectComponents(std::vector<CGjOp*> ops, AcArray<AcDbObjectId>& ids, AcArray<int> comTypes, int onlyOne);

private:
    CComponentOprHIM() = default;
};

class CComponentOprLogic {
public:
    static CComponentOprLogic* Instance();

    virtual ~CComponentOprLogic() = default;

    // RTNORM when the adjustment dialog was accepted, else RTERROR.
    int AdjustRebar(AcArray<AcDbObjectId> ids);

private:
    CComponentOprLogic() = default;
};
