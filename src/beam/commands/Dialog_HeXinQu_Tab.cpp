#include "beam/commands/Dialog_HeXinQu_Tab.h"

#include "common/NotBuilt.h"

CDialog_HeXinQu_Tab::CDialog_HeXinQu_Tab(CWnd* /*parent*/) {}

INT_PTR CDialog_HeXinQu_Tab::DoModal() { TESSAREL_NOT_BUILT(); }
