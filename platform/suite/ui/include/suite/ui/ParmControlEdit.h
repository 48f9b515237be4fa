#pragma once
// The suite's parameter edit: an edit control whose typing a regular expression may restrict
// (an empty pattern lets any text through).
#include "mfc/CEdit.h"

class CParmControlEdit : public CEdit {
    DECLARE_DYNAMIC(CParmControlEdit)

public:
    // The stand-in keeps the pattern and filters nothing: the module sets only the empty one.
    void SetRegularExp(const CString& pattern) { m_pattern = pattern; }
    const CString& GetRegularExp() const { return m_pattern; }

private:
    CString m_pattern;
};
