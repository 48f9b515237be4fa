// Applying the side-bar table to the beams of chosen floors, and undoing it.
#include "tables/Dlg_LiangYaoJin.h"

#include "common/NotBuilt.h"

void CDlg_LiangYaoJin::OnApplyTable() { TESSAREL_NOT_BUILT(); }

void CDlg_LiangYaoJin::OnUndoApply() { TESSAREL_NOT_BUILT(); }
