// Radial bars of slabs and raft slabs: their count, name and description come from their
// component, and they stay linked to the slab or raft slab that holds their insert point.
#include "common/KvAcDbOpenAction.h"
#include "common/RebarNotation.h"
#include "ops/SteelBarOpBase.h"
#include "suite/base/CParms.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"

namespace {
constexpr const wchar_t* kSource = L"SteelBarOpBase";
constexpr int kFromComponentFlags = 1 | 2;
} // namespace

// A bar that cannot be opened was not refreshed: 0, though its component is known.
int CSteelBarOpBase::RefreshRadialBar(AcDbObjectId id, int flags)
{
    int comId = -1;
    if (!GetComId(id, comId))
        return 0;
    const CString name = CSLComponentManager::Instance()->GetComName(comId);
    CString desc;
    CComponentsContainer::GetComAttribute(comId, L"GJMS", desc);
    CParms notation;
    CommonLogic::ParseRebarNotation(desc, notation);
    const int count = notation.GetValueAsInt(L"VEXA");

    TKvAcDbOpenAcTion<CKvAcFSJ> open;
    CKvAcFSJ* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    if (flags & kFromComponentFlags) {
        bar->SetNum(count);
        bar->SetName(name);
        bar->SetDesc(desc);
    }
    return 1;
}
