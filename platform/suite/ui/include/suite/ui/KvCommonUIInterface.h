#pragma once
// The suite's shared inputs of rebar values.
#include "mfc/CString.h"

class CWnd;

class CKvCommonUIInterface {
public:
    static CKvCommonUIInterface* Instance();

    // The other-stirrups input over the stirrups of a member (stirrups) and its present other
    // stirrups (other). It shows two texts, the input's own form (first) and the text written
    // into the schedule (second), both opened with other; the script may change either. Nonzero
    // on OK with both results set; 0 on Cancel, and both stay. The width, mode and the two
    // further texts are the suite's options of the input; this stand-in shows them nowhere.
    int GetQtgj(const CString& stirrups, const CString& other, int width, CString& first, CString& second,
                CWnd* parent, int mode, const CString& extra1, const CString& extra2);
};
