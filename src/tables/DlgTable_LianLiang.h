#pragma once
// The coupling-beam schedule dialog.
#include "win32/WinTypes.h"

class CWnd;

class CDlgTable_LianLiang {
public:
    explicit CDlgTable_LianLiang(CWnd* parent = nullptr);
    virtual ~CDlgTable_LianLiang() = default;

    // Takes the beam component type before the dialog opens; the dialog is shown only on TRUE.
    BOOL SetLiangType(int liangType);
    INT_PTR DoModal();
};
