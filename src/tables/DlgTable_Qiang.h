#pragma once
// The wall schedule dialog.
#include "win32/WinTypes.h"

class CWnd;

class CDlgTable_Qiang {
public:
    explicit CDlgTable_Qiang(CWnd* parent = nullptr);
    virtual ~CDlgTable_Qiang() = default;

    INT_PTR DoModal();
};
