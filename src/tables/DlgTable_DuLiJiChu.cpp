#include "tables/DlgTable_DuLiJiChu.h"

#include "common/NotBuilt.h"

CDlgTable_DuLiJiChu::CDlgTable_DuLiJiChu(CWnd* /*parent*/) {}

INT_PTR CDlgTable_DuLiJiChu::DoModal() { TESSAREL_NOT_BUILT(); }
