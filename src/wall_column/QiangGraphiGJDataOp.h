#pragma once
// The wall rebar parameter store, kept as the table "QiangGraphiGJData" in the wall's Xrecord.
#include "common/TessarelExport.h"

class NDataModelDataSet;

namespace KvData {

class TESSAREL_EXPORT CQiangGraphiGJDataOp {
public:
    // The component's default parameter set, rows whose "Hide" is "0"; 0 when it has none.
    static int GetDataFrom(NDataModelDataSet*& dataSet, int comId);
};

} // namespace KvData
