// The label picks of the slab bars.
#include "slab/BanHIM.h"

#include <memory>

#include "beam/panels/ModelessDlgManager.h"
#include "common/NotBuilt.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/KVUI_Context.h"

int CBanHIM::PopupYWBZ(AcDbObjectId bar, const AcGePoint3d& point)
{
    const int comId = SLPubFun::GetComIdFromObjId(bar);
    // Types below 100 are no member components: nothing to label.
    if (CSLComponentManager::Instance()->GetComType(comId) < 100)
        return 0;
    CModelessDlgManager::Instance()->PopupDlgYWBZ(CKVUI_Context::Instance()->GetComponentJZBZ_UI(comId), bar, comId,
                                                  point);
    return 1;
}

int CBanHIM::PickZZBZ(AcDbObjectId& /*id*/, CString& /*name*/, CString& /*text*/)
{
    TESSAREL_NOT_BUILT();
}

int CBanHIM::PickZZBZAt(AcDbObjectId& /*id*/, CString& /*name*/, CString& /*text*/, AcGePoint3d& /*point*/)
{
    TESSAREL_NOT_BUILT();
}
