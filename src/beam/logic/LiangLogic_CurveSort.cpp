/*
 * Sorts keys ascending in place and reorders a parallel list with them; carried needs at least as
 * many entries as keys.
 */
#include "beam/logic/LiangLogic_CurveSort.h"

#include <utility>

namespace liang_sort {

namespace {

template <class Carried>
void bubbleByKeys(AcArray<double>& keys, Carried& carried)
{
    const int n = keys.length();
    for (int i = 0; i < n; ++i) {
        // Each pass leaves its greatest key last, so the range shrinks by i: 3, 1, 2 becomes 1, 2,
        // 3.
        for (int j = 0; j + 1 < n - i; ++j) {
            if (keys[j] > keys[j + 1]) {
                std::swap(keys[j], keys[j + 1]);
                std::swap(carried[j], carried[j + 1]);
            }
        }
    }
}

} // namespace

void SortByDoubles(AcArray<double>& keys, AcGePoint3dArray& carried) { bubbleByKeys(keys, carried); }
void SortByDoubles(AcArray<double>& keys, AcDbObjectIdArray& carried) { bubbleByKeys(keys, carried); }

} // namespace liang_sort
