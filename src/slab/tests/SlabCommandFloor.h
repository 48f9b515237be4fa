#pragma once
// A slab floor with the module loaded, for the slab commands: the current component, picks by
// handle, and the slab bars the commands leave in the drawing.
#include <string>
#include <vector>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "slab/BanCmds.h"
#include "slab/BanHIM.h"
#include "slab/tests/SlabFloor.h"
#include "suite/project/CSLComponentManager.h"

class SlabCommandFloor : public SlabFloorOn<BeamCommandFloor> {
protected:
    void TearDown() override
    {
        CBanCmds::Release();
        CBanHIM::Release();
        SlabFloorOn<BeamCommandFloor>::TearDown();
    }

    static void setCurrent(int comId) { CSLComponentManager::Instance()->SetCurComID(comId); }
    AcDbObjectId mat(int comId, const std::vector<tessarel::suite::BuilderVertex>& outline)
    {
        return builder->addMat(comId, outline);
    }
    static std::wstring pick(AcDbObjectId id, const wchar_t* at)
    {
        return L"<pick " + handleText(id) + L" @ " + at + L">";
    }
    // Every slab bar of the drawing, in drawing order.
    static std::vector<Bar> bars()
    {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(CKvAcBanJin::desc(), ids);
        std::vector<Bar> out;
        for (int i = 0; i < ids.length(); ++i)
            out.push_back(readBar(ids[i]));
        return out;
    }
    static AcDbObjectIdArray barIds()
    {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(CKvAcBanJin::desc(), ids);
        return ids;
    }
};
