/*
 * Prompts for one entity until a pick passes the filter or the input ends. A pick is turned into
 * an object id and checked against the operations, then the classes; id and pt are written only
 * for an accepted one. The document lock and the right-button watcher live for the whole loop.
 */
#include "common/CommonLogic_Selection.h"

#include "cad/AcedInput.h"
#include "cad/AdsDb.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Objects.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/kernel/GjOp.h"

namespace CommonLogic {

namespace {

bool IsAcceptable(AcDbObjectId id, const AcArray<CGjOp*>& ops, const AcArray<AcRxClass*>& classes)
{
    for (int i = 0; i < ops.length(); ++i) {
        if (ops[i] && ops[i]->IsMyEnt(id))
            return true;
    }
    for (int i = 0; i < classes.length(); ++i) {
        if (IsObjectKindOf(id, classes[i]))
            return true;
    }
    return false;
}

} // namespace

int PickComWithRightBtn(const CString& prompt, const AcArray<CGjOp*>& ops,
                        const AcArray<AcRxClass*>& classes, AcDbObjectId& id, AcGePoint3d& pt)
{
    KvCls::cad::CDocLock lock;
    KvCls::cad::CRightBtForComplete rightButton;
    CString shown = prompt;
    for (;;) {
        ads_name picked = {0, 0};
        ads_point at = {0, 0, 0};
        int status = acedEntSel(shown.GetString(), picked, at);
        // A first cancel is asked again; only a second in a row can return RTCAN.
        if (status == RTCAN)
            status = acedEntSel(shown.GetString(), picked, at);
        // Tested before the status, so a right click wins over whatever acedEntSel returned.
        if (rightButton.HasClickRightBt())
            return RTNONE;
        if (status == RTNORM) {
            AcDbObjectId pickedId;
            if (acdbGetObjectId(pickedId, picked) == Acad::eOk && IsAcceptable(pickedId, ops, classes)) {
                id = pickedId;
                pt = AcGePoint3d(at[0], at[1], at[2]);
                return RTNORM;
            }
            // After a rejected pick the next request carries an empty prompt.
            shown.Empty();
        }
        if (status == RTCAN)
            return RTCAN;
    }
}

} // namespace CommonLogic
