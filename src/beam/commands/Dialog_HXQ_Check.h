#pragma once
// The entry checks shared by the two pages of the core-zone rebar dialog.
#include "mfc/CString.h"

class CDialog;

namespace HXQCheck {

// The text of the edit satisfies the rule (an empty entry passes).
bool IsAccepted(const CString& rule, const CString& text);
// Additional longitudinal bars: "2*7C14(4)" is a whole number of rows and a bar notation, each
// by its rule; any other text is checked on its first piece alone by the bar rule.
bool IsZongJinAccepted(const CString& countRule, const CString& barRule, const CString& text);
// Says the entry is refused and shows the page's stored values again.
void Refuse(CDialog& page);

} // namespace HXQCheck
