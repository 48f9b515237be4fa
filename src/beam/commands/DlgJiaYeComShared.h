#pragma once
// The values every opening of the haunch dialog shares: the last ones used, kept while the
// module stays loaded (CDlgJiaYeCom::ReleaseShared drops them at its unload).
#include "mfc/CString.h"

struct JiaYeComShared {
    int type = 0;          // 0 vertical, 1 horizontal
    int twoSide = 0;       // set by OK when "两边" is ticked; every constructor clears it
    int widthFollows = 1;  // the width entered last was 0: the beam's own
    int heightFollows = 1; // likewise the height
    CString length = L"500";
    CString bars = L"2B18";
    CString verticalWidth = L"250";
    CString verticalHeight = L"250";
    CString horizontalWidth = L"250";
    CString horizontalHeight = L"250";
};

JiaYeComShared& TheJiaYeComShared();
