#pragma once
// The modal core-zone rebar dialog: a page for end-support and one for middle-support joints.
#include "cad/AcDbObjectId.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

#include <vector>

class CWnd;

class CDialog_HeXinQu_Tab {
public:
    struct HXQInfo {
        AcDbObjectId id;       // the core zone
        CString componentType; // its component's attribute "componenttype"
    };

    explicit CDialog_HeXinQu_Tab(CWnd* parent = nullptr);
    virtual ~CDialog_HeXinQu_Tab() = default;

    INT_PTR DoModal();

    std::vector<HXQInfo> m_arrHXQInfo;
};
