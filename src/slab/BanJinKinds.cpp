/*
 * Looks a component type up in a fixed table by linear search.
 */
#include "slab/BanJinKinds.h"

#include "common/ComponentTypes.h"

namespace {

constexpr BanJinKind kKinds[] = {
    {ComType_DiJin, false, L"DIJIN", 2.0 / 3.0},   {ComType_MJ, false, L"MJ", 1.0 / 3.0},
    {ComType_KBFJ, true, L"KBFJ", 5.0 / 9.0},      {ComType_SCSX, false, L"SCSXGJ", 1.0 / 2.0},
    {ComType_WDJ, false, L"WDJ", 4.0 / 9.0},       {ComType_FBDJ, false, L"FABAN_DJ", 2.0 / 3.0},
    {ComType_FBMJ, false, L"FABAN_MJ", 1.0 / 3.0}, {ComType_FBKBFJ, true, L"FABAN_KBFJ", 5.0 / 9.0},
    {ComType_FBZCJ, false, L"FABAN_ZCJ", 4.0 / 9.0},
};
constexpr BanJinKind kOtherKind = {0, false, L"BANJIN", 1.0 / 2.0};

} // namespace

// The reference points into constant static data, so callers may keep it. An unlisted type gets
// kOtherKind, whose comType is 0 and not the type asked for.
const BanJinKind& BanJinKindOf(int comType)
{
    for (const BanJinKind& kind : kKinds)
        if (kind.comType == comType)
            return kind;
    return kOtherKind;
}
