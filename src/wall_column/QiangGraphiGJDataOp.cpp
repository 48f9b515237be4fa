#include "wall_column/QiangGraphiGJDataOp.h"

#include "common/NotBuilt.h"

namespace KvData {

int CQiangGraphiGJDataOp::GetDataFrom(NDataModelDataSet*& /*dataSet*/, int /*comId*/) { TESSAREL_NOT_BUILT(); }

} // namespace KvData
