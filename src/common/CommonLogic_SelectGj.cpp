/*
 * Runs interactive selections limited to objects of registered operations. The functions turn
 * operation keys into operations, set up a local selection object with them and the prompt, run
 * it, and copy results out only when the status is RTNORM. The setup has to come before the run,
 * and the ids and click point are read after it.
 */
#include "common/CommonLogic_Selection.h"

#include "cad/AdsDefs.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/kernel/RegistOpSingle.h"

namespace CommonLogic {

namespace {

int RunSelection(CGjSelBase& selection, bool single, AcDbObjectIdArray& ids)
{
    const int status = single ? selection.DoUserSingleSel(0) : selection.DoUserMultiSel();
    if (status == RTNORM) {
        // Emptied only on success, so after a cancel the caller's earlier ids are still there.
        ids.setLogicalLength(0);
        selection.GetSelIdArr(ids);
    }
    return status;
}

// A selection of the members of the registered operation, with the prompt; false when the key
// has no operation.
bool SelectionOf(int opKey, const CString& prompt, CGjSelBase& selection)
{
    CGjOp* op = nullptr;
    // Both the lookup's answer and the pointer must be good; otherwise the selection stays
    // unconfigured and the callers return RTERROR without prompting.
    if (!CRegistOpSingle::GetMe(opKey, op) || !op)
        return false;
    selection.SetGjOp(op);
    selection.SetSelPromp(prompt);
    return true;
}

} // namespace

int SelectGjByOpKey(const CString& prompt, int opKey, bool single, AcDbObjectIdArray& ids)
{
    CGjSelBase selection;
    if (!SelectionOf(opKey, prompt, selection))
        return RTERROR;
    return RunSelection(selection, single, ids);
}

int SelectGjByOpKeys(const CString& prompt, const AcArray<int>& opKeys, bool single,
                     AcDbObjectIdArray& ids)
{
    AcArray<CGjOp*> ops;
    CRegistOpSingle::GetMe(opKeys, ops);
    CGjSelBase selection;
    selection.SetGjOp(ops);
    selection.SetSelPromp(prompt);
    return RunSelection(selection, single, ids);
}

int SelectGjOfComTypes(const CString& prompt, int opKey, std::initializer_list<int> types,
                       AcDbObjectIdArray& ids, AcGePoint3d& pt)
{
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(opKey, op);
    AcArray<int> filter;
    for (int type : types)
        filter.append(type);
    CGjSelBase selection;
    selection.SetGjOp(op);
    selection.SetSelPromp(prompt);
    // The filter has to be set before the run; types {101, 102} would limit the choice to those
    // two codes.
    selection.SetFilterComTypeArr(filter);
    const int status = selection.DoUserMultiSel();
    if (status == RTNORM) {
        pt = selection.GetClickPt();
        selection.GetSelIdArr(ids);
    }
    return status;
}

int PickGjByOpKey(const CString& prompt, int opKey, AcDbObjectId& id, AcGePoint3d& pt)
{
    CGjSelBase selection;
    if (!SelectionOf(opKey, prompt, selection))
        return RTERROR;
    selection.SetWCSelMod(0);
    const int status = selection.DoUserSingleSel(0);
    if (status == RTNORM) {
        const AcDbObjectIdArray& chosen = selection.GetSelIdArr();
        // With an empty list id keeps its old value, so the caller should initialise it.
        if (chosen.length() > 0)
            id = chosen[0];
        pt = selection.GetClickPt();
    }
    return status;
}

} // namespace CommonLogic
