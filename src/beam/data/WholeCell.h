#pragma once
// Cells written with numbers rounded to whole units, as SetAsString writes their text: a value
// that rounds into the integers goes in as SetAsInteger writes it, the very same text, without
// the text being made and read again first.
#include <limits>

#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"

// rounded is whole (or not a number); text() is the text the cell would be given, taken only
// where rounded lies beyond the integers.
template <class Text>
int SetRoundedCell(NDataModelDataSet& table, int col, int row, double rounded, Text text)
{
    // NaN fails both comparisons.
    if (rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())
        return table.SetAsInteger(col, row, static_cast<int>(rounded));
    return table.SetAsString(col, row, text());
}

// SetAsString(col, row, SimpleStr(value, 0)): SimpleStr rounds as GetNear(value, 0) does and
// writes a whole value in its digits alone.
inline int SetWholeCell(NDataModelDataSet& table, int col, int row, double value)
{
    return SetRoundedCell(table, col, row, kvcommon::GetNear(value, 0), [value] { return kvcommon::SimpleStr(value, 0); });
}
