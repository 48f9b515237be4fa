#include "tables/Dlg_LiangYaoJin.h"

#include "common/NotBuilt.h"

CDlg_LiangYaoJin::CDlg_LiangYaoJin(CWnd* /*parent*/) {}

INT_PTR CDlg_LiangYaoJin::DoModal() { TESSAREL_NOT_BUILT(); }
