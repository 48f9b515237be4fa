#include "tables/DlgTable_Qiang.h"

#include "common/NotBuilt.h"

CDlgTable_Qiang::CDlgTable_Qiang(CWnd* /*parent*/) {}

INT_PTR CDlgTable_Qiang::DoModal() { TESSAREL_NOT_BUILT(); }
