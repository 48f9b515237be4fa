// The label picks of the slab bars.
#include "slab/BanHIM.h"

#include <memory>

#include "beam/panels/ModelessDlgManager.h"
#include "cad/AcedInput.h"
#include "cad/AdsDb.h"
#include "cad/AdsDefs.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/KVUI_Context.h"

namespace {

const wchar_t* const kSource = L"BanHIM_Labels";

// The label of a rebar entity under the pick; false when the entity is none or has none there.
bool LabelAt(AcDbObjectId id, const AcGePoint3d& pick, CString& name, CString& text)
{
    TKvAcDbOpenAcTion<CKvAcSteelBarEnt> open;
    CKvAcSteelBarEnt* bar = nullptr;
    return open.Open(bar, id, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk &&
           bar->GetLabelValue(pick, name, text) != 0;
}

// Picks until a label is picked: RTNORM with it, RTNONE for the right button (Enter), RTERROR
// for Esc. renewWatcher starts a fresh right-button watcher for every pick.
int PickLabel(bool renewWatcher, AcDbObjectId& id, CString& name, CString& text, AcGePoint3d& point)
{
    KvCls::cad::CDocLock lock;
    auto watcher = std::make_unique<KvCls::cad::CRightBtForComplete>();
    for (;;) {
        if (renewWatcher)
            watcher = std::make_unique<KvCls::cad::CRightBtForComplete>();
        ads_name entity = {0, 0};
        ads_point picked = {0, 0, 0};
        const int status = acedEntSel(L"\n选择支座标注:", entity, picked);
        if (watcher->HasClickRightBt())
            return RTNONE;
        if (status == RTCAN)
            return RTERROR;
        if (status != RTNORM)
            continue;
        AcDbObjectId pickedId;
        const AcGePoint3d at(picked[0], picked[1], picked[2]);
        if (acdbGetObjectId(pickedId, entity) == Acad::eOk && LabelAt(pickedId, at, name, text)) {
            id = pickedId;
            point = at;
            return RTNORM;
        }
    }
}

} // namespace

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

int CBanHIM::PickZZBZ(AcDbObjectId& id, CString& name, CString& text)
{
    AcGePoint3d unused;
    return PickLabel(false, id, name, text, unused);
}

int CBanHIM::PickZZBZAt(AcDbObjectId& id, CString& name, CString& text, AcGePoint3d& point)
{
    return PickLabel(true, id, name, text, point);
}
