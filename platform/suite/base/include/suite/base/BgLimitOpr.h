#pragma once
// The suite's check of typed elevations. Accepted: a decimal number (kvcommon::IsNumeric) from
// -1000 to 1000 metres, or from -1000000 to 1000000 millimetres; the limits are this stand-in's
// choice. The hint of the last refusal is kept for the caller to show.
#include "mfc/CString.h"

class CBgLimitOpr {
public:
    static CBgLimitOpr& GetInstance();

    // Nonzero when the text is an elevation in metres within the limits.
    int CheckstrBgM(const CString& text);
    // Nonzero when the text is an elevation in metres, or a range of two joined by "~", each
    // within the limits (an elevation column that also takes a range).
    int CheckstrBgRangeM(const CString& text);
    // Nonzero when the text is an elevation in millimetres within the limits.
    int CheckstrBgMM(const CString& text);
    // What the last refused text should have been.
    CString GetHintMsg() const { return m_hint; }

private:
    int Check(const CString& text, double limit, const wchar_t* hint);
    CString m_hint;
};
