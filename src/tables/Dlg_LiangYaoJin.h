#pragma once
// The side-bar table dialog.
#include "win32/WinTypes.h"

class CWnd;

class CDlg_LiangYaoJin {
public:
    explicit CDlg_LiangYaoJin(CWnd* parent = nullptr);
    virtual ~CDlg_LiangYaoJin() = default;

    INT_PTR DoModal();
};
