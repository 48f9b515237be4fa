#include "tables/DlgTable_GZH.h"

#include "common/NotBuilt.h"

CDlgTable_GZH::CDlgTable_GZH(CWnd* /*parent*/) {}

INT_PTR CDlgTable_GZH::DoModal() { TESSAREL_NOT_BUILT(); }
