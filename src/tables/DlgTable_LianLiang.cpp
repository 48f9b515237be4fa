#include "tables/DlgTable_LianLiang.h"

#include "common/NotBuilt.h"

CDlgTable_LianLiang::CDlgTable_LianLiang(CWnd* /*parent*/) {}

BOOL CDlgTable_LianLiang::SetLiangType(int /*liangType*/) { TESSAREL_NOT_BUILT(); }
INT_PTR CDlgTable_LianLiang::DoModal() { TESSAREL_NOT_BUILT(); }
