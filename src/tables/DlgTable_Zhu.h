#pragma once
// The column schedule dialog.
#include "win32/WinTypes.h"

class CWnd;

class CDlgTable_Zhu {
public:
    explicit CDlgTable_Zhu(CWnd* parent = nullptr);
    virtual ~CDlgTable_Zhu() = default;

    INT_PTR DoModal();
};
