#pragma once
// The column commands: the column type set by hand in a dialog, and recognised for every column
// not set by hand. The command handlers ignore every result.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class CGjOp;

class CZhuCmds {
public:
    static CZhuCmds* Instance();
    // Deletes the object when there is one; a later Instance builds a new one.
    static void Release();

    virtual ~CZhuCmds() = default;

    // "TRQ_ZHULXSZ": the dialog on the selected columns, again while it asks for a new selection.
    int ZhuLxSz();
    // "TRQ_AJZHULX": the type of every column not set by hand, recognised from walls and beams.
    int AJZhuLx();
    void TestZhu() {}

    // A multiple selection of columns: the selection's status, RTERROR without a column operation.
    int SelectZhu(AcArray<AcDbObjectId>& ids);
    // Keeps the ids whose component type is comType or 203.
    void FilterZhuComType(AcArray<AcDbObjectId>& ids, int comType);
    // Takes out the columns whose type was set by hand.
    void RemoveManualZhu(AcArray<AcDbObjectId>& ids);

private:
    CZhuCmds();
    // The column operation, looked up again when it was missing.
    CGjOp* ZhuOp();

    static CZhuCmds* m_pInstance;
    CGjOp* m_pZhuOp = nullptr;
};
