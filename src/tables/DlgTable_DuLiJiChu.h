#pragma once
// The isolated-foundation schedule dialog.
#include "win32/WinTypes.h"

class CWnd;

class CDlgTable_DuLiJiChu {
public:
    explicit CDlgTable_DuLiJiChu(CWnd* parent = nullptr);
    virtual ~CDlgTable_DuLiJiChu() = default;

    INT_PTR DoModal();
};
