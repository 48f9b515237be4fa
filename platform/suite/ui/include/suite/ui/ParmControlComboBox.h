#pragma once
// The suite's parameter combo: a combo box over a data list of entries "text\value;", each shown
// by its text and standing for its value. An entry without a backslash is a text whose value is
// itself; the last entry may lack its ";".
#include "mfc/CComboBox.h"

#include <vector>

class CParmControlComboBox : public CComboBox {
    DECLARE_DYNAMIC(CParmControlComboBox)

public:
    // Replaces the list and the items shown; nothing is selected.
    void SetDataList(const CString& list);
    // Empties the list and the items shown.
    void FreeDataList();
    // Selects the entry of that value. An editable combo shows a value the list lacks as its
    // text; a drop-down list then selects nothing.
    void SetValue(const CString& value);
    // The value of the selected entry. An editable combo answers the value of the entry whose
    // text it shows, else the text itself; a drop-down list without a selection the empty text.
    CString GetValue() const;

private:
    struct Entry {
        CString text;
        CString value;
    };
    std::vector<Entry> m_entries;
};
