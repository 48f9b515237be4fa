#include "beam/data/WallPierBorders.h"

#include "common/NotBuilt.h"

void MergeParallelBorders(const CGeBorder& /*reference*/, const AcArray<CGeBorder>& /*borders*/,
                          AcArray<CGeBorder>& /*out*/)
{
    TESSAREL_NOT_BUILT();
}

void SubtractBorders(const CGeBorder& /*reference*/, const AcArray<CGeBorder>& /*bordersA*/,
                     const AcArray<CGeBorder>& /*bordersB*/, AcArray<CGeBorder>& /*out*/)
{
    TESSAREL_NOT_BUILT();
}
