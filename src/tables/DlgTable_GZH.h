#pragma once
// The bored-pile schedule dialog.
#include "win32/WinTypes.h"

class CWnd;

class CDlgTable_GZH {
public:
    explicit CDlgTable_GZH(CWnd* parent = nullptr);
    virtual ~CDlgTable_GZH() = default;

    INT_PTR DoModal();
};
