#include "ops/SteelBarKinds.h"

#include <iterator>

#include "common/ComponentTypes.h"
#include "common/OperationKeys.h"
#include "suite/entities/KvAcSteelBarEnt.h"

namespace tessarel::ops {
namespace {

using E = EntTest;
using F = FilterForm;
using O = Outline;
using R = SingleRefresh;
using A = Attach;
using W = Widths;

// Radial bars are tested as C+T on their class: the open as the class, then the component type.
const SteelBarKind kKinds[] = {
    {EOp_DiaoJin, ComType_DiaoJin, &CKvAcDiaoJin::desc, E::kClass, F::kEntity, nullptr, nullptr,
     &CKvAcDiaoJin::GetFilterForDiaoJin, O::kEntity, R::kHangerBar, A::kHangerBeams, W::kNone},
    {EOp_ZJGJ, ComType_ZJGJ, &CKvAcZJGJ::desc, E::kClass, F::kEntity, nullptr, nullptr,
     &CKvAcZJGJ::GetFilterForZJGJ, O::kEntity, R::kRebar, A::kSlabHosts, W::kNone},
    {EOp_DiJin, ComType_DiJin, &CKvAcBanJin::desc, E::kClassThenType, F::kAppName, L"DIJIN", nullptr, nullptr,
     O::kEntity, R::kRebar, A::kSlabHosts, W::kNone},
    {EOp_MJ, ComType_MJ, &CKvAcBanJin::desc, E::kClassThenType, F::kAppName, L"MJ", nullptr, nullptr, O::kEntity,
     R::kRebar, A::kSlabHosts, W::kNone},
    {EOp_KBFJ, ComType_KBFJ, &CKvAcBanKBFJ::desc, E::kClassThenType, F::kAppName, L"KBFJ", nullptr, nullptr,
     O::kEntity, R::kRebar, A::kSlabHosts, W::kNegative},
    {EOp_SCSX, ComType_SCSX, &CKvAcBanJin::desc, E::kClassThenType, F::kAppName, L"SCSXGJ", nullptr, nullptr,
     O::kEntity, R::kRebar, A::kSlabHosts, W::kNone},
    {EOp_WDJ, ComType_WDJ, &CKvAcBanJin::desc, E::kClassThenType, F::kAppName, L"WDJ", nullptr, nullptr,
     O::kEntity, R::kRebar, A::kSlabHosts, W::kNone},
    {EOp_ZZJ, ComType_ZZJ, &CKvAcZZSteel::desc, E::kTypeAndClass, F::kNameAndLayer, nullptr,
     &CKvAcZZSteel::GetFilterNameForZZSteel, nullptr, O::kEntity, R::kRebar, A::kSlabHosts, W::kSupportKernelList},
    {EOp_LCBD, ComType_LCBD, &CKvAcFloorBoard::desc, E::kTypeAndClass, F::kNameAndLayer, nullptr,
     &CKvAcFloorBoard::GetFilterNameForFloorBoard, nullptr, O::kEntity, R::kFloorBoard, A::kSlabHosts, W::kNone},
    {EOp_CJ, ComType_CJ, &CKvAcChengJin::desc, E::kClass, F::kEntity, nullptr, nullptr,
     &CKvAcChengJin::GetFilterForChengJin, O::kChair, R::kChair, A::kSlabHosts, W::kNone},
    {EOp_FSJ, ComType_FSJ, &CKvAcFSJ::desc, E::kClassThenType, F::kTypedAppName, L"BANFSJ",
     &CKvAcFSJ::GetFilterNameForFSJ, nullptr, O::kOwnClass, R::kRadial, A::kRadialHosts, W::kNone},
    {EOp_FBDJ, ComType_FBDJ, &CKvAcBanJin::desc, E::kClassThenType, F::kAppName, L"FABAN_DJ", nullptr, nullptr,
     O::kEntity, R::kRebar, A::kSlabHosts, W::kNone},
    {EOp_FBMJ, ComType_FBMJ, &CKvAcBanJin::desc, E::kClassThenType, F::kAppName, L"FABAN_MJ", nullptr, nullptr,
     O::kEntity, R::kRebar, A::kSlabHosts, W::kNone},
    {EOp_FBZCJ, ComType_FBZCJ, &CKvAcBanJin::desc, E::kClassThenType, F::kAppName, L"FABAN_ZCJ", nullptr,
     nullptr, O::kEntity, R::kRebar, A::kSlabHosts, W::kNone},
    {EOp_FBZZJ, ComType_FBZZJ, &CKvAcZZSteel::desc, E::kTypeAndClass, F::kNameAndLayer, nullptr,
     &CKvAcZZSteel::GetFilterNameForZZSteel, nullptr, O::kEntity, R::kRebar, A::kSlabHosts, W::kSupport},
    {EOp_FBLCBD, ComType_FBLCBD, &CKvAcFloorBoard::desc, E::kTypeAndClass, F::kNameAndLayer, nullptr,
     &CKvAcFloorBoard::GetFilterNameForFloorBoard, nullptr, O::kEntity, R::kFloorBoard, A::kSlabHosts, W::kNone},
    {EOp_FBKBFJ, ComType_FBKBFJ, &CKvAcBanKBFJ::desc, E::kClassThenType, F::kAppName, L"FABAN_KBFJ", nullptr,
     nullptr, O::kEntity, R::kRebar, A::kSlabHosts, W::kNegativeListOnly},
    {EOp_UXFBJ, ComType_UXFBJ, &CKvAcUXFBJ::desc, E::kClass, F::kEntity, nullptr, nullptr,
     &CKvAcUXFBJ::GetFilterForUXFBJ, O::kOwnClass, R::kRebar, A::kSlabHosts, W::kNone},
    // Raft chairs are selected with the slab chairs' filter.
    {EOp_FBCJ, ComType_FBCJ, &CKvAcChengJin_FB::desc, E::kClass, F::kEntity, nullptr, nullptr,
     &CKvAcChengJin::GetFilterForChengJin, O::kChair, R::kChair, A::kSlabHosts, W::kNone},
    {EOp_FBFSJ, ComType_FBFSJ, &CKvAcFSJ::desc, E::kClassThenType, F::kTypedAppName, L"FBANFSJ",
     &CKvAcFSJ::GetFilterNameForFSJ, nullptr, O::kOwnClass, R::kRadial, A::kRadialHosts, W::kNone},
    {EOp_BJArea, ComType_BJArea, &CKvAcBanJinArea::desc, E::kClass, F::kEntity, nullptr, nullptr,
     &CKvAcBanJinArea::GetFilterForBanJinArea, O::kEntity, R::kRebar, A::kSlabHosts, W::kNone},
    {EOp_QTJJOld, 0, &CKvAcQTJJ::desc, E::kClass, F::kEntity, nullptr, nullptr, &CKvAcQTJJ::GetFilterForQTJJ,
     O::kEntity, R::kRebar, A::kMasonryWall, W::kNone},
};

} // namespace

const SteelBarKind* FindSteelBarKind(int key)
{
    for (const SteelBarKind& kind : kKinds)
        if (kind.key == key)
            return &kind;
    return nullptr;
}

} // namespace tessarel::ops
