#include "tables/DlgTable_Zhu.h"

#include "common/NotBuilt.h"

CDlgTable_Zhu::CDlgTable_Zhu(CWnd* /*parent*/) {}

INT_PTR CDlgTable_Zhu::DoModal() { TESSAREL_NOT_BUILT(); }
